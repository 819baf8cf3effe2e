// The macro library in its folder: saved and loaded back, and kept whole when what is
// on disk is damaged, is a link, or holds files of the user's own.
#include "macros/MacroFolder.h"

#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "MacroTestFiles.h"
#include "io/TextCodec.h"
#include "macros/MacroFiles.h"
#include "macros/MacroLibrary.h"
#include "profiles/ProfileMacro.h"

namespace tira {
namespace {

namespace fs = std::filesystem;

using test::abMacro;
using test::Bytes;
using test::expectSameContent;
using test::readBytes;
using test::rowsOf;

void writeBytes(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::set<std::string> entryNames(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(io::pathToUtf8(entry.path().filename()));
    return names;
}

std::vector<std::u16string> namesOf(const macros::MacroLibrary& library) {
    std::vector<std::u16string> names;
    for (const auto& macro : library.macros()) names.push_back(macro->name);
    return names;
}

bool has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

bool anyLineHas(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return has(line, text); });
}

#if !defined(_WIN32)
// The user whom permissions bind, for the cases root would read and write through.
constexpr ::uid_t kNobody = 65534;
#endif

// A fresh <temporary>/<unique>/Macros folder, removed with its parent afterwards.
class MacroFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device device;
        root_ = fs::temp_directory_path() / ("tira-macros-test-" + std::to_string(device()) + std::to_string(device()));
        ASSERT_TRUE(fs::create_directories(root_));
        folder_ = root_ / "Macros";
    }
    void TearDown() override {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(root_, ignored)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::remove_all(root_, ignored);
    }

    macros::MacroLibrary libraryIn(const fs::path& folder) { return macros::MacroLibrary(folder); }

    // Runs `scenario` where file permissions hold: here for a user; for root, who reads
    // and writes every file, in a child process as "nobody", to whom the test's folder
    // is given (a failure there shows as the child's exit code).
    template <typename Scenario>
    void wherePermissionsHold(bool needed, Scenario scenario) {
#if defined(_WIN32) // no user there reads past a file's permissions
        (void)needed;
        scenario();
#else
        if (!needed || ::geteuid() != 0) {
            scenario();
            return;
        }
        ASSERT_EQ(::lchown(root_.c_str(), kNobody, kNobody), 0);
        for (const auto& entry : fs::recursive_directory_iterator(root_)) {
            ASSERT_EQ(::lchown(entry.path().c_str(), kNobody, kNobody), 0);
        }
        EXPECT_EXIT(
            {
                if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) std::_Exit(2);
                scenario();
                std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
            },
            ::testing::ExitedWithCode(0), "");
#endif
    }

    static void addMacro(macros::MacroLibrary& library, const std::u16string& name, std::int32_t id, int events) {
        macros::Macro& macro = library.selectMacro(name, id, {0, 0, 200, 199});
        for (int i = 0; i < events; ++i) {
            macro.addEvent(profiles::EVENT_KEY, static_cast<std::int16_t>(0x41 + i), static_cast<std::uint8_t>(i % 2),
                           10 * i, macros::kInsertAppend);
        }
    }

    // The library a user makes with two macros and saves: Copy (16) and Paste (17).
    void saveCopyAndPaste() {
        macros::MacroLibrary library = libraryIn(folder_);
        addMacro(library, u"Copy", 16, 2);
        addMacro(library, u"Paste", 17, 3);
        ASSERT_TRUE(library.saveMacroLibrary());
    }

    void writeIndex(const std::vector<std::u16string>& paths) {
        writeBytes(folder_ / macros::kMacroIndexFileName, macros::serializeMacroIndex(paths).bytes());
    }

    std::u16string fullPath(const std::string& fileName) const {
        return io::utf8ToUtf16(io::pathToUtf8(folder_ / io::pathFromUtf8(fileName)));
    }

    fs::path root_;
    fs::path folder_;
};

