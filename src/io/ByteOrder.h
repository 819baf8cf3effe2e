#pragma once
// Little-endian numbers inside byte spans. Every format of ours stores its numbers
// low byte first: the files, the settings image, the reports, the firmware file.
// Readers and writers go through these instead of shifting bytes by hand. The
// caller has checked that the bytes are there; `at` is the first byte's offset.

#include <cstddef>
#include <cstdint>
#include <span>

namespace tira::io {

constexpr std::uint16_t get16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Three bytes, as the settings image stores a macro event's delay.
constexpr std::uint32_t get24(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16;
}

constexpr std::uint32_t get32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return get24(bytes, at) | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

constexpr void put16(std::span<std::uint8_t> bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// The low three bytes of `value`; the fourth is dropped.
constexpr void put24(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
    bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
    bytes[at + 2] = static_cast<std::uint8_t>((value >> 16) & 0xFF);
}

constexpr void put32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
    put24(bytes, at, value);
    bytes[at + 3] = static_cast<std::uint8_t>(value >> 24);
}

} // namespace tira::io
