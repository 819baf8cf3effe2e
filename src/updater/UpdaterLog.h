#pragma once
// UpdaterLog: the updater's log. One time-stamped line per call, appended to
// <data folder>/Log/PEMLALog.log. It is the only record of what happened during
// an update, so every step that can fail and every bootloader status goes here.
//
// Line layout, nothing between the parts:
//   "\r\n"                                   the break comes before the line
//   "[%2d-%2d %2d:%2d:%2d.%3d],"              month, day, hour, minute, second, ms
//   "[%d],"                                  kept stamp minus this line's stamp; left
//                                            out when zero
//   "[tag]"                                  only for a tagged line
//   text                                     written as it is, never as a format; control
//                                            characters escaped as \xNN (io::printable)
// A stamp is the time of day in milliseconds. Existing content is never truncated.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/LogFileLock.h"

namespace tira::updater {

struct LocalTime {
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// Seam: the local time of day for the stamps.
class LocalTimeSource {
public:
    virtual ~LocalTimeSource() = default;
    virtual LocalTime now() const = 0;
};

class SystemLocalTime final : public LocalTimeSource {
public:
    LocalTime now() const override;
};

// ((hour * 60 + minute) * 60 + second) * 1000 + millisecond.
std::int32_t logStamp(const LocalTime& time);

// One line as it goes into the file, with its leading line break.
std::string formatLogLine(const LocalTime& time, std::int32_t difference, std::string_view tag, std::string_view text);

class UpdaterLog {
public:
    // `fileLock` may be null (tests, or a platform without one).
    explicit UpdaterLog(const LocalTimeSource& time, platform::LogFileLock* fileLock = nullptr)
        : time_(time), fileLock_(fileLock) {}
    UpdaterLog(const UpdaterLog&) = delete;
    UpdaterLog& operator=(const UpdaterLog&) = delete;

    // Lines written before a path is set are lost.
    void setPath(std::filesystem::path path);
    std::filesystem::path path() const;

    // A line without a tag. Always reports success: a log that cannot be written
    // must never stop an update (writeProblem() says why lines were lost).
    bool write(std::string_view text);
    // A line with "[tag]" before the text.
    bool writeTagged(std::string_view tag, std::string_view text);

    // Why the first line that could not be written was lost ("PATH: reason"); empty
    // while every line went in. The file is never reached through a link in its
    // place, and a FIFO or a folder there is refused, so these count as lost lines.
    std::string writeProblem() const;

private:
    void append(std::string_view tag, std::string_view text);

    const LocalTimeSource& time_;
    platform::LogFileLock* fileLock_;
    mutable std::mutex mutex_;
    std::filesystem::path path_;
    std::int32_t keptStamp_ = 0;
    std::string writeProblem_;
};

// Creates the folders of `logPath` when nothing is there yet; the file itself comes
// with the first line. False, with the reason in `reason` when given, when a folder
// could not be created or something other than a regular file stands at `logPath`.
bool prepareLogFolders(const std::filesystem::path& logPath, std::string* reason = nullptr);

// The window's set-up: the log goes to <data folder>/Log/PEMLALog.log, its folders
// made first. False (and why) when the log cannot be written there: lines are then
// lost, the update is not.
bool setUpUpdaterLog(UpdaterLog& log, const std::filesystem::path& dataFolder, std::string* reason = nullptr);

} // namespace tira::updater
