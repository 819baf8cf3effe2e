#pragma once
// GNOME Shell's part of following the window in front: an extension of ours
// (data/focus/gnome-shell/) that reports the focused window to FocusReportReceiver. The
// package installs it; the user enables it once, and nothing here enables it behind the
// user's back. What is here tells the Applications dialog where the extension stands and
// the one command that enables it.

#include <QDBusConnection>
#include <QString>

namespace tira::desktop {

// The extension's uuid, and the command that enables it.
QString gnomeFocusExtensionUuid();
QString gnomeFocusExtensionEnableCommand();

struct GnomeExtensionStatus {
    enum class State {
        Enabled,      // it runs and reports
        Disabled,     // GNOME Shell has it, not enabled: the command enables it
        NeedsLogin,   // installed, but the running Shell has not seen it (installed since
                      // the login): on Wayland it shows after the next login
        Failed,       // the Shell has it but could not run it (`detail` says why)
        NotInstalled, // nowhere on this system
        Unknown,      // GNOME Shell did not answer
    };
    State state = State::Unknown;
    QString detail; // the Shell's error for Failed, the bus error for Unknown
};

// Asks GNOME Shell (org.gnome.Shell.Extensions on `bus`) about the extension, and looks
// for its files in the data folders when the Shell does not know it.
GnomeExtensionStatus gnomeFocusExtensionStatus(QDBusConnection bus);

inline constexpr int kGnomeShellCallTimeoutMs = 3000;

} // namespace tira::desktop
