#pragma once
// One running instance of a program per user and data folder. The first start takes a
// lock and listens on a local socket in a folder only the user can use ($XDG_RUNTIME_DIR,
// else one the user owns alone in the temporary or cache folder); a later start
// finds the lock taken and hands the first one a request ("show", "quit") instead of
// opening a second window. A lock left by a crashed instance names a process that no
// longer runs, and the next start takes it over. On POSIX systems the socket is a plain
// local stream socket watched on the event loop (no network library loaded at start);
// on Windows a QLocalServer's named pipe.

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

namespace tira::desktop {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Role { Primary, Secondary, Failed };

    // `key` names the program and what it serves (for the configuration program:
    // its name and the data folder), so two data folders may each have one instance.
    explicit SingleInstance(const QString& key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Primary: this process holds the lock. Secondary: another live process holds it.
    // Failed: neither (the runtime folder cannot be used); the reason is in `error`.
    // Needs no application object, so a second start can end before making one.
    Role acquire(QString* error = nullptr);
    // The primary's second step, once the application object exists: listen for the
    // requests of later starts.
    bool listen(QString* error = nullptr);

    // Sends one request to the primary instance and waits for its answer; false when no
    // instance answered within the time.
    static bool send(const QString& key, const QString& request, int timeoutMs = 3000);
    // Whether a primary instance for the key runs and answers; false at once when no
    // lock file for the key exists.
    static bool isRunning(const QString& key, int timeoutMs = 1000);

    // Where the lock and the socket of a key live (for messages and tests).
    static QString lockPath(const QString& key);
    static QString socketPath(const QString& key);

signals:
    // A request from a later start; the primary acknowledges it before this is emitted.
    void requestReceived(const QString& request);

private:
    class Listener;

    QString key_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<Listener> listener_;
};

// Requests the programs understand.
inline const QString kShowRequest = QStringLiteral("show");
inline const QString kQuitRequest = QStringLiteral("quit");
inline const QString kPingRequest = QStringLiteral("ping");

} // namespace tira::desktop
