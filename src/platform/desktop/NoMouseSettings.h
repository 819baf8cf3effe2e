#pragma once
// Where no desktop setting can be changed (a Wayland compositor without GSettings, no
// display at all): every setting is refused, so the caller says so instead of
// pretending it was applied.

#include "platform/SystemMouseSettings.h"

namespace tira::platform {

class NoMouseSettings final : public SystemMouseSettings {
public:
    bool setDoubleClickTime(std::int32_t) override { return false; }
    bool setMouseSpeed(std::int32_t) override { return false; }
    bool setWheelScrollLines(std::int32_t) override { return false; }
    bool setMouseAcceleration(const MouseAcceleration&) override { return false; }
};

} // namespace tira::platform