TEST_F(MacroFolderTest, SavedLibraryLoadsBackWithStoredRows) {
    macros::MacroLibrary saved = libraryIn(folder_);
    addMacro(saved, u"alpha", 16, 3);
    addMacro(saved, u"\u00fcber", 17, 14);
    saved.currentMacro()->scrollToRow(13); // stored rows need not be laid out
    addMacro(saved, u"empty", 18, 0);

    const io::FileResult result = saved.saveMacroLibrary();
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_TRUE(result.message.empty()) << result.message;
    EXPECT_EQ(entryNames(folder_),
              (std::set<std::string>{"macroList.dat", "alpha.macro", "\u00fcber.macro", "empty.macro"}));
    EXPECT_EQ(
        readBytes(folder_ / macros::kMacroIndexFileName),
        macros::serializeMacroIndex({fullPath("alpha.macro"), fullPath("\u00fcber.macro"), fullPath("empty.macro")})
            .bytes());

    macros::MacroLibrary loaded = libraryIn(folder_);
    addMacro(loaded, u"being edited", 30, 2);

    const macros::MacroLoadReport report = loaded.loadMacroLibrary();

    EXPECT_EQ(report.loaded, 3u);
    EXPECT_TRUE(report.problems.empty());
    ASSERT_EQ(loaded.macros().size(), 4u);
    EXPECT_TRUE(loaded.macros()[0]->events().empty()); // the current macro's events go
    EXPECT_EQ(loaded.currentMacro(), loaded.macros()[0].get());
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        expectSameContent(*loaded.macros()[i + 1], *saved.macros()[i]);
    }
}

TEST_F(MacroFolderTest, NoIndexOrAnEmptyIndexLoadsNothing) {
    macros::MacroLibrary library = libraryIn(folder_);
    macros::MacroLoadReport report = library.loadMacroLibrary();
    EXPECT_EQ(report.loaded, 0u);
    EXPECT_TRUE(report.problems.empty());

    writeBytes(folder_ / "a.macro", macros::serializeMacro(abMacro()).bytes());
    writeBytes(folder_ / macros::kMacroIndexFileName, {0, 0, 0, 0});
    report = library.loadMacroLibrary();
    EXPECT_EQ(report.loaded, 0u);
    EXPECT_TRUE(report.problems.empty());
    EXPECT_TRUE(library.macros().empty());
}

// Saving an empty library writes an index of four zero bytes and no macro file; a
// macro file no index listed is the user's and stays.
TEST_F(MacroFolderTest, EmptyLibrarySavesAZeroIndexAndNoMacroFiles) {
    writeBytes(folder_ / "old.macro", macros::serializeMacro(abMacro()).bytes());
    macros::MacroLibrary library = libraryIn(folder_);
    ASSERT_TRUE(library.saveMacroLibrary().ok);
    EXPECT_EQ(entryNames(folder_), (std::set<std::string>{"macroList.dat", "old.macro"}));
    EXPECT_EQ(readBytes(folder_ / macros::kMacroIndexFileName), (Bytes{0, 0, 0, 0}));
}

TEST_F(MacroFolderTest, NamesDifferingOnlyInCaseGetAOneAppendedThatPersists) {
    macros::MacroLibrary library = libraryIn(folder_);
    addMacro(library, u"x", 16, 1);
    addMacro(library, u"X", 17, 1);
    addMacro(library, u"x", 18, 1);
    ASSERT_TRUE(library.saveMacroLibrary().ok);

    EXPECT_EQ(entryNames(folder_), (std::set<std::string>{"macroList.dat", "x.macro", "X1.macro", "x11.macro"}));
    EXPECT_EQ(library.findMacro(17)->name, u"X1");
    EXPECT_EQ(library.findMacro(18)->name, u"x11");

    macros::MacroLibrary reloaded = libraryIn(folder_);
    ASSERT_EQ(reloaded.loadMacroLibrary().loaded, 3u);
    EXPECT_EQ(reloaded.findMacro(16)->name, u"x");
    EXPECT_EQ(reloaded.findMacro(17)->name, u"X1");
    EXPECT_EQ(reloaded.findMacro(18)->name, u"x11");
    // Saved again, each keeps its own file.
    ASSERT_TRUE(reloaded.saveMacroLibrary().ok);
    EXPECT_EQ(entryNames(folder_), (std::set<std::string>{"macroList.dat", "x.macro", "X1.macro", "x11.macro"}));
}

