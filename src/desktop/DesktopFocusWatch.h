#pragma once
// Which window is in front, on whatever desktop the program runs: the source that serves
// it, chosen at run time, driven from the GUI thread's event loop.
//   X11                     the window manager's _NET_ACTIVE_WINDOW (platform/focus)
//   Sway and other wlroots  the compositor's toplevel list (platform/focus)
//   KDE Plasma (Wayland)    KWin runs our script, loaded here, which reports to the
//                           FocusReportReceiver served here
//   GNOME (Wayland)         our Shell extension reports to the same receiver, once the
//                           user has enabled it (gnomeExtension() says where it stands)
//   other Wayland desktops  none: they tell no program which window is in front

#include <QDBusConnection>
#include <QObject>
#include <QSocketNotifier>
#include <QString>

#include <memory>

#include "desktop/GnomeFocusExtension.h"
#include "platform/FocusSource.h"

namespace tira::desktop {

class FocusReportReceiver;
class KWinFocusScript;

class DesktopFocusWatch : public QObject {
    Q_OBJECT
public:
    enum class Desktop { None, X11, Wlroots, Plasma, Gnome, OtherWayland };

    // What the environment says about the session.
    struct Session {
        QString sessionType;    // XDG_SESSION_TYPE
        QString currentDesktop; // XDG_CURRENT_DESKTOP ("KDE", "GNOME", "ubuntu:GNOME", "sway")
        QString waylandDisplay; // WAYLAND_DISPLAY
        QString x11Display;     // DISPLAY
        static Session fromEnvironment();
        bool wayland() const;
    };

    // `sessionBus`: where the receiver serves and KWin and GNOME Shell are asked.
    explicit DesktopFocusWatch(QDBusConnection sessionBus, QObject* parent = nullptr);
    ~DesktopFocusWatch() override;

    // Opens the source for `session`; its reports go to `listener`, the first (the
    // window in front now, where the source knows it) before this returns. False, with
    // problem() saying why for the user, where this desktop tells nothing (on GNOME the
    // receiver still serves, so that enabling the extension is enough). `kwinScript`:
    // the script KWin is given (the installed one by default).
    bool start(const Session& session, platform::FocusSource::Listener listener, const QString& kwinScript = QString());
    // Closes the source and unloads the KWin script.
    void stop();

    Desktop desktop() const { return desktop_; }
    // Empty while following works; else what the Applications dialog tells the user (on
    // GNOME where the extension stands now: the user may enable it while the program runs).
    QString problem() const;
    // On GNOME: where the extension stands now (asked again at each call).
    GnomeExtensionStatus gnomeExtension() const;
    bool scriptLoaded() const;

signals:
    // The source stopped working (its connection to the desktop was lost).
    void failed(const QString& why);

private:
    void readSource();
    // What the user is told about the GNOME extension where it stands now; empty once enabled.
    QString gnomeProblem() const;

    QDBusConnection bus_;
    Desktop desktop_ = Desktop::None;
    QString problem_;
    std::unique_ptr<platform::FocusSource> source_; // X11 or wlroots
    std::unique_ptr<QSocketNotifier> notifier_;
    std::unique_ptr<FocusReportReceiver> receiver_;
    std::unique_ptr<KWinFocusScript> script_;
};

} // namespace tira::desktop
