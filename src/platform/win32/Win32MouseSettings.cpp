#include "platform/win32/Win32MouseSettings.h"

#include <windows.h>

#include <cstdint>

namespace tira::platform {

namespace {
// Saved to the user profile; kSaveAndBroadcast also tells every top-level window.
constexpr UINT kSave = SPIF_UPDATEINIFILE;
constexpr UINT kSaveAndBroadcast = SPIF_UPDATEINIFILE | SPIF_SENDCHANGE;

bool set(UINT action, UINT value, void* data, UINT flags) {
    return ::SystemParametersInfoW(action, value, data, flags) != 0;
}
} // namespace

bool Win32MouseSettings::setDoubleClickTime(std::int32_t milliseconds) {
    if (milliseconds < 0) return false;
    return set(SPI_SETDOUBLECLICKTIME, static_cast<UINT>(milliseconds), nullptr, kSave);
}

bool Win32MouseSettings::setMouseSpeed(std::int32_t speed) {
    if (speed < 1 || speed > 20) return false;
    // The speed travels in the pointer argument itself, not behind it.
    return set(SPI_SETMOUSESPEED, 0, reinterpret_cast<void*>(static_cast<std::intptr_t>(speed)), kSaveAndBroadcast);
}

bool Win32MouseSettings::setWheelScrollLines(std::int32_t lines) {
    if (lines < 0 && lines != kWheelScrollPage) return false;
    const UINT value = lines == kWheelScrollPage ? WHEEL_PAGESCROLL : static_cast<UINT>(lines);
    return set(SPI_SETWHEELSCROLLLINES, value, nullptr, kSaveAndBroadcast);
}

bool Win32MouseSettings::setMouseAcceleration(const MouseAcceleration& value) {
    int values[3] = {value.threshold1, value.threshold2, value.acceleration};
    return set(SPI_SETMOUSE, 0, values, kSave);
}

} // namespace tira::platform
