#pragma once
// Whole-file reads and crash-safe whole-file writes for the profile and macro files.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tira {

// Outcome of a file operation: on failure, a message naming the path and the reason.
struct FileResult {
    bool ok = true;
    std::string message;

    static FileResult success() { return {}; }
    static FileResult failure(std::string text) { return {false, std::move(text)}; }
    explicit operator bool() const { return ok; }
};

// No file of ours comes near this; anything larger is refused rather than loaded.
inline constexpr std::size_t kMaxFileBytes = 64u * 1024u * 1024u;

// Reads the whole file; nullopt (with the reason in `error` when given) if it
// cannot be opened or read, or is larger than `maxBytes`.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path, std::string* error = nullptr,
                                                       std::size_t maxBytes = kMaxFileBytes);

// Writes `bytes` to a new temporary file in the target's folder, flushes it and
// renames it over `path`, so the target is either the old file or the whole new
// one. Missing folders along the way are created.
FileResult WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// "path: reason" for messages.
std::string DescribeFailure(const std::filesystem::path& path, const std::string& reason);

} // namespace tira
