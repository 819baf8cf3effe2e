// The five profiles of a data folder: what reading each file gives, and the program's
// rule for what it could not use (kept aside, or held: never saved over, never written
// into the mouse).

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include <fstream>
#include <functional>

#include "TempDir.h"
#include "io/FileIo.h"
#include "profiles/ProfileSet.h"

namespace tira {
namespace {

namespace fs = std::filesystem;
using profiles::ProfileFileState;
using testing::HasSubstr;

#if !defined(_WIN32) // the C++ library makes no links on Windows
// A profile file that cannot be read, for root too (who may read any file): a link to
// a name longer than any file system takes. Opening it fails as a file without read
// permission does, with the system's reason.
void makeUnreadable(const fs::path& file) { fs::create_symlink(std::string(300, 'x'), file); }
#endif

class ProfileSetTest : public testing::Test {
protected:
    fs::path file(int k) const { return profiles::defaultProfilePath(temp.path(), k); }
    // Saves profile k named "MineK" with its polling interval at 8, as a user's own file.
    void saveOwn(int k) const {
        profiles::Profile own = profiles::makeStartupProfiles(temp.path())[static_cast<std::size_t>(k - 1)];
        own.name = u"Mine";
        own.pollingInterval = 8;
        ASSERT_TRUE(profiles::saveProfile(own, own.filePath));
    }
    std::string bytesOf(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    test::TempDir temp;
};

// Each kind of file in a profile's place, and what the set makes of it.
TEST_F(ProfileSetTest, EachFileHasItsOwnOutcome) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> place;
        ProfileFileState state;
        const char* reason;
    };
    const std::vector<Case> cases{
        {"nothing", [](const fs::path&) {}, ProfileFileState::Missing, ""},
        {"a profile", [this](const fs::path&) { saveOwn(3); }, ProfileFileState::Read, ""},
        {"cut short", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << "\x12\x06\x33\x01\x10"; },
         ProfileFileState::Damaged, "data ends"},
        {"no signature", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << "hello"; },
         ProfileFileState::Damaged, "signature"},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, ProfileFileState::Damaged, ""},
#if !defined(_WIN32) // links and FIFOs on Windows: tests/platform/win32
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, ProfileFileState::Damaged, ""},
        {"a link to nothing", [](const fs::path& f) { fs::create_symlink("gone.profile", f); },
         ProfileFileState::Damaged, "a link to nothing"},
        {"a link to itself", [](const fs::path& f) { fs::create_symlink(f.filename(), f); }, ProfileFileState::Damaged,
         ""},
        {"unreadable", makeUnreadable, ProfileFileState::Unreadable, "File name too long"},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(temp.path() / "Profiles");
        fs::create_directories(temp.path() / "Profiles");
        c.place(file(3));
        profiles::ProfileSet set(temp.path());
        const profiles::ProfileSetLoad loaded = set.load();
        EXPECT_EQ(loaded.files[2].state, c.state);
        EXPECT_EQ(loaded.files[0].state, ProfileFileState::Missing);
        EXPECT_EQ(loaded.allUsable(), c.state == ProfileFileState::Read || c.state == ProfileFileState::Missing);
        EXPECT_EQ(set.at(2).name, c.state == ProfileFileState::Read ? u"Mine" : u"Profile3");
        if (!loaded.files[2].usable()) {
            EXPECT_THAT(loaded.files[2].message, HasSubstr("Default3.profile: "));
        }
        EXPECT_THAT(loaded.files[2].message, HasSubstr(c.reason));
        EXPECT_TRUE(loaded.folderProblem.empty());
    }
}

#if !defined(_WIN32)
// A profile folder that cannot be read is no empty folder: every file is unreadable and
// the folder is named.
TEST_F(ProfileSetTest, AnUnreadableFolderIsNotAnEmptyOne) {
    fs::create_directory_symlink("Profiles", temp.path() / "Profiles"); // a loop, for root too
    profiles::ProfileSet set(temp.path());
    const profiles::ProfileSetLoad loaded = set.load();
    for (const profiles::ProfileFileOutcome& f : loaded.files) EXPECT_EQ(f.state, ProfileFileState::Unreadable);
    EXPECT_THAT(loaded.folderProblem, HasSubstr("Profiles: "));
    EXPECT_FALSE(loaded.allUsable());
}

