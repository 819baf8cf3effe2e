#pragma once
// A desktop that records every pointer setting it is handed, and takes or refuses
// them all as the test says.

#include <cstdint>
#include <vector>

#include "platform/SystemMouseSettings.h"

namespace tira::test {

class RecordingMouseSettings : public platform::SystemMouseSettings {
public:
    bool setDoubleClickTime(std::int32_t ms) override {
        doubleClick.push_back(ms);
        return accept;
    }
    bool setMouseSpeed(std::int32_t speed) override {
        mouseSpeed.push_back(speed);
        return accept;
    }
    bool setWheelScrollLines(std::int32_t lines) override {
        wheel.push_back(lines);
        return accept;
    }
    bool setMouseAcceleration(const platform::MouseAcceleration& value) override {
        acceleration.push_back(value);
        return accept;
    }

    bool accept = true;
    std::vector<std::int32_t> doubleClick, mouseSpeed, wheel;
    std::vector<platform::MouseAcceleration> acceleration;
};

} // namespace tira::test
