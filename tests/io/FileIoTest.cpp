#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include <algorithm>
#include <chrono>
#include <fstream>

#include "TempDir.h"
#include "io/FileIo.h"

namespace tira {
namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(io::pathToUtf8(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileIo, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    test::TempDir temp;
    const auto path = temp.path() / "a" / "b" / "file.bin";
    const std::vector<std::uint8_t> first(5000, 0x11);
    const std::vector<std::uint8_t> second{1, 2, 3};
    ASSERT_TRUE(io::writeFileAtomically(path, first));
    ASSERT_TRUE(io::writeFileAtomically(path, second));
    EXPECT_EQ(io::readWholeFile(path), second);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);

    ASSERT_TRUE(io::writeFileAtomically(path, {}));
    EXPECT_EQ(io::readWholeFile(path), std::vector<std::uint8_t>{});
}

TEST(FileIo, ReadIsBoundedAndFailuresNameThePath) {
    test::TempDir temp;
    const auto path = temp.path() / "big.bin";
    ASSERT_TRUE(io::writeFileAtomically(path, std::vector<std::uint8_t>(40000, 7)));
    std::string error;
    EXPECT_FALSE(io::readWholeFile(path, &error, 39999));
    EXPECT_NE(error.find("big.bin"), std::string::npos);
    EXPECT_EQ(io::readWholeFile(path, nullptr, 40000)->size(), 40000u);
    EXPECT_EQ(io::readFileStart(path, 100)->size(), 100u);

    EXPECT_FALSE(io::readWholeFile(temp.path(), &error));
    EXPECT_NE(error.find("folder"), std::string::npos);
    bool missing = false;
    EXPECT_FALSE(io::readWholeFile(temp.path() / "missing", &error, io::kMaxFileBytes, &missing));
    EXPECT_NE(error.find("missing"), std::string::npos);
    EXPECT_TRUE(missing);
}

// Links and FIFOs on Windows: tests/platform/win32 (reparse points and devices).
#if !defined(_WIN32)
// A FIFO or a device where a file should be is refused at once, never waited on.
TEST(FileIo, OnlyRegularFilesAreReadOrAppendedTo) {
    test::TempDir temp;
    const auto fifo = temp.path() / "fifo.profile";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::filesystem::path& path : {fifo, std::filesystem::path("/dev/null")}) {
        SCOPED_TRACE(path.string());
        std::string error;
        bool missing = true;
        EXPECT_FALSE(io::readWholeFile(path, &error, io::kMaxFileBytes, &missing));
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
        EXPECT_FALSE(missing);
        EXPECT_FALSE(io::readFileStart(path, 10));
    }
    EXPECT_FALSE(io::appendToFile(fifo, bytesOf("line")));

    // A log reached through a link is not appended to: the link's target stays as it was.
    const auto target = temp.path() / "elsewhere.txt";
    ASSERT_TRUE(io::writeFileAtomically(target, bytesOf("mine")));
    std::filesystem::create_symlink(target, temp.path() / "log.txt");
    const io::FileResult appended = io::appendToFile(temp.path() / "log.txt", bytesOf("line"));
    EXPECT_FALSE(appended);
    EXPECT_NE(appended.message.find("link"), std::string::npos) << appended.message;
    EXPECT_EQ(io::readWholeFile(target), bytesOf("mine"));
    ASSERT_TRUE(io::appendToFile(temp.path() / "new.txt", bytesOf("a")));
    ASSERT_TRUE(io::appendToFile(temp.path() / "new.txt", bytesOf("b")));
    EXPECT_EQ(io::readWholeFile(temp.path() / "new.txt"), bytesOf("ab"));
}

