/*
 * Builds firmware files whose header fields default to the truth about their payloads, writes them
 * with a config.ini into a package folder, and reads back files and the messages of the updater
 * log. It also supplies fixed and clock-driven local times and a view that keeps every request.
 * buildFub fills a FirmwareFileHeader from FubContents and hands it, with both payloads, to
 * writeFirmwareFile, and writePackage stores the result under the name config.ini gives.
 * RecordingView keeps all its records under one mutex, and its two callbacks let a test act in the
 * middle of the flow.
 */
#pragma once
// Shared pieces of the updater tests: crafted firmware files and packages, a
// log reader, local-time sources and a view that records what it is asked.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "updater/FirmwareFile.h"
#include "updater/UpdaterLog.h"
#include "updater/UpdaterView.h"

namespace tira::updater::test {

// A firmware file, with header fields that may be made to lie.
struct FubContents {
    // Only the value kShortHeaderSize gives the short header; any other value here gives the long
    // one.
    std::uint16_t headerSize = 68;
    std::vector<std::uint8_t> first;
    std::vector<std::uint8_t> second;
    std::string firstTag = "F103";
    std::string secondTag = "L100";
    std::uint16_t version = 127;
    std::uint16_t vendorId = 0x22D4;
    std::uint16_t productId = 0x130C;
    // When left empty, each of these four takes the real length or byte sum of its payload. When
    // set, the value is written even if it does not match.
    std::optional<std::uint32_t> firstLength; // header fields; by default the truth
    std::optional<std::uint32_t> secondLength;
    std::optional<std::uint32_t> firstSum;
    std::optional<std::uint32_t> secondSum;
};

// Adds the bytes into 32 bits, wrapping past 2^32 − 1. {1, 2, 255} gives 258, and an empty vector
// gives 0.
inline std::uint32_t byteSum(const std::vector<std::uint8_t>& bytes) {
    std::uint32_t sum = 0;
    for (std::uint8_t b : bytes) sum += b;
    return sum;
}

// Makes a repeatable pattern of count bytes from seed: byte i is seed + 7i + i/251, cut to 8 bits.
// Seed 0 gives 0, 7, 14, …, and i = 40 gives 280, kept as 24. The i/251 term shifts the pattern by
// one every 251 bytes.
inline std::vector<std::uint8_t> Bytes(std::size_t count, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7 + i / 251);
    return bytes;
}

// The file, written by the firmware file writer with the header's fields as given.
inline std::vector<std::uint8_t> buildFub(const FubContents& fub) {
    FirmwareFileHeader header;
    header.headerSize = fub.headerSize == kShortHeaderSize ? kShortHeaderSize : kLongHeaderSize;
    header.firstLength = fub.firstLength.value_or(static_cast<std::uint32_t>(fub.first.size()));
    header.firstSum = fub.firstSum.value_or(byteSum(fub.first));
    header.firstTag = fub.firstTag;
    header.secondLength = fub.secondLength.value_or(static_cast<std::uint32_t>(fub.second.size()));
    header.secondSum = fub.secondSum.value_or(byteSum(fub.second));
    header.secondTag = fub.secondTag;
    header.vendorId = fub.vendorId;
    header.productId = fub.productId;
    header.firmwareVersion = fub.version;
    header.keptField2 = 0xA1B2C3D4;
    return writeFirmwareFile(header, fub.first, fub.second);
}

// Replaces any earlier contents; binary mode keeps "\r\n" exactly as given on every platform.
inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

inline void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// config.ini and the firmware file it names, in `folder`.
inline void writePackage(const std::filesystem::path& folder, const std::vector<std::uint8_t>& fub,
                         const std::string& version = "1.27", const std::string& name = "TIRA_FW_1.27.fub") {
    // Lines end in "\r\n". Name is also the file name the firmware bytes are written under, so the
    // two always agree.
    writeFile(folder / "config.ini", "[Firmware]\r\nVersion=" + version + "\r\nName=" + name + "\r\n");
    writeFile(folder / name, fub);
}

