// The file primitives, the data folder and the log's lock against the real Win32
// calls (under Wine in the cross build).
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "TempDir.h"
#include "io/DataFolder.h"
#include "io/FileIo.h"
#include "platform/FileSystem.h"
#include "platform/TwoLogWriters.h"
#include "platform/win32/Win32LogFileLock.h"
#include "profiles/ProfileFile.h"

namespace tira::platform {
namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(io::pathToUtf8(entry.path().filename()));
    return names;
}

// Names outside every single-byte code page: Latin, Cyrillic, CJK, and a character
// beyond the 16-bit plane (a surrogate pair in UTF-16).
const std::string kFolder = "Ülvaro Тира";
const std::string kFile = "日本 \xF0\x9F\x96\xB1.profile";

TEST(Win32Files, NamesWithAnyCharacterReachTheSystemAsTheyAre) {
    test::TempDir temp;
    const auto path = temp.path() / io::pathFromUtf8(kFolder) / io::pathFromUtf8(kFile);
    profiles::Profile profile;
    profile.name = u"Тира";
    ASSERT_TRUE(profiles::saveProfile(profile, path));
    // The system sees the UTF-16 name itself, not a code page's guess at it.
    const std::wstring wide = temp.path().wstring() + L"\\\u00DClvaro \u0422\u0438\u0440\u0430\\\u65E5\u672C \U0001F5B1.profile";
    EXPECT_NE(::GetFileAttributesW(wide.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(namesIn(temp.path() / io::pathFromUtf8(kFolder)), std::set<std::string>{kFile});

    profiles::Profile loaded;
    ASSERT_TRUE(profiles::loadProfile(loaded, path));
    EXPECT_EQ(loaded.name, u"Тира");
    // Messages carry the name in UTF-8.
    std::string error;
    EXPECT_FALSE(io::readWholeFile(path.parent_path() / io::pathFromUtf8("ß missing"), &error));
    EXPECT_NE(error.find(kFolder + "\\ß missing: "), std::string::npos) << error;
}

TEST(Win32Files, ASaveReplacesTheFileWholeOrNotAtAll) {
    test::TempDir temp;
    const auto path = temp.path() / "Default1.profile";
    ASSERT_TRUE(io::writeFileAtomically(path, bytesOf("old")));
    ASSERT_TRUE(io::writeFileAtomically(path, bytesOf("new")));
    EXPECT_EQ(io::readWholeFile(path), bytesOf("new"));
    EXPECT_EQ(namesIn(temp.path()), std::set<std::string>{"Default1.profile"});

    // Another program holds the file open without letting it be replaced: the save
    // fails and says so, the old file stays, and no temporary copy is left behind.
    HANDLE held = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const io::FileResult blocked = io::writeFileAtomically(path, bytesOf("lost"));
    ::CloseHandle(held);
    EXPECT_FALSE(blocked);
    EXPECT_NE(blocked.message.find("cannot replace the file"), std::string::npos) << blocked.message;
    EXPECT_EQ(io::readWholeFile(path), bytesOf("new"));
    EXPECT_EQ(namesIn(temp.path()), std::set<std::string>{"Default1.profile"});

    // Creating never replaces: a file already at the path is left alone.
    const auto outcome = createSyncedFile(path, bytesOf("x"), std::nullopt);
    EXPECT_EQ(outcome.status, FileStatus::Exists);
    EXPECT_EQ(io::readWholeFile(path), bytesOf("new"));
}

TEST(Win32Files, OnlyRegularFilesAreReadOrAppendedTo) {
    test::TempDir temp;
    std::string error;
    bool missing = true;
    // A device's name is not a file.
    for (const std::filesystem::path& device : {std::filesystem::path("NUL"), std::filesystem::path(R"(\\.\NUL)")}) {
        SCOPED_TRACE(io::pathToUtf8(device));
        EXPECT_FALSE(io::readWholeFile(device, &error, io::kMaxFileBytes, &missing));
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
        EXPECT_FALSE(missing);
    }
    EXPECT_FALSE(io::appendToFile("NUL", bytesOf("line")));
    EXPECT_FALSE(io::readWholeFile(temp.path(), &error));
    EXPECT_NE(error.find("folder"), std::string::npos) << error;
    EXPECT_FALSE(io::readWholeFile(temp.path() / "none", &error, io::kMaxFileBytes, &missing));
    EXPECT_TRUE(missing);

    ASSERT_TRUE(io::appendToFile(temp.path() / "log.txt", bytesOf("a")));
    ASSERT_TRUE(io::appendToFile(temp.path() / "log.txt", bytesOf("b")));
    EXPECT_EQ(io::readWholeFile(temp.path() / "log.txt"), bytesOf("ab"));
}

// A symbolic link where the log or a lock file should be is not followed. Wine 8 makes
// links that it then shows to no program as reparse points; there the test says so.
TEST(Win32Files, ALinkInTheLogsPlaceIsNotFollowed) {
    test::TempDir temp;
    const auto target = temp.path() / "someone-elses.txt";
    ASSERT_TRUE(io::writeFileAtomically(target, bytesOf("theirs")));
    const auto link = temp.path() / "PEMLALog.log";
    if (::CreateSymbolicLinkW(link.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) == 0) {
        GTEST_SKIP() << "this system makes no symbolic links (error " << ::GetLastError() << ")";
    }
    const DWORD attributes = ::GetFileAttributesW(link.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        GTEST_SKIP() << "this system makes symbolic links but does not show them as reparse points (Wine)";
    }
    const io::FileResult appended = io::appendToFile(link, bytesOf("line"));
    EXPECT_FALSE(appended);
    EXPECT_NE(appended.message.find("link"), std::string::npos) << appended.message;
    FileLock lock;
    EXPECT_EQ(lock.lock(link).status, FileStatus::NotRegular);
    EXPECT_EQ(io::readWholeFile(target), bytesOf("theirs"));
}

TEST(Win32Files, ALockExcludesOtherHoldersButNotReadersOrWriters) {
    test::TempDir temp;
    const auto path = temp.path() / "virtual-tira.state.lock";
    FileLock first;
    FileLock second;
    ASSERT_TRUE(first.lock(path));
    EXPECT_TRUE(first.held());
    EXPECT_EQ(second.tryLock(path).status, FileStatus::Busy);
    // The lock lies past the file's end: the locked file can still be read and appended.
    ASSERT_TRUE(io::appendToFile(path, bytesOf("line")));
    EXPECT_EQ(io::readWholeFile(path), bytesOf("line"));
    EXPECT_TRUE(second.tryLock(temp.path() / "another.lock"));
    first.unlock();
    EXPECT_FALSE(first.held());
    EXPECT_TRUE(second.tryLock(path));
    EXPECT_EQ(first.lock(temp.path() / "no folder" / "x.lock").status, FileStatus::NotFound);
    EXPECT_EQ(first.lock(temp.path()).status, FileStatus::IsFolder);
}

// The data folder is the roaming application-data folder followed by Ulvaro\TIRA: the
// folder the shell names, which Windows also hands every program as %APPDATA%.
TEST(Win32DataFolder, IsUlvaroTiraUnderTheRoamingApplicationData) {
    wchar_t appData[MAX_PATH] = {};
    ASSERT_GT(::GetEnvironmentVariableW(L"APPDATA", appData, MAX_PATH), 0u);
    const std::optional<std::filesystem::path> folder = io::dataFolder();
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(folder->wstring(), std::wstring(appData) + L"\\Ulvaro\\TIRA");
    EXPECT_EQ(io::updaterLogPath(*folder).wstring(), std::wstring(appData) + L"\\Ulvaro\\TIRA\\Log\\PEMLALog.log");
}

TEST(Win32LogFileLock, OneHolderAtATimeUnderTheSharedEventName) {
    Win32LogFileLock first;
    Win32LogFileLock second;
    ASSERT_TRUE(first.lock("PEMLALog.log"));
    EXPECT_FALSE(second.tryLock());
    // Any program opening the event by its name finds it taken.
    HANDLE event = ::OpenEventW(SYNCHRONIZE | EVENT_MODIFY_STATE, FALSE, Win32LogFileLock::kEventName);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(::WaitForSingleObject(event, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    first.unlock();
    first.unlock(); // given back once only: a second unlock must not free a lock taken since
    EXPECT_TRUE(second.tryLock());
    EXPECT_EQ(::WaitForSingleObject(event, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    second.unlock();
    // Free again: a program that takes it by hand, as the other programs do, gets it.
    EXPECT_EQ(::WaitForSingleObject(event, 0), static_cast<DWORD>(WAIT_OBJECT_0));
    // ...and one that dies holding it costs the others a bounded wait, not the log.
    Win32LogFileLock patient(50);
    EXPECT_FALSE(patient.lock("PEMLALog.log"));
    ::SetEvent(event);
    EXPECT_TRUE(patient.lock("PEMLALog.log"));
    patient.unlock();
    ::CloseHandle(event);
}

TEST(Win32LogFileLock, TwoWritersOfOneLogNeverInterleaveLines) {
    test::TempDir temp;
    Win32LogFileLock lockA;
    Win32LogFileLock lockB;
    test::expectTwoWritersNeverInterleave(lockA, lockB, temp.path() / "PEMLALog.log");
}

} // namespace
} // namespace tira::platform
