/*
 * Serves one D-Bus method through which desktop scripts report the focused window, and passes each
 * accepted report on as a FocusSource report. start() exports the slot first and then claims the
 * service name without queuing. It exports nothing if the name is taken, and the destructor undoes
 * both only after a successful start. WindowActivated checks the caller's uid, then the texts
 * through refusalOf, before building a FocusedWindow.
 */
#include "desktop/FocusReportReceiver.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusReply>

#include <unistd.h>

#include "focus/AppKey.h"
#include "focus/ForeignText.h"

namespace tira::desktop {

// The names come from compile-time definitions shared with the script and the extension.
QString focusReportService() { return QStringLiteral(TIRA_FOCUS_REPORT_SERVICE); }
QString focusReportPath() { return QStringLiteral(TIRA_FOCUS_REPORT_PATH); }
QString focusReportInterface() { return QStringLiteral(TIRA_FOCUS_REPORT_INTERFACE); }

FocusReportReceiver::FocusReportReceiver(QDBusConnection bus, QObject* parent) : QObject(parent), bus_(bus) {}

FocusReportReceiver::~FocusReportReceiver() {
    if (!serving_) return;
    bus_.unregisterObject(focusReportPath());
    bus_.unregisterService(focusReportService());
}

bool FocusReportReceiver::start(QString* error) {
    // A second call after success does nothing, so the object and name are never registered twice.
    if (serving_) return true;
    auto refuse = [&](const QString& why) {
        if (error != nullptr) *error = why;
        return false;
    };
    if (!bus_.isConnected()) return refuse(QStringLiteral("the session bus cannot be reached"));
    if (!bus_.registerObject(focusReportPath(), focusReportInterface(), this, QDBusConnection::ExportAllSlots)) {
        return refuse(QStringLiteral("cannot serve %1 on the session bus").arg(focusReportPath()));
    }
    // Not queued behind another owner: reports to a name someone else holds would not
    // reach this program.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> registered = bus_.interface()->registerService(
        focusReportService(), QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (!registered.isValid() || registered.value() != QDBusConnectionInterface::ServiceRegistered) {
        // The object path is released again, so a failed start leaves nothing exported and a later
        // start can retry.
        bus_.unregisterObject(focusReportPath());
        return refuse(QStringLiteral("another program has the name %1 on the session bus").arg(focusReportService()));
    }
    serving_ = true;
    return true;
}

QString FocusReportReceiver::refusalOf(const QString& appId, const QString& windowClass, const QString& instance) {
    // Checked in this order, so only the first offending argument is named.
    const std::pair<const char*, const QString*> texts[] = {
        {"application id", &appId}, {"window class", &windowClass}, {"instance", &instance}};
    for (const auto& [what, text] : texts) {
        const QByteArray bytes = text->toUtf8();
        // The limit counts UTF-8 bytes, not characters: a character taking three bytes uses three
        // of the limit.
        if (static_cast<std::size_t>(bytes.size()) > platform::kMaxFocusTextBytes) {
            return QStringLiteral("the %1 is longer than %2 bytes").arg(QLatin1String(what)).arg(platform::kMaxFocusTextBytes);
        }
        if (!focus::isCleanText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
            return QStringLiteral("the %1 is not text without control characters").arg(QLatin1String(what));
        }
    }
    if (!appId.isEmpty()) {
        const std::string id = appId.toStdString();
        // The suffix is added when missing, so "org.example.App" is checked as
        // "org.example.App.desktop". Both spellings pass or fail together.
        const auto key = focus::AppKey::parse(id.ends_with(".desktop") ? id : id + ".desktop");
        if (!key || key->kind() != focus::AppKey::Kind::DesktopId) {
            return QStringLiteral("the application id is no desktop id");
        }
    }
    return {};
}

void FocusReportReceiver::WindowActivated(const QString& appId, const QString& windowClass, const QString& instance) {
    // Called other than over D-Bus (a test calling the slot) there is no caller to check.
    if (calledFromDBus()) {
        // The bus daemon reports the uid behind the sender's connection. A failed lookup is
        // refused like a foreign uid.
        const QDBusReply<uint> uid = connection().interface()->serviceUid(message().service());
        if (!uid.isValid() || uid.value() != ::getuid()) {
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("only the user's own session may report"));
            return;
        }
    }
    if (const QString refusal = refusalOf(appId, windowClass, instance); !refusal.isEmpty()) {
        // A direct slot call gets no error reply, since there is no message to answer.
        if (calledFromDBus()) sendErrorReply(QDBusError::InvalidArgs, refusal);
        return;
    }
    platform::FocusedWindow window;
    // With all three empty the default FocusedWindow is reported unchanged, which stands for no
    // window in front.
    if (!appId.isEmpty() || !windowClass.isEmpty() || !instance.isEmpty()) {
        // The desktop gives no handle of its windows: one handle stands for any window.
        window.window = 1;
        window.appId = appId.toStdString();
        window.windowClass = windowClass.toStdString();
        window.instance = instance.toStdString();
    }
    report(window);
}

} // namespace tira::desktop