TEST_F(MacroFolderTest, UnsafeNamesStayInsideTheFolderAndKeepTheirName) {
    const std::u16string names[] = {u"../evil",         u"a/b", u"con",  std::u16string(300, u'n'),
                                    u"tab\tbell\u0007", u"..",  u"C:\\x"};
    macros::MacroLibrary library = libraryIn(folder_);
    std::int32_t id = 16;
    for (const std::u16string& name : names) addMacro(library, name, id++, 1);

    const io::FileResult result = library.saveMacroLibrary();
    ASSERT_TRUE(result.ok) << result.message;

    EXPECT_EQ(entryNames(root_), std::set<std::string>{"Macros"}); // nothing escaped
    const std::set<std::string> files = entryNames(folder_);
    EXPECT_EQ(files.size(), std::size(names) + 1);
    for (const std::string& file : files) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder_ / file))) << file;
    }
    macros::MacroLibrary reloaded = libraryIn(folder_);
    const macros::MacroLoadReport report = reloaded.loadMacroLibrary();
    ASSERT_EQ(report.loaded, std::size(names));
    id = 16;
    for (const std::u16string& name : names) EXPECT_EQ(reloaded.findMacro(id++)->name, name);
}

// The files of the macros the user deleted go; nothing else in the folder is touched:
// not notes, not folders, not a macro file no index listed, not what a link names.
TEST_F(MacroFolderTest, SaveRemovesExactlyTheStaleFilesTheLibraryListed) {
    const fs::path outside = root_ / "outside";
    writeBytes(outside / "keep.txt", {1, 2, 3});
    saveCopyAndPaste();
    macros::Macro unlisted = abMacro();
    unlisted.id = 40;
    const Bytes unlistedBytes = macros::serializeMacro(unlisted).bytes();
    writeBytes(folder_ / "unlisted.macro", unlistedBytes);
    writeBytes(folder_ / "notes.txt", {9});
    writeBytes(folder_ / "old" / "inner.macro", {9});
    fs::create_directory(folder_ / "folder.macro");
    std::set<std::string> usersOwn{"unlisted.macro", "notes.txt", "old", "folder.macro"};
#if !defined(_WIN32) // the C++ library makes no links on Windows
    fs::create_directory_symlink(outside, folder_ / "linked-folder");
    fs::create_symlink(outside / "keep.txt", folder_ / "linked.macro");
    usersOwn.insert({"linked-folder", "linked.macro"});
#endif

    macros::MacroLibrary library = libraryIn(folder_);
    ASSERT_EQ(library.loadMacroLibrary().loaded, 2u);
    library.deleteMacro(17);
    addMacro(library, u"New", 18, 1);
    const io::FileResult result = library.saveMacroLibrary();
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_TRUE(result.message.empty()) << result.message;

    std::set<std::string> expected = usersOwn;
    expected.insert({"macroList.dat", "Copy.macro", "New.macro"});
    EXPECT_EQ(entryNames(folder_), expected);
    EXPECT_EQ(readBytes(folder_ / "unlisted.macro"), unlistedBytes);
    EXPECT_EQ(readBytes(outside / "keep.txt"), (Bytes{1, 2, 3}));
    EXPECT_EQ(entryNames(folder_ / "old"), std::set<std::string>{"inner.macro"});

    // A file the library wrote in this run and then lost its macro goes too.
    library.deleteMacro(18);
    ASSERT_TRUE(library.saveMacroLibrary().ok);
    expected.erase("New.macro");
    EXPECT_EQ(entryNames(folder_), expected);
}

