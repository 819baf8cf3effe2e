#pragma once
// Whole-file reads and crash-safe whole-file writes: the profile and macro files, the
// virtual mouse's state, the updater's config.ini and firmware file and its log all
// go through these.
//
// Reading never waits on a file: it is opened without blocking and refused unless it
// is a regular file (a FIFO or a device in a file's place would otherwise hold the
// program up for good). Links are followed.
//
// Writing is atomic and durable: the bytes go to a temporary file beside the target
// ("NAME.tmp-" and eight hexadecimal digits, cut to fit the file-name limit), which is
// synced to the disk and renamed over the target, and the folder is synced after the
// rename; so after a crash or a power loss the target is the old file or the whole
// new one. A link in the target's place is written through to the file it names; the
// existing file's mode is kept; temporary files of the same target left behind by a
// killed save are removed once they are older than kStaleTemporaryAge.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "io/FileProblem.h"

namespace tira::platform {
struct FileOutcome;
}

namespace tira::io {

// Outcome of a file operation: on failure, a message naming the path and the reason,
// and the same in pieces where the operation knows them.
struct FileResult {
    bool ok = true;
    std::string message;
    FileProblem problem;

    static FileResult success() { return {}; }
    static FileResult failure(std::string text, FileProblem pieces = {}) {
        return {false, std::move(text), std::move(pieces)};
    }
    explicit operator bool() const { return ok; }
};

// No file of ours comes near this; anything larger is refused rather than loaded.
inline constexpr std::size_t kMaxFileBytes = 64u * 1024u * 1024u;
// The longest file name, in bytes, the usual file systems take.
inline constexpr std::size_t kMaxFileNameBytes = 255;
// A save takes milliseconds; a temporary file this old belongs to a save that was killed.
inline constexpr std::chrono::seconds kStaleTemporaryAge{60};

// Reads the whole file; nullopt (with the reason in `error` when given) if it cannot
// be opened or read, is not a regular file, or is larger than `maxBytes`. `missing`,
// when given, tells a file that is not there from one that failed.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path, std::string* error = nullptr,
                                                       std::size_t maxBytes = kMaxFileBytes, bool* missing = nullptr);
// The same, with a failure in `failed`: its message as `error` above, and its pieces.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path, FileResult& failed,
                                                       std::size_t maxBytes = kMaxFileBytes, bool* missing = nullptr);
// The file's first `maxBytes` bytes (all of a shorter one), read the same way.
std::optional<std::vector<std::uint8_t>> readFileStart(const std::filesystem::path& path, std::size_t maxBytes,
                                                       std::string* error = nullptr);

// Replaces the file at `path` with `bytes` as described above. Missing folders along
// the way are created.
FileResult writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Appends `bytes` to a regular file, creating it; a link or a FIFO in its place is
// refused, never followed or waited on.
FileResult appendToFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Moves a file that could not be used out of the way before anything is written in its
// place: to the first free name of "NAME.damaged", "NAME.damaged-2", ... beside it. A
// link is moved itself, never what it names; whatever stands there (a folder, a FIFO)
// is moved as it is. Nothing at `path` is nothing to keep. On failure (a place that
// cannot even be looked at too) the message says that the file is not overwritten, and
// the caller must not write there. `aside`, when given, gets the name the file went to
// (left as it is when nothing was moved).
FileResult keepFileAside(const std::filesystem::path& path, std::filesystem::path* aside = nullptr);

// "path: reason" for messages.
std::string describeFailure(const std::filesystem::path& path, const std::string& reason);
// The pieces of a failed file primitive on `path`: what the outcome's status says, else
// `whenFailed` with the system's error. `limit` is the size a TooLarge read was held to.
FileProblem problemOf(const platform::FileOutcome& outcome, const std::filesystem::path& path,
                      FileProblemKind whenFailed, std::uint64_t limit = 0);

// A path from UTF-8 text, and a path as UTF-8 text. std::filesystem::path takes and
// gives plain strings in the system's code page on Windows, where a name outside it
// would be garbled or refused; these keep every character (UTF-16 underneath there,
// the bytes as they are on Linux). Names made from the model's text and paths the
// user typed go through them.
std::filesystem::path pathFromUtf8(std::string_view text);
std::string pathToUtf8(const std::filesystem::path& path);

} // namespace tira::io
