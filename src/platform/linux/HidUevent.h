#pragma once
// The identity of a HID device as the kernel states it in sysfs: the HID_ID line of
// the device's uevent file, "HID_ID=0003:000022D4:0000130C" (bus, vendor, product,
// each in hexadecimal).

#include <cstdint>
#include <optional>
#include <string_view>

namespace tira::platform {

struct HidId {
    std::uint16_t bus = 0;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;

    friend bool operator==(const HidId&, const HidId&) = default;
};

// "0003:000022D4:0000130C" → {3, 0x22D4, 0x130C}. Each field is 1-8 hex digits whose
// value fits 16 bits; anything else is not an id.
std::optional<HidId> parseHidId(std::string_view value);

// The HID_ID of a uevent file's text (KEY=VALUE lines); none when it lacks a valid one.
std::optional<HidId> hidIdFromUevent(std::string_view uevent);

} // namespace tira::platform