// A new macro named like a file of the user's does not overwrite it: it gets the next
// free name, as two macros of one name do.
TEST_F(MacroFolderTest, AFileNotTheLibrarysIsNeverOverwritten) {
    writeBytes(folder_ / "notes.macro", {7, 7});
    macros::MacroLibrary library = libraryIn(folder_);
    addMacro(library, u"notes", 16, 1);
    ASSERT_TRUE(library.saveMacroLibrary().ok);
    EXPECT_EQ(readBytes(folder_ / "notes.macro"), (Bytes{7, 7}));
    EXPECT_EQ(library.findMacro(16)->name, u"notes1");
    EXPECT_TRUE(fs::exists(folder_ / "notes1.macro"));
}

// A save that fails part way leaves the old index in place, and removes nothing.
TEST_F(MacroFolderTest, FailedMacroWriteKeepsTheOldLibraryOnDisk) {
    saveCopyAndPaste();
    const Bytes oldIndex = readBytes(folder_ / macros::kMacroIndexFileName);
    macros::MacroLibrary library = libraryIn(folder_);
    ASSERT_EQ(library.loadMacroLibrary().loaded, 2u);
    // Its own file's place taken by a folder after the load.
    fs::remove(folder_ / "Paste.macro");
    fs::create_directories(folder_ / "Paste.macro");
    library.deleteMacro(16);
    const io::FileResult result = library.saveMacroLibrary();

    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(has(result.message, "Paste.macro")) << result.message;
    EXPECT_EQ(readBytes(folder_ / macros::kMacroIndexFileName), oldIndex);
    EXPECT_TRUE(fs::exists(folder_ / "Copy.macro"));
}

TEST_F(MacroFolderTest, SaveRefusesAFolderThatIsNotAMacroFolder) {
    const fs::path other = root_ / "Other";
    writeBytes(other / "keep.macro", {1});
    const fs::path refused[] = {"", "Mac", "relative/Macros", other, root_ / "macros", root_ / "Macros" / "."};
    for (const fs::path& folder : refused) {
        SCOPED_TRACE(folder.string());
        macros::MacroLibrary library = libraryIn(folder);
        addMacro(library, u"m", 16, 1);
        const io::FileResult result = library.saveMacroLibrary();
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.message.empty());
    }
    EXPECT_EQ(entryNames(root_), (std::set<std::string>{"Other"}));
    EXPECT_EQ(entryNames(other), std::set<std::string>{"keep.macro"});

    // A trailing separator still names the Macros folder.
    macros::MacroLibrary library = libraryIn(folder_.string() + "/");
    ASSERT_TRUE(library.saveMacroLibrary().ok);
    EXPECT_TRUE(fs::exists(folder_ / macros::kMacroIndexFileName));
}

// How an index or a macro file can be damaged; each applied to the file at `path`.
struct Damage {
    const char* label;
    void (*apply)(const fs::path& path);
    bool needsPermissions = false;
};

Bytes randomBytes(std::size_t n) {
    std::mt19937 random(29);
    Bytes bytes(n);
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
    return bytes;
}

const Damage kFileDamage[] = {
    {"truncated", [](const fs::path& p) { fs::resize_file(p, 10); }},
    {"empty", [](const fs::path& p) { fs::resize_file(p, 0); }},
    {"random", [](const fs::path& p) { writeBytes(p, randomBytes(333)); }},
#if !defined(_WIN32) // FIFOs, links and unreadable files are a POSIX file system's
    {"fifo",
     [](const fs::path& p) {
         fs::remove(p);
         ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
     }},
#endif
    {"folder",
     [](const fs::path& p) {
         fs::remove(p);
         fs::create_directories(p / "inside");
     }},
#if !defined(_WIN32)
    {"dangling link",
     [](const fs::path& p) {
         fs::remove(p);
         fs::create_symlink(p.parent_path() / "gone", p);
     }},
    {"unreadable", [](const fs::path& p) { fs::permissions(p, fs::perms::none); }, true},
#endif
};

