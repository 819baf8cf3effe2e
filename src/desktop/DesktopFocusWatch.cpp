/*
 * Picks and runs the focus source for the session. start() first tries platform::openFocusSource
 * (X11 or wlroots) and watches its descriptor with a QSocketNotifier that drives readSource().
 * Failing that, on Plasma or GNOME under Wayland it serves a FocusReportReceiver on the session
 * bus, and on Plasma it also loads a KWin script. problem_ keeps the text the user is shown.
 * stop() tears everything down, and start() calls it first, so starting again replaces whatever
 * ran before.
 */
#include "desktop/DesktopFocusWatch.h"

#include <QCoreApplication>

#include "desktop/FocusReportReceiver.h"
#include "desktop/KWinFocusScript.h"
#include "platform/focus/FocusSources.h"

namespace tira::desktop {

namespace {

// Compares each entry of the list case-insensitively and skips empty entries, so "ubuntu:GNOME"
// names "GNOME" but "GNOME-Classic" does not.
bool namesDesktop(const QString& currentDesktop, QLatin1String name) {
    // A colon-separated list, most specific first ("ubuntu:GNOME").
    const QStringList names = currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return std::any_of(names.begin(), names.end(),
                       [&](const QString& each) { return each.compare(name, Qt::CaseInsensitive) == 0; });
}

} // namespace

// An unset variable gives an empty string.
DesktopFocusWatch::Session DesktopFocusWatch::Session::fromEnvironment() {
    return {qEnvironmentVariable("XDG_SESSION_TYPE"), qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
            qEnvironmentVariable("WAYLAND_DISPLAY"), qEnvironmentVariable("DISPLAY")};
}

// Either sign is enough; for example, WAYLAND_DISPLAY set with XDG_SESSION_TYPE "x11" still counts
// as Wayland.
bool DesktopFocusWatch::Session::wayland() const {
    return !waylandDisplay.isEmpty() || sessionType == QLatin1String("wayland");
}

DesktopFocusWatch::DesktopFocusWatch(QDBusConnection sessionBus, QObject* parent) : QObject(parent), bus_(sessionBus) {}

DesktopFocusWatch::~DesktopFocusWatch() { stop(); }

bool DesktopFocusWatch::start(const Session& session, platform::FocusSource::Listener listener,
                              const QString& kwinScript) {
    stop();
    const platform::FocusDesktop desktop{session.x11Display.toStdString(), session.waylandDisplay.toStdString(),
                                         session.sessionType.toStdString()};
    std::string error;
    source_ = platform::openFocusSource(desktop, error);
    if (source_) {
        // The label comes from the session, not from which source opened.
        desktop_ = session.wayland() ? Desktop::Wlroots : Desktop::X11;
        source_->setListener(std::move(listener));
        notifier_ = std::make_unique<QSocketNotifier>(source_->descriptor(), QSocketNotifier::Read);
        connect(notifier_.get(), &QSocketNotifier::activated, this, &DesktopFocusWatch::readSource);
        // Reads at once so the first report reaches the listener before start() returns. A failure
        // found in this read sets problem_, which stop() had cleared, so the result follows
        // problem_.
        readSource();
        return problem_.isEmpty();
    }
    // The source's error stays as the problem when no fallback applies.
    problem_ = QString::fromStdString(error);
    const bool plasma = namesDesktop(session.currentDesktop, QLatin1String("KDE"));
    const bool gnome = namesDesktop(session.currentDesktop, QLatin1String("GNOME"));
    // X11 sessions and Wayland desktops other than Plasma and GNOME have no fallback.
    if (!session.wayland() || (!plasma && !gnome)) {
        desktop_ = session.wayland() ? Desktop::OtherWayland : Desktop::None;
        return false;
    }
    // Plasma is tested first, so a list naming both is treated as Plasma.
    desktop_ = plasma ? Desktop::Plasma : Desktop::Gnome;
    receiver_ = std::make_unique<FocusReportReceiver>(bus_);
    receiver_->setListener(std::move(listener));
    QString why;
    // When the receiver cannot start, it is dropped and start() returns false, while desktop_
    // keeps naming Plasma or GNOME.
    if (!receiver_->start(&why)) {
        problem_ = why;
        receiver_.reset();
        return false;
    }
    // Cleared because the source's error no longer applies once the receiver serves.
    problem_.clear();
    if (plasma) {
        // An empty `kwinScript` means the installed script found by findKWinFocusScript().
        script_ = std::make_unique<KWinFocusScript>(bus_, kwinScript.isEmpty() ? findKWinFocusScript() : kwinScript);
        if (!script_->load(&why)) problem_ = why;
        return problem_.isEmpty();
    }
    // On GNOME the receiver keeps serving even when the extension is not enabled, so start() may
    // return false while reports can still arrive later.
    problem_ = gnomeProblem();
    return problem_.isEmpty();
}

void DesktopFocusWatch::stop() {
    // The notifier goes before the source, so nothing watches the source's descriptor after it is
    // closed.
    notifier_.reset();
    source_.reset();
    script_.reset(); // unloads the script
    receiver_.reset();
    desktop_ = Desktop::None;
    problem_.clear();
}

QString DesktopFocusWatch::problem() const {
    // The user may enable the GNOME extension while the program runs: asked again.
    if (desktop_ == Desktop::Gnome && receiver_) return gnomeProblem();
    return problem_;
}

QString DesktopFocusWatch::gnomeProblem() const {
    using State = GnomeExtensionStatus::State;
    // Each call asks GNOME Shell over the bus again.
    const GnomeExtensionStatus status = gnomeExtension();
    switch (status.state) {
    case State::Enabled: return {};
    case State::Disabled:
        return QCoreApplication::translate("DesktopFocusWatch", "The GNOME Shell extension that tells which window is in front is not enabled. "
                              "Enable it once with: %1")
            .arg(gnomeFocusExtensionEnableCommand());
    case State::NeedsLogin:
        return QCoreApplication::translate("DesktopFocusWatch", "The GNOME Shell extension that tells which window is in front is installed, but "
                              "GNOME Shell sees it only after the next login. Then enable it once with: %1")
            .arg(gnomeFocusExtensionEnableCommand());
    case State::Failed:
        return QStringLiteral("GNOME Shell could not run the extension that tells which window is in front: %1")
            .arg(status.detail);
    case State::NotInstalled:
        return QCoreApplication::translate("DesktopFocusWatch", "The GNOME Shell extension that tells which window is in front (%1) is not "
                              "installed.")
            .arg(gnomeFocusExtensionUuid());
    case State::Unknown:
        return QStringLiteral("GNOME Shell did not say whether the extension that tells which window is in "
                              "front is enabled: %1")
            .arg(status.detail);
    }
    // Reached only for a state value outside the enumerators.
    return {};
}

GnomeExtensionStatus DesktopFocusWatch::gnomeExtension() const { return gnomeFocusExtensionStatus(bus_); }

bool DesktopFocusWatch::scriptLoaded() const { return script_ && script_->loaded(); }

// Runs on each readable notification and once from start(). On failure the notifier is dropped so
// no further reads happen, and the source itself is kept until stop().
void DesktopFocusWatch::readSource() {
    if (!source_) return;
    source_->processPending();
    if (const std::string failure = source_->failure(); !failure.empty()) {
        notifier_.reset();
        // The failure is prefixed with the source's name, for example "<name>: <failure>".
        problem_ = QString::fromStdString(std::string(source_->name()) + ": " + failure);
        emit failed(problem_);
    }
}

} // namespace tira::desktop
