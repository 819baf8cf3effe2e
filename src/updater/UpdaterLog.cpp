/*
 * Builds the updater's log lines and appends them to the log file. SystemLocalTime supplies the
 * time parts, logStamp turns them into milliseconds of the day, and formatLogLine lays them out.
 * UpdaterLog::append joins these under its mutex and the optional file lock, and keeps the last
 * line's stamp so that the next line can carry the gap between them. prepareLogFolders and
 * setUpUpdaterLog set the path and make its folders before the first line is written.
 */
#include "updater/UpdaterLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "io/DataFolder.h"
#include "io/FileIo.h"
#include "io/TextCodec.h"

namespace tira::updater {

LocalTime SystemLocalTime::now() const {
    using namespace std::chrono;
    const auto nowPoint = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(nowPoint);
    // Before the epoch the remainder is negative; the millisecond line below adds 1000, so -1500
    // ms gives 500.
    const auto millis = duration_cast<milliseconds>(nowPoint.time_since_epoch()).count() % 1000;
    // std::localtime hands out one shared buffer; no other thread may use it meanwhile.
    static std::mutex localtimeMutex;
    std::lock_guard guard(localtimeMutex);
    const std::tm* local = std::localtime(&seconds);
    LocalTime time;
    if (local == nullptr) return time;
    time.month = local->tm_mon + 1;
    time.day = local->tm_mday;
    time.hour = local->tm_hour;
    time.minute = local->tm_min;
    // tm_sec may be 60 on a leap second; it is written as 59.
    time.second = local->tm_sec < 60 ? local->tm_sec : 59; // a leap second still fits the day's stamps
    time.millisecond = static_cast<int>(millis < 0 ? millis + 1000 : millis);
    return time;
}

std::int32_t logStamp(const LocalTime& time) {
    // For example, 13:05:07.250 gives ((13 × 60 + 5) × 60 + 7) × 1000 + 250 = 47107250. A whole
    // day stays below 86400000, well within int32.
    return ((time.hour * 60 + time.minute) * 60 + time.second) * 1000 + time.millisecond;
}

std::string formatLogLine(const LocalTime& time, std::int32_t difference, std::string_view tag, std::string_view text) {
    char head[96];
    int used = std::snprintf(head, sizeof head, "\r\n[%2d-%2d %2d:%2d:%2d.%3d],", time.month, time.day, time.hour,
                             time.minute, time.second, time.millisecond);
    // The gap is added only when it is non-zero and the first part fit in head, so the offset
    // passed to the second snprintf stays inside the buffer.
    if (difference != 0 && used > 0 && static_cast<std::size_t>(used) < sizeof head) {
        used += std::snprintf(head + used, sizeof head - static_cast<std::size_t>(used), "[%d],", difference);
    }
    std::string line(head);
    if (!tag.empty()) {
        line += '[';
        line += tag;
        line += ']';
    }
    line += text;
    return line;
}

void UpdaterLog::setPath(std::filesystem::path path) {
    std::lock_guard guard(mutex_);
    path_ = std::move(path);
}

std::filesystem::path UpdaterLog::path() const {
    std::lock_guard guard(mutex_);
    return path_;
}

bool UpdaterLog::write(std::string_view text) {
    append({}, text);
    return true;
}

bool UpdaterLog::writeTagged(std::string_view tag, std::string_view text) {
    append(tag, text);
    return true;
}

void UpdaterLog::append(std::string_view tag, std::string_view text) {
    std::lock_guard guard(mutex_);
    // The file lock is taken only with a lock object and a path, and it is released below only if
    // it was taken.
    const bool locked = fileLock_ != nullptr && !path_.empty() && fileLock_->lock(path_);
    const LocalTime now = time_.now();
    const std::int32_t stamp = logStamp(now);
    // Names come from files (config.ini): a control character in one must not act on
    // the terminal of whoever reads the log.
    const std::string line = formatLogLine(now, keptStamp_ - stamp, io::printable(tag), io::printable(text));
    keptStamp_ = stamp;
    if (!path_.empty()) {
        const io::FileResult written =
            io::appendToFile(path_, {reinterpret_cast<const std::uint8_t*>(line.data()), line.size()});
        // Only the first lost line's reason is kept; later failures leave it unchanged.
        if (!written && writeProblem_.empty()) writeProblem_ = written.message;
    }
    if (locked) fileLock_->unlock();
}

std::string UpdaterLog::writeProblem() const {
    std::lock_guard guard(mutex_);
    return writeProblem_;
}

bool prepareLogFolders(const std::filesystem::path& logPath, std::string* reason) {
    auto fail = [&](const std::filesystem::path& where, const std::string& why) {
        if (reason != nullptr) *reason = io::describeFailure(where, why);
        return false;
    };
    std::error_code error;
    // symlink_status does not follow a link, so a link in the log's place is caught below. A
    // lookup error leaves the status as not found, and the code goes on to create the folders.
    const std::filesystem::file_status status = std::filesystem::symlink_status(logPath, error);
    if (std::filesystem::is_regular_file(status)) return true;
    if (std::filesystem::is_symlink(status))
        return fail(logPath, "a link stands in the log's place; it is not followed");
    if (std::filesystem::is_directory(status)) return fail(logPath, "a folder stands in the log's place");
    if (std::filesystem::exists(status)) return fail(logPath, "not a regular file (a FIFO, a device or a socket)");
    const std::filesystem::path folder = logPath.parent_path();
    // A bare file name has no folder to create.
    if (folder.empty()) return true;
    std::filesystem::create_directories(folder, error);
    if (error) return fail(folder, "cannot create the folder: " + error.message());
    if (!std::filesystem::is_directory(folder, error)) return fail(folder, "not a folder");
    return true;
}

bool setUpUpdaterLog(UpdaterLog& log, const std::filesystem::path& dataFolder, std::string* reason) {
    // The path is set even when the folders then fail, so append still tries each line and records
    // the reason in writeProblem.
    const std::filesystem::path path = io::updaterLogPath(dataFolder);
    log.setPath(path);
    return prepareLogFolders(path, reason);
}

} // namespace tira::updater