// What a regular file holds, read past its permissions; nothing for anything else.
std::string contentOf(const fs::path& path) {
    const fs::file_status status = fs::symlink_status(path);
    if (!fs::is_regular_file(status)) return {};
    fs::permissions(path, fs::perms::owner_read, fs::perm_options::add);
    const Bytes bytes = readBytes(path);
    fs::permissions(path, status.permissions());
    return std::string(bytes.begin(), bytes.end());
}

// Whatever stands where the damaged file stood, kept for the user under another name.
void expectKeptAside(const fs::path& original, const Damage& damage, const std::string& before) {
    const fs::path aside = original.string() + ".damaged";
    const fs::file_status status = fs::symlink_status(aside);
    ASSERT_NE(status.type(), fs::file_type::not_found) << damage.label << ": nothing kept aside";
    if (fs::is_regular_file(status)) {
        EXPECT_EQ(contentOf(aside), before) << damage.label;
    }
}

// A damaged index must not cost a macro: the macros come back from their own files,
// the user hears of it once, the index is kept aside, and the save writes a new one.
TEST_F(MacroFolderTest, ADamagedIndexKeepsEveryMacro) {
    const Damage countMinusOne{"count -1", [](const fs::path& p) { writeBytes(p, {0xFF, 0xFF, 0xFF, 0xFF}); }};
    std::vector<Damage> damages(std::begin(kFileDamage), std::end(kFileDamage));
    damages.push_back(countMinusOne);
    for (const Damage& damage : damages)
        wherePermissionsHold(damage.needsPermissions, [&] {
            SCOPED_TRACE(damage.label);
            fs::remove_all(folder_);
            saveCopyAndPaste();
            const Bytes copyBytes = readBytes(folder_ / "Copy.macro");
            const Bytes pasteBytes = readBytes(folder_ / "Paste.macro");
            const fs::path index = folder_ / macros::kMacroIndexFileName;
            damage.apply(index);
            const std::string damaged = contentOf(index);

            macros::MacroLibrary library = libraryIn(folder_);
            const macros::MacroLoadReport report = library.loadMacroLibrary();

            EXPECT_EQ(namesOf(library), (std::vector<std::u16string>{u"Copy", u"Paste"}));
            ASSERT_EQ(report.problems.size(), 1u);
            EXPECT_TRUE(has(report.problems[0], "macroList.dat")) << report.problems[0];
            EXPECT_TRUE(has(report.problems[0], "2 macros were recovered")) << report.problems[0];

            const io::FileResult saved = library.saveMacroLibrary();
            ASSERT_TRUE(saved.ok) << saved.message;
            EXPECT_EQ(readBytes(folder_ / "Copy.macro"), copyBytes);
            EXPECT_EQ(readBytes(folder_ / "Paste.macro"), pasteBytes);
            expectKeptAside(index, damage, damaged);
            macros::MacroLibrary again = libraryIn(folder_);
            const macros::MacroLoadReport second = again.loadMacroLibrary();
            EXPECT_TRUE(second.problems.empty()); // said once
            EXPECT_EQ(namesOf(again), (std::vector<std::u16string>{u"Copy", u"Paste"}));
        });
}

// An index cut inside its second entry: the whole first entry keeps its place, the rest
// is found in the folder in the order of the ids.
TEST_F(MacroFolderTest, RecoveryKeepsTheIndexOrderItCanReadThenGoesByIds) {
    macros::MacroLibrary library = libraryIn(folder_);
    addMacro(library, u"late", 30, 1);
    addMacro(library, u"early", 16, 1);
    addMacro(library, u"middle", 20, 1);
    ASSERT_TRUE(library.saveMacroLibrary());
    const fs::path index = folder_ / macros::kMacroIndexFileName;
    const Bytes whole = readBytes(index);
    const std::size_t firstEntryEnd = 4 + 4 + 2 * fullPath("late.macro").size();
    fs::resize_file(index, firstEntryEnd + 6);

    macros::MacroLibrary recovered = libraryIn(folder_);
    const macros::MacroLoadReport report = recovered.loadMacroLibrary();
    EXPECT_EQ(namesOf(recovered), (std::vector<std::u16string>{u"late", u"early", u"middle"}));
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_TRUE(has(report.problems[0], "3 macros were recovered")) << report.problems[0];
}

