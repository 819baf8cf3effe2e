#pragma once
// A notification in the desktop's own place for them (the freedesktop notification
// service on the session bus), for what the user should learn without a window: that
// the program went on running without a tray, or that its exit could not save
// something. Nothing waits for the user.

#include <QString>

namespace tira::desktop {

// Hands the notification to the desktop; false when no notification service took it
// (no session bus, no service, no answer within `timeoutMs`).
bool sendDesktopNotification(const QString& summary, const QString& body, int timeoutMs = 1000);

} // namespace tira::desktop
