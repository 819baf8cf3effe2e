// tira_tray_host: the tray a desktop has, for bench/startup.sh. It owns
// org.kde.StatusNotifierWatcher on the session bus and says a host is there, as the
// panels of KDE, GNOME (with its app-indicator extension), Cinnamon and others do, so
// that a program started on the bench's private bus finds a tray and puts its icon in it
// the way it does on a desktop: the bus calls it makes to find the tray and register its
// item are part of what is measured. It draws nothing and asks the items for nothing.
//
// Prints "ready" once the name is owned; runs until it is ended.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>

#include <cstdio>

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

class StatusNotifierWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)

public:
    QStringList items() const { return items_; }
    static bool hostRegistered() { return true; }
    static int protocolVersion() { return 0; }

public slots:
    // An item names its bus name (or an object path, in which case the caller's name).
    void RegisterStatusNotifierItem(const QString& service, const QDBusMessage& message) {
        const QString item = service.startsWith(QLatin1Char('/')) ? message.service() + service : service;
        if (!items_.contains(item)) items_.append(item);
        emit StatusNotifierItemRegistered(item);
    }
    void RegisterStatusNotifierHost(const QString&) {}

signals:
    void StatusNotifierItemRegistered(const QString& item);
    void StatusNotifierItemUnregistered(const QString& item);
    void StatusNotifierHostRegistered();

private:
    QStringList items_;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "tira_tray_host: no session bus\n");
        return 2;
    }
    StatusNotifierWatcher watcher;
    if (!bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                QDBusConnection::ExportAllProperties)) {
        std::fprintf(stderr, "tira_tray_host: cannot export the watcher\n");
        return 1;
    }
    if (!bus.registerService(kWatcherService)) {
        std::fprintf(stderr, "tira_tray_host: %s is taken\n", qPrintable(kWatcherService));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

#include "TrayHost.moc"
