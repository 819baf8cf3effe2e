#pragma once
// Holds off shutdown and sleep while something must not be cut short (the updater
// writing firmware into the mouse): logind's "block" inhibitor, taken over D-Bus. The
// inhibitor lasts as long as its file descriptor stays open. Where there is no logind
// (no system bus, another init system, a container) nothing is held, and the caller
// is told why.

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QString>

namespace tira::desktop {

class ShutdownInhibitor {
public:
    // `bus`: where logind is asked; the system bus for the programs, a private bus in
    // tests. `who` and `why` are what logind shows to whoever tries to shut down.
    ShutdownInhibitor(QDBusConnection bus, QString who, QString why);
    ~ShutdownInhibitor() { release(); }
    ShutdownInhibitor(const ShutdownInhibitor&) = delete;
    ShutdownInhibitor& operator=(const ShutdownInhibitor&) = delete;

    // Takes the inhibitor (once; later calls while it is held do nothing). False, with
    // the reason in `error`, when logind cannot be asked or refuses.
    bool acquire(QString* error = nullptr);
    // Lets shutdown and sleep go ahead again.
    void release();
    bool held() const { return fd_.isValid(); }

private:
    QDBusConnection bus_;
    QString who_;
    QString why_;
    QDBusUnixFileDescriptor fd_;
};

// What is held off, and how: shutdown (reboot and power-off) and sleep, refused
// outright rather than only delayed.
inline const QString kInhibitWhat = QStringLiteral("shutdown:sleep");
inline const QString kInhibitMode = QStringLiteral("block");
inline constexpr int kInhibitCallTimeoutMs = 3000;

} // namespace tira::desktop
