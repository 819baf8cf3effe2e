/*
 * Asks logind over D-Bus for a blocking shutdown and sleep inhibitor and keeps the file descriptor
 * it returns; the inhibitor lasts while fd_ holds it. held() is the descriptor's validity, so
 * acquire() does nothing a second time and release(), also run by the destructor, ends it by
 * dropping the descriptor.
 */
#include "desktop/ShutdownInhibitor.h"

#include <QDBusMessage>
#include <QDBusReply>

namespace tira::desktop {

namespace {

const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kLogindManager = QStringLiteral("org.freedesktop.login1.Manager");

bool refuse(QString* error, const QString& reason) {
    if (error != nullptr) *error = reason;
    return false;
}

} // namespace

ShutdownInhibitor::ShutdownInhibitor(QDBusConnection bus, QString who, QString why)
    : bus_(std::move(bus)), who_(std::move(who)), why_(std::move(why)) {}

bool ShutdownInhibitor::acquire(QString* error) {
    if (held()) return true;
    // The bus's last error, when there is one, is added to the reason, e.g. "no system D-Bus (…)".
    if (!bus_.isConnected()) {
        const QString detail =
            bus_.lastError().isValid() ? QStringLiteral(" (%1)").arg(bus_.lastError().message()) : QString();
        return refuse(error, QStringLiteral("no system D-Bus") + detail);
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(kLogindService, kLogindPath, kLogindManager, QStringLiteral("Inhibit"));
    // The arguments go in logind's order for Inhibit: what, who, why, mode.
    call << kInhibitWhat << who_ << why_ << kInhibitMode;
    // A blocking call that waits at most kInhibitCallTimeoutMs; an error or timeout leaves the
    // reply invalid.
    const QDBusReply<QDBusUnixFileDescriptor> reply = bus_.call(call, QDBus::Block, kInhibitCallTimeoutMs);
    if (!reply.isValid()) {
        return refuse(error, QStringLiteral("%1: %2").arg(reply.error().name(), reply.error().message()));
    }
    // A reply can be valid yet carry an invalid descriptor; fd_ then stays empty and held() stays
    // false.
    if (!reply.value().isValid()) return refuse(error, QStringLiteral("logind answered without a file descriptor"));
    fd_ = reply.value();
    return true;
}

// With nothing held it only replaces an already invalid descriptor.
void ShutdownInhibitor::release() {
    // Closing our copy of the descriptor ends the inhibitor.
    fd_ = QDBusUnixFileDescriptor();
}

} // namespace tira::desktop
