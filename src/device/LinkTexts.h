#pragma once
// The reasons the mouse's link gives in its own words, marked for the windows, which
// show them translated (QCoreApplication::translate("Device", text)). This layer has no Qt.

#include <array>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x // spelt as Qt spells it, so both may be seen
#endif

namespace tira::device {

inline constexpr const char* kNoMouseOpen = QT_TRANSLATE_NOOP("Device", "no mouse is open");
inline constexpr const char* kMouseStayedBusy = QT_TRANSLATE_NOOP("Device", "the mouse stayed busy");
inline constexpr const char* kCommandNotConfirmed = QT_TRANSLATE_NOOP("Device", "the mouse did not confirm the command");
inline constexpr const char* kCommandReportsOnly =
    QT_TRANSLATE_NOOP("Device", "the mouse replies in 64-byte command reports only");
inline constexpr const char* kMacrosTooLong = QT_TRANSLATE_NOOP("Device", "its macros are too long for the mouse");

// The link's own reasons: any other detail of an error is the system's or the backend's.
inline constexpr std::array kLinkTexts{kNoMouseOpen, kMouseStayedBusy, kCommandNotConfirmed, kCommandReportsOnly};

} // namespace tira::device
