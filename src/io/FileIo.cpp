#include "io/FileIo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <system_error>

namespace tira {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

std::string errnoText(int code) { return std::strerror(code); }

std::string randomSuffix() {
    std::random_device device;
    std::uniform_int_distribution<unsigned> digit(0, 15);
    std::string suffix;
    for (int i = 0; i < 8; ++i) suffix += "0123456789abcdef"[digit(device)];
    return suffix;
}

} // namespace

std::string DescribeFailure(const std::filesystem::path& path, const std::string& reason) {
    return path.string() + ": " + reason;
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path, std::string* error,
                                                       std::size_t maxBytes) {
    auto fail = [&](const std::string& reason) -> std::optional<std::vector<std::uint8_t>> {
        if (error != nullptr) *error = DescribeFailure(path, reason);
        return std::nullopt;
    };
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return fail("is a folder, not a file");
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) return fail(errnoText(errno));
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[16384];
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
        if (bytes.size() + got > maxBytes) return fail("file is larger than " + std::to_string(maxBytes) + " bytes");
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (got < sizeof chunk) break;
    }
    if (std::ferror(file.get()) != 0) return fail("read error");
    return bytes;
}

FileResult WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::error_code ec;
    const std::filesystem::path folder = path.parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        if (ec) return FileResult::failure(DescribeFailure(folder, "cannot create folder: " + ec.message()));
    }
    if (std::filesystem::is_directory(path, ec)) {
        return FileResult::failure(DescribeFailure(path, "a folder stands where the file should be"));
    }

    std::filesystem::path temp;
    FilePtr file;
    for (int attempt = 0; attempt < 16 && !file; ++attempt) {
        temp = path;
        temp += ".tmp-" + randomSuffix();
        errno = 0;
        file.reset(std::fopen(temp.c_str(), "wbx")); // x: never reuse a file that exists
        if (!file && errno != EEXIST) break;
    }
    if (!file) return FileResult::failure(DescribeFailure(path, "cannot create temporary file: " + errnoText(errno)));

    bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    int savedErrno = errno;
    written = std::fflush(file.get()) == 0 && written;
    if (!written) savedErrno = errno;
    const bool closed = std::fclose(file.release()) == 0;
    if (!written || !closed) {
        std::filesystem::remove(temp, ec);
        return FileResult::failure(DescribeFailure(path, "write failed: " + errnoText(written ? errno : savedErrno)));
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return FileResult::failure(DescribeFailure(path, "cannot replace file: " + ec.message()));
    }
    return FileResult::success();
}

} // namespace tira
