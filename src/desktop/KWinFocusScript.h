#pragma once
// KDE Plasma's part of following the window in front: KWin runs a small script of ours
// (data/focus/kwin/) that reports each activated window to FocusReportReceiver. The
// program loads it through KWin's scripting interface on the session bus when it starts
// following, and unloads it when it stops, so nothing stays behind in KWin and the user
// has nothing to set up. The calls are made directly on the bus; no command is run.

#include <QDBusConnection>
#include <QString>

namespace tira::desktop {

// The installed script (kwin/scripts/NAME/contents/code/main.js under the data folders);
// empty when it is not installed.
QString findKWinFocusScript();
// The name KWin knows the script by.
QString kwinFocusScriptName();

class KWinFocusScript {
public:
    // `bus`: where KWin is asked (the session bus; a private bus in tests).
    KWinFocusScript(QDBusConnection bus, QString scriptFile);
    ~KWinFocusScript() { unload(); }
    KWinFocusScript(const KWinFocusScript&) = delete;
    KWinFocusScript& operator=(const KWinFocusScript&) = delete;

    // Loads and starts the script; one of ours left loaded by a run that ended without
    // unloading it is replaced. False, with the reason, when KWin cannot be asked or
    // refuses.
    bool load(QString* error = nullptr);
    // Unloads what load() loaded; nothing otherwise.
    void unload();
    bool loaded() const { return loaded_; }

private:
    QDBusConnection bus_;
    QString file_;
    bool loaded_ = false;
};

// How long a call to KWin may take before the program goes on without the script.
inline constexpr int kKWinCallTimeoutMs = 3000;

} // namespace tira::desktop
