/*
 * Checks the updater log's line format, how it appends to a file and loses lines, how it refuses a
 * link or folder where the log file goes, the real clock's calendar fields, and the file lock
 * taken for each line. Each line starts with "\r\n", then "[MM-DD hh:mm:ss.mmm]" padded with
 * spaces, then "[difference]," only when the millisecond-of-day stamp differs from the one kept
 * from the previous line, then an optional "[tag]" and the text, unformatted. The fixture's
 * FixedTime drives every stamp, and it is shared by log_ and by the logs made inside tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TempDir.h"
#include "UpdaterTestSupport.h"
#include "updater/UpdaterLog.h"

namespace tira::updater {
namespace {

using ::testing::ElementsAre;

class UpdaterLogTest : public ::testing::Test {
protected:
    tira::test::TempDir temp;
    test::FixedTime time;
    // Where setUpUpdaterLog is expected to put the log when it is given temp/Ulvaro/TIRA as its
    // base folder.
    std::filesystem::path path() const { return temp.path() / "Ulvaro" / "TIRA" / "Log" / "PEMLALog.log"; }
    // Members are built in declaration order, so time already exists when the log is handed it.
    UpdaterLog log_{time};
};

TEST_F(UpdaterLogTest, LinesCarryTimeDifferenceTagAndLiteralText) {
    UpdaterLog log(time);
    ASSERT_TRUE(setUpUpdaterLog(log, temp.path() / "Ulvaro" / "TIRA"));
    EXPECT_EQ(log.path(), path());
    EXPECT_TRUE(std::filesystem::is_directory(path().parent_path()));
    EXPECT_FALSE(std::filesystem::exists(path())); // the first line creates the file

    // At 9:59:59.000 the stamp is 35,999,000 ms and the kept stamp is 0, so the difference written
    // is 0 − 35,999,000 = −35,999,000. The "%s %d" is written as it stands.
    time.time = {3, 7, 9, 59, 59, 0};
    EXPECT_TRUE(log.write("first %s %d")); // the kept stamp starts at 0
    // This line has the same stamp as the previous one, so no difference part is written.
    EXPECT_TRUE(log.write("same millisecond"));
    time.time = {3, 7, 10, 0, 0, 500};
    // 10:00:00.500 is 36,000,500 ms, giving 35,999,000 − 36,000,500 = −1,500. The tag goes in
    // brackets and the '%' in the text is kept.
    EXPECT_TRUE(log.writeTagged("the fub firmware file name is:", "fw_100%_1.27.fub"));
    time.time = {12, 31, 23, 59, 59, 999};
    // An empty text still writes a whole line ending in ','. 23:59:59.999 is 86,399,999 ms, so the
    // difference is 36,000,500 − 86,399,999 = −50,399,499.
    log.write("");
    EXPECT_EQ(test::readText(path()),
              "\r\n[ 3- 7  9:59:59.  0],[-35999000],first %s %d"
              "\r\n[ 3- 7  9:59:59.  0],same millisecond"
              "\r\n[ 3- 7 10: 0: 0.500],[-1500],[the fub firmware file name is:]fw_100%_1.27.fub"
              "\r\n[12-31 23:59:59.999],[-50399499],");
}

TEST_F(UpdaterLogTest, AppendsToWhatIsThereAndLosesLinesItCannotWrite) {
    // Makes the folders the log needs, so the older run's file can be written in place.
    ASSERT_TRUE(prepareLogFolders(path()));
    test::writeFile(path(), std::string("older run"));
    ASSERT_TRUE(prepareLogFolders(path())); // a file is there: nothing to do
    UpdaterLog log(time);
    log.write("before a path is set"); // lost, but its stamp is kept
    log.setPath(path());
    // The lost line left the same stamp, so this line has no difference part. Its own "\r\n" comes
    // first and follows the old text directly.
    log.write("appended");
    EXPECT_EQ(test::readText(path()), "older run\r\n[ 3- 7 10: 0: 0.500],appended");

    UpdaterLog lost(time);
    lost.setPath(temp.path() / "missing folder" / "PEMLALog.log");
    // write reports true even for a line that reaches no file, and it does not create the folder.
    EXPECT_TRUE(lost.write("nowhere to go"));
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "missing folder"));
}

// A link in the log's place is not followed (its target is not appended to) and a
// folder there is no silent end of logging: both are said.
TEST_F(UpdaterLogTest, ALinkOrAFolderInTheLogsPlaceIsRefusedAndSaid) {
    // Only the Log folder is made, so the test itself can put a link or a folder where the file
    // goes.
    std::filesystem::create_directories(path().parent_path());
    std::string reason;
#if !defined(_WIN32) // the C++ library makes no links on Windows (tests/platform/win32 makes them)
    const auto target = temp.path() / "someone-elses.txt";
    test::writeFile(target, std::string("theirs"));
    std::filesystem::create_symlink(target, path());
    EXPECT_FALSE(setUpUpdaterLog(log_, temp.path() / "Ulvaro" / "TIRA", &reason));
    EXPECT_NE(reason.find("link"), std::string::npos) << reason;
    // The refused log still takes a line: the link's target stays as it was, and writeProblem
    // names the log file.
    log_.write("a line");
    EXPECT_EQ(test::readText(target), "theirs");
    EXPECT_NE(log_.writeProblem().find("PEMLALog.log"), std::string::npos) << log_.writeProblem();

    std::filesystem::remove(path());
#endif
    // A folder with the log's name is refused at setup. A log whose path is set straight to that
    // folder records a problem on its first write.
    std::filesystem::create_directory(path());
    EXPECT_FALSE(setUpUpdaterLog(log_, temp.path() / "Ulvaro" / "TIRA", &reason));
    EXPECT_NE(reason.find("folder"), std::string::npos) << reason;
    UpdaterLog fresh(time);
    fresh.setPath(path());
    fresh.write("a line");
    EXPECT_FALSE(fresh.writeProblem().empty());
}

// Uses the real local time: month and day must be calendar values, and logStamp must fall within
// one day's milliseconds, 0 to 86,399,999.
TEST(SystemLocalTime, FieldsAreCalendarValues) {
    const LocalTime now = SystemLocalTime().now();
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_GE(now.day, 1);
    EXPECT_LE(now.day, 31);
    EXPECT_LT(logStamp(now), 86'400'000);
    EXPECT_GE(logStamp(now), 0);
}

// Records what the file holds whenever the lock changes hands.
class RecordingLock final : public platform::LogFileLock {
public:
    // Records the file's size when the lock is taken and keeps the path, so unlock can measure the
    // same file. It always grants the lock.
    bool lock(const std::filesystem::path& logPath) override {
        seen.push_back("lock " + logPath.filename().string() + " with " +
                       std::to_string(test::readText(logPath).size()));
        path = logPath;
        return true;
    }
    void unlock() override { seen.push_back("unlock with " + std::to_string(test::readText(path).size())); }
    std::vector<std::string> seen;
    std::filesystem::path path;
};

// The sizes show the lock held around each write. The first line, "\r\n[ 3- 7 10: 0:
// 0.500],[-36000500],a", is 36 bytes, because the kept stamp starts at 0. The second has the same
// stamp and so no difference part: 24 bytes, making 60.
TEST_F(UpdaterLogTest, EachLineIsWrittenUnderTheFileLock) {
    ASSERT_TRUE(prepareLogFolders(path()));
    RecordingLock lock;
    UpdaterLog log(time, &lock);
    log.setPath(path());
    log.write("a");
    log.write("b");
    EXPECT_THAT(lock.seen, ElementsAre("lock PEMLALog.log with 0", "unlock with 36", "lock PEMLALog.log with 36",
                                       "unlock with 60"));
}

} // namespace
} // namespace tira::updater