TEST(FileIo, AtomicWriteGoesThroughALinkAndKeepsTheMode) {
    test::TempDir temp;
    std::filesystem::create_directories(temp.path() / "dotfiles");
    const auto target = temp.path() / "dotfiles" / "Default1.profile";
    ASSERT_TRUE(io::writeFileAtomically(target, bytesOf("old")));
    std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const auto link = temp.path() / "Default1.profile";
    std::filesystem::create_symlink("dotfiles/Default1.profile", link);

    ASSERT_TRUE(io::writeFileAtomically(link, bytesOf("new")));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(io::readWholeFile(target), bytesOf("new"));
    EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(namesIn(temp.path() / "dotfiles"), std::vector<std::string>{"Default1.profile"});

    // A link to a file not there yet makes it.
    std::filesystem::create_symlink("dotfiles/Default2.profile", temp.path() / "Default2.profile");
    ASSERT_TRUE(io::writeFileAtomically(temp.path() / "Default2.profile", bytesOf("two")));
    EXPECT_EQ(io::readWholeFile(temp.path() / "dotfiles" / "Default2.profile"), bytesOf("two"));
    // A loop of links is refused.
    std::filesystem::create_symlink("loop.b", temp.path() / "loop.a");
    std::filesystem::create_symlink("loop.a", temp.path() / "loop.b");
    EXPECT_FALSE(io::writeFileAtomically(temp.path() / "loop.a", bytesOf("x")));
}
#endif

TEST(FileIo, LeftoversOfAKilledSaveGoAndNamesStayWithinTheLimit) {
    test::TempDir temp;
    const auto folder = temp.path();
    auto leave = [&](const std::string& name, std::chrono::seconds age) {
        std::ofstream(folder / name) << "partial";
        std::filesystem::last_write_time(folder / name, std::filesystem::file_time_type::clock::now() - age);
    };
    const std::chrono::seconds old = io::kStaleTemporaryAge + std::chrono::seconds(5);
    leave("state.tmp-0123abcd", old);                     // ours, killed long ago: goes
    leave("state.tmp-89abcdef", std::chrono::seconds(0)); // may be another process's save in hand: stays
    leave("state.tmp-notours!", old);                     // not a name we make
    leave("other.tmp-0123abcd", old);                     // another file's
    ASSERT_TRUE(io::writeFileAtomically(folder / "state", bytesOf("whole")));
    EXPECT_EQ(namesIn(folder),
              (std::vector<std::string>{"other.tmp-0123abcd", "state", "state.tmp-89abcdef", "state.tmp-notours!"}));

    // The longest name a folder takes still saves: the temporary name is cut to fit.
    const std::string longName = std::string(io::kMaxFileNameBytes - 8, 'n') + ".profile";
    ASSERT_EQ(longName.size(), io::kMaxFileNameBytes);
    const std::string stem(io::kMaxFileNameBytes - 13, 'n');
    leave(stem + ".tmp-00000000", old);
    ASSERT_TRUE(io::writeFileAtomically(folder / longName, bytesOf("long")));
    EXPECT_EQ(io::readWholeFile(folder / longName), bytesOf("long"));
    EXPECT_FALSE(std::filesystem::exists(folder / (stem + ".tmp-00000000")));
}

// A refused file goes to the first free "NAME.damaged", "NAME.damaged-2", ... and the
// caller learns where; nothing there is nothing to keep.
TEST(FileIo, KeepFileAsideTakesTheFirstFreeNameAndSaysWhich) {
    test::TempDir temp;
    const auto file = temp.path() / "Default2.profile";
    std::filesystem::path aside = "unset";
    ASSERT_TRUE(io::keepFileAside(file, &aside));
    EXPECT_EQ(aside, "unset");
    for (const char* expected : {"Default2.profile.damaged", "Default2.profile.damaged-2"}) {
        SCOPED_TRACE(expected);
        ASSERT_TRUE(io::writeFileAtomically(file, bytesOf(expected)));
        ASSERT_TRUE(io::keepFileAside(file, &aside));
        EXPECT_EQ(aside, temp.path() / expected);
        EXPECT_EQ(io::readWholeFile(aside), bytesOf(expected));
        EXPECT_FALSE(std::filesystem::exists(file));
    }
#if !defined(_WIN32) // the C++ library makes no links on Windows, whose limit is on the whole path
    // A link to nothing is something to keep: the link moves, as it is; and a dangling
    // link takes a name as much as a file does.
    std::filesystem::create_symlink("nowhere", file);
    ASSERT_TRUE(io::keepFileAside(file));
    EXPECT_TRUE(std::filesystem::is_symlink(temp.path() / "Default2.profile.damaged-3"));
    ASSERT_TRUE(io::writeFileAtomically(file, bytesOf("third")));
    std::filesystem::create_symlink("nowhere", temp.path() / "Default2.profile.damaged-4");
    ASSERT_TRUE(io::keepFileAside(file, &aside));
    EXPECT_EQ(aside, temp.path() / "Default2.profile.damaged-5");
    // A place that cannot even be looked at (here a name too long for any file system)
    // is refused at once, never taken for a free name or tried name after name.
    const io::FileResult refused = io::keepFileAside(temp.path() / std::string(300, 'x') / "Default1.profile");
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.message.find("so it is not overwritten"), std::string::npos) << refused.message;
    // A name with no room left for the mark cannot be kept aside: said, and the file
    // stays where it is.
    const auto longest = temp.path() / std::string(io::kMaxFileNameBytes, 'r');
    std::ofstream(longest) << "kept";
    const io::FileResult noRoom = io::keepFileAside(longest);
    EXPECT_FALSE(noRoom);
    EXPECT_NE(noRoom.message.find("not overwritten"), std::string::npos);
    EXPECT_EQ(io::readWholeFile(longest), bytesOf("kept"));
