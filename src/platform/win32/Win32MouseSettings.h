#pragma once
// The pointer settings of a profile handed to Windows with SystemParametersInfoW: the
// double-click time and the acceleration saved to the user profile, the mouse speed
// and the wheel lines saved and broadcast to every window.

#include "platform/SystemMouseSettings.h"

namespace tira::platform {

class Win32MouseSettings final : public SystemMouseSettings {
public:
    bool setDoubleClickTime(std::int32_t milliseconds) override;
    bool setMouseSpeed(std::int32_t speed) override;
    bool setWheelScrollLines(std::int32_t lines) override;
    bool setMouseAcceleration(const MouseAcceleration& value) override;
};

} // namespace tira::platform
