/*
 * Drives X11's pointer control through Xlib: open connects and keeps the Display for the object's
 * life, the destructor closes it, and setMouseAcceleration writes the mapped acceleration, then
 * reads it back to confirm.
 */
#include "platform/desktop/X11MouseSettings.h"

#include <algorithm>

#include <X11/Xlib.h>

namespace tira::platform {

X11PointerAcceleration x11AccelerationFor(const MouseAcceleration& value) {
    // Factor 1/1 turns acceleration off; this threshold is never sent, because the caller sets the
    // threshold only when the factor differs from 1.
    if (value.acceleration <= 0) return {1, 1, 0};
    // Acceleration 1 with threshold1 6 gives 2/1 past 6; acceleration 2 gives 3/1; a negative
    // threshold becomes 0.
    return {value.acceleration >= 2 ? 3 : 2, 1, std::max(value.threshold1, 0)};
}

std::unique_ptr<X11MouseSettings> X11MouseSettings::open(const std::string& displayName, std::string& error) {
    Display* display = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    if (display == nullptr) {
        error = "cannot open the X display " + (displayName.empty() ? std::string("(DISPLAY unset)") : displayName);
        return nullptr;
    }
    // Keeps the name Xlib reports, so an empty request records the display taken from DISPLAY.
    return std::unique_ptr<X11MouseSettings>(new X11MouseSettings(display, XDisplayString(display)));
}

bool X11MouseSettings::displayOpens(const std::string& displayName) {
    std::string ignored;
    // The connection closes again here, as the returned pointer is destroyed at once.
    return open(displayName, ignored) != nullptr;
}

X11MouseSettings::~X11MouseSettings() { XCloseDisplay(display_); }

bool X11MouseSettings::setMouseAcceleration(const MouseAcceleration& value) {
    const X11PointerAcceleration wanted = x11AccelerationFor(value);
    const bool setThreshold = wanted.numerator != wanted.denominator;
    // Both values are positive and the threshold not negative, so the server has no
    // BadValue to send back (Xlib's default handler would end the program).
    XChangePointerControl(display_, True, setThreshold ? True : False, wanted.numerator, wanted.denominator,
                          wanted.threshold);
    X11PointerAcceleration held;
    XGetPointerControl(display_, &held.numerator, &held.denominator, &held.threshold);
    // The threshold was not sent, so the server's own one is not compared.
    if (!setThreshold) held.threshold = wanted.threshold;
    return held == wanted;
}

} // namespace tira::platform
