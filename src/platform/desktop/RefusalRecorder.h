#pragma once
// Sits between applySystemMouseSettings and a desktop backend and remembers which
// settings the desktop refused, so the program can say it once, in one line that
// names them, instead of at every Apply or not at all.

#include <string>
#include <vector>

#include "platform/SystemMouseSettings.h"
#include "platform/desktop/MouseSetting.h"

namespace tira::platform {

class RefusalRecorder final : public SystemMouseSettings {
public:
    explicit RefusalRecorder(SystemMouseSettings& desktop) : desktop_(desktop) {}

    bool setDoubleClickTime(std::int32_t milliseconds) override;
    bool setMouseSpeed(std::int32_t speed) override;
    bool setWheelScrollLines(std::int32_t lines) override;
    bool setMouseAcceleration(const MouseAcceleration& value) override;

    // The settings whose latest attempt the desktop refused, in the order they are applied.
    std::vector<MouseSetting> refused() const;

    // "The desktop did not take: wheel scroll lines" for the refused settings not told
    // yet, then marks them told; empty when there is nothing new. A setting is told
    // again only if the desktop took it in between and then refused it once more.
    std::string takeNotice();

private:
    bool note(MouseSetting setting, bool taken);

    struct State {
        bool refused = false;
        bool told = false;
    };
    SystemMouseSettings& desktop_;
    std::array<State, kMouseSettings.size()> states_{};
};

} // namespace tira::platform
