#pragma once
// The growable little-endian byte buffer that profile and macro files pass through.
//
// Writing starts with room for 1024 bytes; an append that does not fit grows the
// room by twice its own size, but by at least 1024 bytes. Reading walks a position
// forward over bytes loaded whole; every read is bounded by the bytes present and
// a read that would run past the end fails, consumes nothing and marks the stream.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tira::io {

class DataStream {
public:
    static constexpr std::size_t kInitialCapacity = 1024;
    static constexpr std::size_t kMinimumGrowth = 1024;

    DataStream();                                         // an empty stream for writing
    explicit DataStream(std::vector<std::uint8_t> bytes); // a loaded stream for reading

    void writeU8(std::uint8_t value);
    void writeI16(std::int16_t value);
    void writeI32(std::int32_t value);
    void writeU32(std::uint32_t value);
    void writeBytes(std::span<const std::uint8_t> bytes);
    // An i32 count of UTF-16 code units, then the units, low byte first; no terminator.
    void writeString(std::u16string_view text);

    [[nodiscard]] bool readU8(std::uint8_t& value);
    [[nodiscard]] bool readI16(std::int16_t& value);
    [[nodiscard]] bool readI32(std::int32_t& value);
    [[nodiscard]] bool readU32(std::uint32_t& value);
    [[nodiscard]] bool readBytes(std::span<std::uint8_t> out);
    // A count of 0 or less is the empty string; a count beyond the bytes left fails.
    [[nodiscard]] bool readString(std::u16string& text);

    const std::vector<std::uint8_t>& bytes() const { return buffer_; }
    std::size_t size() const { return buffer_.size(); }
    std::size_t capacity() const { return capacity_; }
    std::size_t position() const { return position_; }
    std::size_t remaining() const { return buffer_.size() - position_; }
    // True once any read ran past the end of the data.
    bool failed() const { return failed_; }

private:
    void append(const std::uint8_t* data, std::size_t count);
    bool take(std::uint8_t* out, std::size_t count);

    std::vector<std::uint8_t> buffer_;
    std::size_t capacity_ = 0;
    std::size_t position_ = 0;
    bool failed_ = false;
};

} // namespace tira::io