// `macroList.dat` as a link to a file that is not an index (another user's file, which
// root can read): the link is kept aside, the file it names is never written, and no
// macro is lost.
#if !defined(_WIN32) // links, and a folder made read-only by its permissions
TEST_F(MacroFolderTest, ALinkedIndexIsNotWrittenThroughUnlessItWasRead) {
    saveCopyAndPaste();
    const fs::path index = folder_ / macros::kMacroIndexFileName;
    const fs::path secret = root_ / "secret";
    const std::string text = "someone else's file, not an index\n";
    writeBytes(secret, Bytes(text.begin(), text.end()));
    fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
    fs::remove(index);
    fs::create_symlink(secret, index);

    macros::MacroLibrary library = libraryIn(folder_);
    const macros::MacroLoadReport report = library.loadMacroLibrary();
    EXPECT_EQ(namesOf(library), (std::vector<std::u16string>{u"Copy", u"Paste"}));
    EXPECT_EQ(report.problems.size(), 1u);
    ASSERT_TRUE(library.saveMacroLibrary());

    EXPECT_EQ(contentOf(secret), text);
    EXPECT_TRUE(fs::is_symlink(folder_ / "macroList.dat.damaged"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(index)));
    EXPECT_TRUE(fs::exists(folder_ / "Copy.macro"));
    EXPECT_TRUE(fs::exists(folder_ / "Paste.macro"));

    // A link to an index the program read is written through, as the profile files are.
    const fs::path elsewhere = root_ / "index-elsewhere";
    fs::rename(index, elsewhere);
    fs::create_symlink(elsewhere, index);
    macros::MacroLibrary linked = libraryIn(folder_);
    ASSERT_TRUE(linked.loadMacroLibrary().problems.empty());
    linked.deleteMacro(16);
    ASSERT_TRUE(linked.saveMacroLibrary());
    EXPECT_TRUE(fs::is_symlink(index));
    EXPECT_EQ(macros::parseMacroIndex(readBytes(elsewhere)), (std::vector<std::u16string>{fullPath("Paste.macro")}));
}
#endif

// A macro file that cannot be read costs only that macro: the user hears which one,
// its file is kept aside with what it held, the rest of the library stays.
TEST_F(MacroFolderTest, ADamagedMacroFileIsKeptAsideAndTheRestStays) {
    const Damage hugeCount{"event count 0x7fffffff", [](const fs::path& p) {
                               Bytes bytes = readBytes(p);
                               const std::size_t count = 4 + 2 * 5 + 4 + 16; // after name "Paste", id, view
                               bytes[count] = bytes[count + 1] = bytes[count + 2] = 0xFF;
                               bytes[count + 3] = 0x7F;
                               writeBytes(p, bytes);
                           }};
    std::vector<Damage> damages(std::begin(kFileDamage), std::end(kFileDamage));
    damages.push_back(hugeCount);
    for (const Damage& damage : damages)
        wherePermissionsHold(damage.needsPermissions, [&] {
            SCOPED_TRACE(damage.label);
            fs::remove_all(folder_);
            saveCopyAndPaste();
            const fs::path paste = folder_ / "Paste.macro";
            damage.apply(paste);
            const std::string damaged = contentOf(paste);

            macros::MacroLibrary library = libraryIn(folder_);
            const macros::MacroLoadReport report = library.loadMacroLibrary();
            EXPECT_EQ(namesOf(library), std::vector<std::u16string>{u"Copy"});
            ASSERT_EQ(report.problems.size(), 1u);
            EXPECT_TRUE(has(report.problems[0], "\"Paste\"")) << report.problems[0];

            // A new macro of the same name does not take the damaged file's place.
            addMacro(library, u"Paste", 18, 1);
            const io::FileResult saved = library.saveMacroLibrary();
            ASSERT_TRUE(saved.ok) << saved.message;
            expectKeptAside(paste, damage, damaged);
            EXPECT_TRUE(fs::exists(folder_ / "Copy.macro"));
            macros::MacroLibrary again = libraryIn(folder_);
            EXPECT_TRUE(again.loadMacroLibrary().problems.empty());
            EXPECT_EQ(namesOf(again), (std::vector<std::u16string>{u"Copy", u"Paste"}));
        });
}

