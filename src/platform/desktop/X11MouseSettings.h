#pragma once
// X11's pointer control, for X sessions whose desktop keeps no pointer settings of its
// own that a program may change. X has only acceleration there (a factor past a
// threshold); double-click time, speed and wheel lines are refused.

#include <memory>
#include <string>
#include <utility>

#include "platform/SystemMouseSettings.h"

struct _XDisplay;

namespace tira::platform {

// The pointer control X takes: movements faster than `threshold` are multiplied by
// numerator / denominator.
struct X11PointerAcceleration {
    int numerator = 1;
    int denominator = 1;
    int threshold = 0;
    friend bool operator==(const X11PointerAcceleration&, const X11PointerAcceleration&) = default;
};

// Windows doubles the pointer's movement past the first threshold and, with
// acceleration 2, doubles it again past the second. X has one step: it starts at the
// first threshold with factor 2, or 3 for the steep curve (the mean of its 2 and 4).
// Acceleration 0 is factor 1 (off); the threshold is then left as it is.
X11PointerAcceleration x11AccelerationFor(const MouseAcceleration& value);

class X11MouseSettings final : public SystemMouseSettings {
public:
    // Connects to the display (the DISPLAY one when empty). Null, with the reason in
    // `error`, when it cannot.
    static std::unique_ptr<X11MouseSettings> open(const std::string& displayName, std::string& error);
    static bool displayOpens(const std::string& displayName);

    ~X11MouseSettings() override;
    X11MouseSettings(const X11MouseSettings&) = delete;
    X11MouseSettings& operator=(const X11MouseSettings&) = delete;

    bool setDoubleClickTime(std::int32_t) override { return false; }
    bool setMouseSpeed(std::int32_t) override { return false; }
    bool setWheelScrollLines(std::int32_t) override { return false; }
    // Sets the pointer control and reads it back: true only when the server holds it.
    bool setMouseAcceleration(const MouseAcceleration& value) override;

    const std::string& displayName() const { return displayName_; }

private:
    X11MouseSettings(_XDisplay* display, std::string displayName)
        : display_(display), displayName_(std::move(displayName)) {}

    _XDisplay* display_;
    std::string displayName_;
};

} // namespace tira::platform