// The program's rule: a damaged file is moved aside before its profile is first saved;
// an unreadable one is held: not saved over, and saveAll leaves it out.
TEST_F(ProfileSetTest, DamagedFilesGoAsideAndUnreadableOnesAreHeld) {
    fs::create_directories(temp.path() / "Profiles");
    std::ofstream(file(2), std::ios::binary) << "\x12\x06\x33\x01 cut";
    makeUnreadable(file(4));
    profiles::ProfileSet set(temp.path());
    set.holdRefusedFiles(set.load());
    EXPECT_EQ(set.heldProfiles(), (std::array<bool, 5>{false, false, false, true, false}));

    EXPECT_TRUE(set.saveAll().empty());
    EXPECT_EQ(bytesOf(temp.path() / "Profiles" / "Default2.profile.damaged"), std::string("\x12\x06\x33\x01 cut"));
    profiles::Profile reread;
    EXPECT_TRUE(profiles::loadProfile(reread, file(2)));
    EXPECT_TRUE(fs::is_symlink(file(4))); // untouched
    const io::FileResult held = set.save(3);
    EXPECT_FALSE(held);
    EXPECT_THAT(held.message, HasSubstr("could not be read at start"));
    // Saved again: the first save took the damaged file aside; no second copy.
    EXPECT_TRUE(set.save(1));
    EXPECT_FALSE(fs::exists(temp.path() / "Profiles" / "Default2.profile.damaged-2"));
}

// What the user puts in place of a held profile is the user's choice: an import or a
// reset releases it, and the unreadable file is then kept aside, not overwritten.
TEST_F(ProfileSetTest, ImportOrResetReleasesAHeldProfile) {
    fs::create_directories(temp.path() / "Profiles");
    saveOwn(1);
    for (const bool byImport : {true, false}) {
        SCOPED_TRACE(byImport ? "import" : "reset");
        const fs::path aside = fs::path(file(5)) += ".damaged";
        fs::remove_all(file(5));
        fs::remove_all(aside);
        makeUnreadable(file(5));
        profiles::ProfileSet set(temp.path());
        set.holdRefusedFiles(set.load());
        ASSERT_TRUE(set.held(4));
        if (byImport) {
            ASSERT_TRUE(set.importProfile(4, file(1)));
            EXPECT_EQ(set.at(4).name, u"Mine");
            EXPECT_EQ(set.at(4).index, 4); // the slot keeps its own index and file
            EXPECT_EQ(set.at(4).filePath, file(5));
        } else {
            set.resetAll();
            EXPECT_EQ(set.at(0).name, u"Profile1");
            EXPECT_EQ(set.at(0).pollingInterval, profiles::Profile().pollingInterval);
        }
        EXPECT_FALSE(set.held(4));
        EXPECT_TRUE(set.save(4));
        EXPECT_TRUE(fs::is_symlink(aside));
    }
}

#endif

TEST_F(ProfileSetTest, ImportAndExportSayWhatWentWrong) {
    profiles::ProfileSet set(temp.path());
    set.at(1).name = u"Fast";
    ASSERT_TRUE(set.exportProfile(1, temp.path() / "shared"));
    EXPECT_TRUE(fs::exists(temp.path() / "shared.profile"));
    std::ofstream(temp.path() / "junk.profile") << "nothing";
    const profiles::ProfileLoadResult refused = set.importProfile(3, temp.path() / "junk.profile");
    EXPECT_FALSE(refused);
    EXPECT_THAT(refused.message, HasSubstr("junk.profile: "));
    EXPECT_EQ(set.at(3).name, u"Profile4");
    EXPECT_TRUE(set.importProfile(3, temp.path() / "shared.profile"));
    EXPECT_EQ(set.at(3).name, u"Fast");
}

} // namespace
} // namespace tira
