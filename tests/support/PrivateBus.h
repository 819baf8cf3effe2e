#pragma once
// A D-Bus daemon of the test's own, so that no test asks the machine's services or
// hears its programs. `anyUser` lets connections of other users in too (a test running
// as root can then call from another user's process); otherwise only the user's own,
// as on a session bus.

#include <QDBusConnection>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

namespace tira::test {

class PrivateBus {
public:
    explicit PrivateBus(bool anyUser = false) {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty() || !dir_.isValid()) return;
        QStringList arguments{QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")};
        if (anyUser) {
            QFile config(dir_.filePath(QStringLiteral("bus.conf")));
            if (!config.open(QIODevice::WriteOnly)) return;
            // A session bus's configuration, with other users let in; its socket in /tmp is
            // open to every user.
            config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                         " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                         "<busconfig>\n"
                         "  <type>session</type>\n"
                         "  <listen>unix:tmpdir=/tmp</listen>\n"
                         "  <auth>EXTERNAL</auth>\n"
                         "  <policy context=\"default\">\n"
                         "    <allow user=\"*\"/>\n"
                         "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                         "    <allow eavesdrop=\"true\"/>\n"
                         "    <allow own=\"*\"/>\n"
                         "  </policy>\n"
                         "</busconfig>\n");
            config.close();
            arguments[0] = QStringLiteral("--config-file=") + config.fileName();
        }
        process_.start(daemon, arguments);
        if (!process_.waitForStarted() || !process_.waitForReadyRead(10000)) return;
        address_ = QString::fromUtf8(process_.readLine()).trimmed();
    }
    ~PrivateBus() {
        for (const QString& name : names_) QDBusConnection::disconnectFromBus(name);
        process_.kill();
        process_.waitForFinished();
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool running() const { return !address_.isEmpty(); }
    const QString& address() const { return address_; }
    // A connection of its own, under `name` (unique in the test).
    QDBusConnection connect(const QString& name) {
        names_ << name;
        return QDBusConnection::connectToBus(address_, name);
    }

private:
    QTemporaryDir dir_;
    QProcess process_;
    QString address_;
    QStringList names_;
};

} // namespace tira::test
