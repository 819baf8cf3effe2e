/*
 * Writes integers and UTF-16 strings into a little-endian byte buffer and reads them back. Every
 * write goes through append, which keeps its own capacity_ and grows it by the header's rule.
 * Every read goes through take or readString, which move position_ forward only on success and set
 * failed_ otherwise. The default constructor gives a stream for writing, and the vector
 * constructor gives one for reading; position_ starts at zero in both.
 */
#include "io/DataStream.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "io/ByteOrder.h"

namespace tira::io {

namespace {

template <typename T>
bool readLittleEndian(DataStream& stream, T& value) {
    // raw is sized to T, so readBytes asks for exactly 2 or 4 bytes; a short stream fails in take
    // before value is touched.
    std::array<std::uint8_t, sizeof(T)> raw{};
    if (!stream.readBytes(raw)) return false;
    if constexpr (sizeof(T) == 2) {
        value = static_cast<T>(get16(raw, 0));
    } else {
        value = static_cast<T>(get32(raw, 0));
    }
    return true;
}

} // namespace

DataStream::DataStream() : capacity_(kInitialCapacity) { buffer_.reserve(capacity_); }

DataStream::DataStream(std::vector<std::uint8_t> bytes) : buffer_(std::move(bytes)), capacity_(buffer_.size()) {}

void DataStream::append(const std::uint8_t* data, std::size_t count) {
    if (count == 0) return;
    if (buffer_.size() + count > capacity_) {
        // Example: with capacity 1024, size 1000 and 100 bytes to append, the capacity grows by
        // max(200, 1024) = 1024 to 2048. capacity() reports capacity_, not what the vector itself
        // allocated.
        capacity_ += std::max(2 * count, kMinimumGrowth);
        buffer_.reserve(capacity_);
    }
    buffer_.insert(buffer_.end(), data, data + count);
}

void DataStream::writeU8(std::uint8_t value) { append(&value, 1); }
void DataStream::writeI16(std::int16_t value) {
    std::array<std::uint8_t, 2> b{};
    put16(b, 0, static_cast<std::uint16_t>(value));
    append(b.data(), b.size());
}
void DataStream::writeI32(std::int32_t value) { writeU32(static_cast<std::uint32_t>(value)); }
void DataStream::writeU32(std::uint32_t value) {
    std::array<std::uint8_t, 4> b{};
    put32(b, 0, value);
    append(b.data(), b.size());
}
void DataStream::writeBytes(std::span<const std::uint8_t> bytes) { append(bytes.data(), bytes.size()); }

void DataStream::writeString(std::u16string_view text) {
    writeI32(static_cast<std::int32_t>(text.size()));
    std::vector<std::uint8_t> units(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) put16(units, 2 * i, text[i]);
    append(units.data(), units.size());
}

bool DataStream::take(std::uint8_t* out, std::size_t count) {
    // Nothing is copied and position_ stays put on failure, so a caller can make several reads and
    // check failed() once at the end.
    if (count > remaining()) {
        failed_ = true;
        return false;
    }
    // The copy is skipped for a count of zero, since an empty span may hand in a null pointer.
    if (count != 0) std::memcpy(out, buffer_.data() + position_, count);
    position_ += count;
    return true;
}

bool DataStream::readBytes(std::span<std::uint8_t> out) { return take(out.data(), out.size()); }
bool DataStream::readU8(std::uint8_t& value) { return take(&value, 1); }
bool DataStream::readI16(std::int16_t& value) { return readLittleEndian(*this, value); }
bool DataStream::readI32(std::int32_t& value) { return readLittleEndian(*this, value); }
bool DataStream::readU32(std::uint32_t& value) { return readLittleEndian(*this, value); }

bool DataStream::readString(std::u16string& text) {
    std::int32_t count = 0;
    if (!readI32(count)) return false;
    // A negative count reads as the empty string, but the four bytes of the count stay consumed.
    if (count <= 0) {
        text.clear();
        return true;
    }
    const auto units = static_cast<std::size_t>(count);
    // Dividing what is left, rather than multiplying units, keeps the test from overflowing for a
    // huge count. Example: with 7 bytes left, at most 3 units fit.
    if (units > remaining() / 2) {
        failed_ = true;
        return false;
    }
    std::u16string result(units, u'\0');
    const std::span<const std::uint8_t> stored(buffer_.data() + position_, 2 * units);
    // Each unit is decoded low byte first, matching writeString.
    for (std::size_t i = 0; i < units; ++i) result[i] = static_cast<char16_t>(get16(stored, 2 * i));
    position_ += 2 * units;
    text = std::move(result);
    return true;
}

} // namespace tira::io
