#pragma once
// Seam: the desktop's system-wide mouse settings. Windows sets them with
// SystemParametersInfoW; other desktops use their own settings store; tests record.

#include <array>
#include <cstdint>

namespace tira::platform {

// Thresholds and acceleration, as the desktop's "mouse" setting takes them.
struct MouseAcceleration {
    std::int32_t threshold1 = 0;
    std::int32_t threshold2 = 0;
    std::int32_t acceleration = 0;
    friend bool operator==(const MouseAcceleration&, const MouseAcceleration&) = default;
};

// Wheel lines value that means "scroll one page".
inline constexpr std::int32_t kWheelScrollPage = -1;

class SystemMouseSettings {
public:
    virtual ~SystemMouseSettings() = default;
    // Each returns false when the desktop refused or does not have the setting.
    virtual bool setDoubleClickTime(std::int32_t milliseconds) = 0;        // saved to the user profile
    virtual bool setMouseSpeed(std::int32_t speed) = 0;                    // 1-20; saved and broadcast
    virtual bool setWheelScrollLines(std::int32_t lines) = 0;              // or kWheelScrollPage; saved and broadcast
    virtual bool setMouseAcceleration(const MouseAcceleration& value) = 0; // saved to the user profile
};

} // namespace tira::platform
