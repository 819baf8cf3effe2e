#include "profiles/DataStream.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tira {

namespace {

template <typename T>
std::array<std::uint8_t, sizeof(T)> littleEndian(T value) {
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    std::array<std::uint8_t, sizeof(T)> out{};
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
    return out;
}

template <typename T>
T fromLittleEndian(const std::array<std::uint8_t, sizeof(T)>& in) {
    std::make_unsigned_t<T> bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bits = static_cast<std::make_unsigned_t<T>>(bits | (static_cast<std::make_unsigned_t<T>>(in[i]) << (8 * i)));
    }
    return static_cast<T>(bits);
}

template <typename T>
bool readLittleEndian(DataStream& stream, T& value) {
    std::array<std::uint8_t, sizeof(T)> raw{};
    if (!stream.readBytes(raw)) return false;
    value = fromLittleEndian<T>(raw);
    return true;
}

} // namespace

DataStream::DataStream() : capacity_(kInitialCapacity) { buffer_.reserve(capacity_); }

DataStream::DataStream(std::vector<std::uint8_t> bytes) : buffer_(std::move(bytes)), capacity_(buffer_.size()) {}

void DataStream::append(const std::uint8_t* data, std::size_t count) {
    if (count == 0) return;
    if (buffer_.size() + count > capacity_) {
        capacity_ += std::max(2 * count, kMinimumGrowth);
        buffer_.reserve(capacity_);
    }
    buffer_.insert(buffer_.end(), data, data + count);
}

void DataStream::writeU8(std::uint8_t value) { append(&value, 1); }
void DataStream::writeI16(std::int16_t value) {
    auto b = littleEndian(value);
    append(b.data(), b.size());
}
void DataStream::writeI32(std::int32_t value) {
    auto b = littleEndian(value);
    append(b.data(), b.size());
}
void DataStream::writeU32(std::uint32_t value) {
    auto b = littleEndian(value);
    append(b.data(), b.size());
}
void DataStream::writeBytes(std::span<const std::uint8_t> bytes) { append(bytes.data(), bytes.size()); }

void DataStream::writeString(std::u16string_view text) {
    writeI32(static_cast<std::int32_t>(text.size()));
    std::vector<std::uint8_t> units;
    units.reserve(text.size() * 2);
    for (char16_t unit : text) {
        units.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        units.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    append(units.data(), units.size());
}

bool DataStream::take(std::uint8_t* out, std::size_t count) {
    if (count > remaining()) {
        failed_ = true;
        return false;
    }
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
    if (count <= 0) {
        text.clear();
        return true;
    }
    const auto units = static_cast<std::size_t>(count);
    if (units > remaining() / 2) {
        failed_ = true;
        return false;
    }
    std::u16string result(units, u'\0');
    for (std::size_t i = 0; i < units; ++i) {
        const std::uint8_t low = buffer_[position_ + 2 * i];
        const std::uint8_t high = buffer_[position_ + 2 * i + 1];
        result[i] = static_cast<char16_t>(low | (high << 8));
    }
    position_ += 2 * units;
    text = std::move(result);
    return true;
}

} // namespace tira
