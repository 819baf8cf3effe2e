#pragma once
// Whether the programs have a desktop to show their windows on. Checked before Qt is
// started, so that a program without one says what to do instead of aborting.

#include <QtGlobal>

namespace tira::desktop {

inline bool desktopDisplayAvailable() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace tira::desktop
