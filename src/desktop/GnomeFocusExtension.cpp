/*
 * Finds where the focus extension stands. GNOME Shell is asked first, and its answer decides the
 * state. Only when the Shell gives no information are the data folders searched for the
 * extension's metadata.json. That search separates NotInstalled from NeedsLogin, when the Shell
 * answered but does not know the extension, and from Unknown, when the Shell did not answer.
 */
#include "desktop/GnomeFocusExtension.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QStandardPaths>
#include <QVariantMap>

namespace tira::desktop {

namespace {

// GNOME Shell's extension states (its ExtensionState).
enum ShellState : int { kEnabled = 1, kDisabled = 2, kError = 3, kOutOfDate = 4, kInitialized = 6 };

} // namespace

QString gnomeFocusExtensionUuid() { return QStringLiteral(TIRA_GNOME_EXTENSION_UUID); }

QString gnomeFocusExtensionEnableCommand() {
    return QStringLiteral("gnome-extensions enable %1").arg(gnomeFocusExtensionUuid());
}

GnomeExtensionStatus gnomeFocusExtensionStatus(QDBusConnection bus) {
    using State = GnomeExtensionStatus::State;
    GnomeExtensionStatus status;
    QDBusMessage ask =
        QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
                                       QStringLiteral("org.gnome.Shell.Extensions"), QStringLiteral("GetExtensionInfo"));
    ask.setArguments({gnomeFocusExtensionUuid()});
    const QDBusMessage reply = bus.call(ask, QDBus::Block, kGnomeShellCallTimeoutMs);
    QVariantMap info;
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
        const QVariant first = reply.arguments().constFirst();
        // A dictionary in a reply usually arrives still packed as a QDBusArgument. A plain map is
        // accepted too.
        if (first.canConvert<QDBusArgument>()) {
            first.value<QDBusArgument>() >> info;
        } else {
            info = first.toMap();
        }
    }
    if (!info.isEmpty()) {
        // The Shell sends the state as a double (a JavaScript number).
        switch (static_cast<int>(info.value(QStringLiteral("state")).toDouble())) {
        case kEnabled: status.state = State::Enabled; break;
        case kError:
        case kOutOfDate:
            status.state = State::Failed;
            // Capped at 200 characters so a long Shell error cannot flood the dialog.
            status.detail = info.value(QStringLiteral("error")).toString().left(200);
            break;
        case kDisabled:
        case kInitialized:
        default: status.state = State::Disabled; break;
        }
        return status;
    }
    const bool installed = !QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                   QStringLiteral("gnome-shell/extensions/%1/metadata.json")
                                                       .arg(gnomeFocusExtensionUuid()))
                                .isEmpty();
    // A missing install wins over a silent Shell, so NotInstalled is reported even when the call
    // failed.
    if (!installed) {
        status.state = State::NotInstalled;
    } else if (reply.type() == QDBusMessage::ReplyMessage) {
        // The Shell answered but had nothing on the uuid, while the files are present.
        status.state = State::NeedsLogin;
    } else {
        status.state = State::Unknown;
        status.detail = reply.errorMessage();
    }
    return status;
}

} // namespace tira::desktop