#endif
}

#if !defined(_WIN32)
// Each failure in pieces for the windows to phrase (what, which file, the system's
// error) beside the English message logs and tiractl show, which stays as it was.
TEST(FileIo, FailuresComeInPiecesBesideTheirEnglishMessage) {
    test::TempDir temp;
    const auto& dir = temp.path();
    std::ofstream(dir / "plain") << "abcd";
    std::filesystem::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("loop-b", dir / "loop-a");
    std::filesystem::create_symlink("loop-a", dir / "loop-b");
    const auto longName = dir / std::string(300, 'x') / "Default1.profile";
    auto read = [](const std::filesystem::path& path, std::size_t limit = io::kMaxFileBytes) {
        io::FileResult failed;
        EXPECT_FALSE(io::readWholeFile(path, failed, limit)) << path;
        return failed;
    };
    const std::vector<std::uint8_t> bytes = bytesOf("new");
    struct Row {
        const char* what;
        io::FileResult result;
        io::FileProblemKind kind;
        std::filesystem::path path;
        std::error_condition error;
        std::uint64_t number;
        std::string message;
    };
    using K = io::FileProblemKind;
    const std::string at = io::pathToUtf8(dir) + "/";
    const Row rows[] = {
        {"nothing there", read(dir / "missing"), K::CannotRead, dir / "missing", std::errc::no_such_file_or_directory,
         0, at + "missing: No such file or directory"},
        {"a folder", read(dir / "folder"), K::IsFolder, dir / "folder", {}, 0, at + "folder: is a folder, not a file"},
        {"too large",
         read(dir / "plain", 3),
         K::TooLarge,
         dir / "plain",
         {},
         3,
         at + "plain: file is larger than 3 bytes"},
        {"a FIFO",
         read(dir / "fifo"),
         K::NotRegular,
         dir / "fifo",
         {},
         0,
         at + "fifo: not a regular file (a FIFO, a device or a socket)"},
        {"written where a folder stands",
         io::writeFileAtomically(dir / "folder", bytes),
         K::IsFolder,
         dir / "folder",
         {},
         0,
         at + "folder: a folder stands where the file should be"},
        {"written under a file", io::writeFileAtomically(dir / "plain" / "x.bin", bytes), K::CannotCreateFolder,
         dir / "plain", std::errc::not_a_directory, 0, at + "plain: cannot create folder: Not a directory"},
        {"written through a loop of links",
         io::writeFileAtomically(dir / "loop-a", bytes),
         K::LinkLoop,
         dir / "loop-a",
         {},
         0,
         at + "loop-a: too many links in a row (a loop?)"},
        {"kept aside where no name fits", io::keepFileAside(longName), K::CannotKeepAside, longName,
         std::errc::filename_too_long, 0,
         io::pathToUtf8(longName) + ": the refused file cannot be kept aside (File name too long), so it is not "
                                    "overwritten"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_FALSE(row.result);
        EXPECT_EQ(row.result.message, row.message);
        EXPECT_EQ(row.result.problem.kind, row.kind);
        EXPECT_EQ(row.result.problem.path, row.path);
        if (row.error) {
            EXPECT_EQ(row.result.problem.error, row.error) << row.result.problem.error.message();
        } else {
            EXPECT_FALSE(row.result.problem.error) << row.result.problem.error.message();
        }
        EXPECT_EQ(row.result.problem.number, row.number);
    }
}
#endif

} // namespace
} // namespace tira
