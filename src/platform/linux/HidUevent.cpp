/*
 * Parses the HID_ID line out of a sysfs uevent text. hidIdFromUevent walks the text line by line
 * and hands the value after the key to parseHidId, which splits it at colons and has parseHexField
 * check each of the three fields.
 */
#include "platform/linux/HidUevent.h"

#include <array>
#include <charconv>
#include <cstddef>

namespace tira::platform {

namespace {

// Eight hex digits always fit the 32-bit accumulator, so a zero-padded field such as 000022D4
// parses, and the 16-bit limit is checked afterwards.
constexpr std::size_t kMaxDigits = 8;

std::optional<std::uint16_t> parseHexField(std::string_view field) {
    if (field.empty() || field.size() > kMaxDigits) return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value, 16);
    // The whole field must be digits: "12G" stops early and fails, and "10000" parses to 0x10000
    // but is too wide for 16 bits.
    if (ec != std::errc() || end != field.data() + field.size() || value > 0xFFFFu) return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

} // namespace

std::optional<HidId> parseHidId(std::string_view value) {
    std::array<std::uint16_t, 3> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t colon = value.find(':');
        const bool last = i + 1 == fields.size();
        // Only the third field may lack a colon after it: "3:22D4" fails at the second field, and
        // "1:2:3:4" fails at the third.
        if (last != (colon == std::string_view::npos)) return std::nullopt;
        const auto field = parseHexField(value.substr(0, colon));
        if (!field) return std::nullopt;
        fields[i] = *field;
        if (!last) value.remove_prefix(colon + 1);
    }
    return HidId{fields[0], fields[1], fields[2]};
}

std::optional<HidId> hidIdFromUevent(std::string_view uevent) {
    constexpr std::string_view kKey = "HID_ID=";
    while (!uevent.empty()) {
        const std::size_t newline = uevent.find('\n');
        const std::string_view line = uevent.substr(0, newline);
        // The first HID_ID line decides, so an invalid value there gives none even if a later line
        // would parse.
        if (line.starts_with(kKey)) return parseHidId(line.substr(kKey.size()));
        // A final line without a newline is still checked before the loop ends.
        if (newline == std::string_view::npos) break;
        uevent.remove_prefix(newline + 1);
    }
    return std::nullopt;
}

} // namespace tira::platform