// Entries that lead nowhere are said and left out; the rest loads. A file listed twice
// or two files of one id load once.
TEST_F(MacroFolderTest, EntriesThatLeadNowhereAreSaidAndTheRestLoads) {
    macros::Macro good = abMacro();
    writeBytes(folder_ / "good.macro", macros::serializeMacro(good).bytes());
    macros::Macro second = abMacro();
    second.id = 17;
    second.name = u"second";
    writeBytes(folder_ / "second.macro", macros::serializeMacro(second).bytes());
    macros::Macro duplicate = abMacro();
    duplicate.name = u"duplicate";
    writeBytes(folder_ / "duplicate.macro", macros::serializeMacro(duplicate).bytes());

    writeIndex({fullPath("good.macro"), fullPath("missing.macro"), fullPath("duplicate.macro"), u"", u"/somewhere/",
                u"C:\\Macros\\..", u"D:\\Old\\Macros\\second.macro"});

    macros::MacroLibrary library = libraryIn(folder_);
    const macros::MacroLoadReport report = library.loadMacroLibrary();

    EXPECT_EQ(report.loaded, 2u);
    ASSERT_EQ(library.macros().size(), 2u);
    expectSameContent(*library.macros()[0], good);
    expectSameContent(*library.macros()[1], second);
    ASSERT_EQ(report.problems.size(), 5u);
    for (const char* name : {"missing", "duplicate", "\"\"", "/somewhere/", "C:\\Macros\\.."}) {
        EXPECT_TRUE(anyLineHas(report.problems, name)) << "no problem names " << name;
    }
    // Neither file is the library's: both stay as they are.
    ASSERT_TRUE(library.saveMacroLibrary());
    EXPECT_TRUE(fs::exists(folder_ / "duplicate.macro"));
}

TEST_F(MacroFolderTest, LibraryCopiedFromWindowsLoadsByFileName) {
    writeBytes(folder_ / "ab.macro", test::macroFixture("ab.macro"));
    writeIndex({u"C:\\Users\\someone\\AppData\\Roaming\\Ulvaro\\TIRA\\Macros\\ab.macro"});
    macros::MacroLibrary library = libraryIn(folder_);
    const macros::MacroLoadReport report = library.loadMacroLibrary();
    EXPECT_EQ(report.loaded, 1u);
    EXPECT_TRUE(report.problems.empty());
    ASSERT_EQ(library.macros().size(), 1u);
    expectSameContent(*library.macros()[0], abMacro());
}

// A damaged index that cannot be moved aside is not written over, nor is anything else.
#if !defined(_WIN32)
TEST_F(MacroFolderTest, ADamagedIndexThatCannotBeKeptAsideStopsTheSave) {
    wherePermissionsHold(true, [&] {
        saveCopyAndPaste();
        const fs::path index = folder_ / macros::kMacroIndexFileName;
        fs::resize_file(index, 3);
        macros::MacroLibrary library = libraryIn(folder_);
        library.loadMacroLibrary();
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
        const io::FileResult saved = library.saveMacroLibrary();
        fs::permissions(folder_, fs::perms::owner_all);
        EXPECT_FALSE(saved.ok);
        EXPECT_TRUE(has(saved.message, "not overwritten")) << saved.message;
        EXPECT_EQ(fs::file_size(index), 3u);
        EXPECT_EQ(entryNames(folder_), (std::set<std::string>{"macroList.dat", "Copy.macro", "Paste.macro"}));
    });
}
#endif

} // namespace
} // namespace tira
