/*
 * Each setter passes the call to the wrapped desktop backend, records whether it was taken, and
 * returns the backend's answer unchanged; refused() and takeNotice() read those records in
 * kMouseSettings order.
 */
#include "platform/desktop/RefusalRecorder.h"

namespace tira::platform {

bool RefusalRecorder::setDoubleClickTime(std::int32_t milliseconds) {
    return note(MouseSetting::DoubleClickTime, desktop_.setDoubleClickTime(milliseconds));
}

bool RefusalRecorder::setMouseSpeed(std::int32_t speed) {
    return note(MouseSetting::MouseSpeed, desktop_.setMouseSpeed(speed));
}

bool RefusalRecorder::setWheelScrollLines(std::int32_t lines) {
    return note(MouseSetting::WheelScrollLines, desktop_.setWheelScrollLines(lines));
}

bool RefusalRecorder::setMouseAcceleration(const MouseAcceleration& value) {
    return note(MouseSetting::MouseAcceleration, desktop_.setMouseAcceleration(value));
}

bool RefusalRecorder::note(MouseSetting setting, bool taken) {
    // The enumerators run 0 to 3, which fits the four states this array holds.
    State& state = states_[static_cast<std::size_t>(setting)];
    state.refused = !taken;
    // Taken now: a later refusal is news again.
    if (taken) state.told = false;
    return taken;
}

std::vector<MouseSetting> RefusalRecorder::refused() const {
    std::vector<MouseSetting> settings;
    for (MouseSetting setting : kMouseSettings) {
        if (states_[static_cast<std::size_t>(setting)].refused) settings.push_back(setting);
    }
    return settings;
}

std::string RefusalRecorder::takeNotice() {
    std::string names;
    for (MouseSetting setting : kMouseSettings) {
        State& state = states_[static_cast<std::size_t>(setting)];
        // Skips settings taken last time and refusals already told: wheel lines refused at two
        // Applies in a row are named only after the first.
        if (!state.refused || state.told) continue;
        state.told = true;
        if (!names.empty()) names += ", ";
        names += mouseSettingName(setting);
    }
    // Nothing new gives an empty string, not the bare prefix.
    if (names.empty()) return {};
    return "The desktop did not take: " + names;
}

} // namespace tira::platform