// Returns the whole file as bytes, with line ends untouched. A file that cannot be opened reads as
// an empty string.
inline std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The messages of a log file: each line without its time and difference parts
// (a tagged line keeps its "[tag]").
inline std::vector<std::string> logMessages(const std::filesystem::path& path) {
    const std::string text = readText(path);
    std::vector<std::string> messages;
    std::size_t at = 0;
    // Each line begins with "\r\n[", so anything before the first one, such as an older run's
    // text, yields no message.
    while ((at = text.find("\r\n[", at)) != std::string::npos) {
        // Searching from at + 2 skips the break just found; the last line runs to the end of the
        // text.
        std::size_t end = text.find("\r\n[", at + 2);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at + 2, end - at - 2);
        // The first "]," closes the time stamp. For example, "[ 3- 7 10: 0:
        // 0.500],[-1500],[tag]text" becomes "[-1500],[tag]text".
        line.erase(0, line.find("],") + 2); // the time
        // A difference part starts with '[' followed by '-' or a digit, unlike a tag such as
        // "[tag]". So "[-1500],[tag]text" becomes "[tag]text", and a tagged line without a
        // difference stays whole.
        if (line.size() > 1 && line[0] == '[' && (line[1] == '-' || (line[1] >= '0' && line[1] <= '9'))) {
            const std::size_t close = line.find("],");
            if (close != std::string::npos) line.erase(0, close + 2); // the difference
        }
        messages.push_back(line);
        at = end;
    }
    return messages;
}

class FixedTime final : public LocalTimeSource {
public:
    // The stamp the log tests expect when they set nothing, printed as "[ 3- 7 10: 0: 0.500]".
    // Tests change it between writes.
    LocalTime time{3, 7, 10, 0, 0, 500};
    LocalTime now() const override { return time; }
};

// Local time that runs with a (virtual) clock, from 12:00 on 1 June.
class ClockTime final : public LocalTimeSource {
public:
    explicit ClockTime(const platform::Clock& clock) : clock_(clock) {}
    LocalTime now() const override {
        // Taking the clock modulo twelve hours keeps the hour between 12 and 23 of the same day.
        // 3,723,456 ms gives 13:02:03.456, and a full twelve hours wraps back to 12:00:00.000.
        const std::uint64_t ms = clock_.nowMs() % (12ull * 3600 * 1000);
        return {6,
                1,
                12 + static_cast<int>(ms / 3600000),
                static_cast<int>(ms / 60000 % 60),
                static_cast<int>(ms / 1000 % 60),
                static_cast<int>(ms % 1000)};
    }

private:
    // Held by reference, so the clock must outlive this source.
    const platform::Clock& clock_;
};

// Records every request of the flow, in order.
class RecordingView final : public UpdaterView {
public:
    void showScreen(UpdaterScreen screen) override {
        // Every recording member locks the same mutex, so screens and events are appended together
        // and stay in step.
        std::lock_guard guard(mutex_);
        screens.push_back(screen);
        events.push_back(std::string("screen ") + screenTitle(screen));
    }
    void setMouseVersionText(const std::string& text) override {
        std::lock_guard guard(mutex_);
        mouseVersion = text;
        events.push_back("1008 " + text);
    }
    void setPackageVersionText(const std::string& text) override {
        std::lock_guard guard(mutex_);
        packageVersion = text;
        events.push_back("1009 " + text);
    }
    void setProgress(int value) override {
        {
            std::lock_guard guard(mutex_);
            progress.push_back(value);
        }
        // Called after the lock is released, so the callback may itself call back into the view.
        if (onProgress) onProgress(value);
    }
    void showMessage(const std::string& caption, const std::string& text) override {
        std::lock_guard guard(mutex_);
        messages.push_back(caption + ": " + text);
        // Unlike onProgress, this callback runs while mutex_ is held, so it must not call any
        // member that locks it.
        if (onMessage) onMessage();
    }

    // Clears the records but keeps onMessage and onProgress.
    void reset() {
        std::lock_guard guard(mutex_);
        screens.clear();
        events.clear();
        progress.clear();
        messages.clear();
        mouseVersion.clear();
        packageVersion.clear();
    }

    // The latest screen asked for, or nothing if none has been asked for.
    std::optional<UpdaterScreen> last() const { return screens.empty() ? std::nullopt : std::optional(screens.back()); }

    std::vector<UpdaterScreen> screens;
    std::vector<std::string> events;
    std::vector<int> progress;
    std::vector<std::string> messages;
    std::string mouseVersion;
    std::string packageVersion;
    std::function<void()> onMessage; // what the user does while the box is up
    std::function<void(int)> onProgress;

private:
    std::mutex mutex_;
};

} // namespace tira::updater::test
