#include "desktop/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace tira::desktop {

namespace {

// Requests are one short line; anything longer is not ours.
constexpr qint64 kMaxRequestBytes = 64;
const QByteArray kAcknowledge = QByteArrayLiteral("ok\n");
constexpr int kRetryPauseMs = 50;

#if defined(Q_OS_UNIX)
// A folder only this user can use: a real folder (no link), owned by the user, closed
// to everyone else. Folders of the user's own that are open to others are closed.
bool isPrivateFolder(const QByteArray& path) {
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return false;
    return (info.st_mode & 077) == 0 || ::chmod(path.constData(), 0700) == 0;
}

// `path` made if it is not there (mode 0700 from the start, so nobody can get in
// between) and used only if it is private.
bool privateFolder(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) return false;
    return isPrivateFolder(native);
}
#endif

// Where the lock and the socket live. $XDG_RUNTIME_DIR, the user's own folder for
// them (mode 0700, emptied at log-out). Without it, a folder of the user's own in the
// temporary folder, "tira-UID"; the temporary folder is everyone's, so that folder is
// used only when it is a real folder owned by this user and closed to others (another
// user may have made it first). Failing that, one in the user's cache folder. Empty when
// none can be had.
QString runtimeFolder() {
#if defined(Q_OS_UNIX)
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && isPrivateFolder(QFile::encodeName(runtime))) return runtime;
    const QString mine = QDir::tempPath() + QStringLiteral("/tira-") + QString::number(::geteuid());
    if (privateFolder(mine)) return mine;
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!QDir::isAbsolutePath(cache)) cache = QDir::homePath() + QStringLiteral("/.cache");
    if (QDir().mkpath(cache) && privateFolder(cache + QStringLiteral("/tira-runtime"))) {
        return cache + QStringLiteral("/tira-runtime");
    }
    return {};
#else
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    QDir().mkpath(folder);
    return folder;
#endif
}

// Whether the file at `path` is this user's: a lock or socket of another user's is
// never taken for one of this program's.
bool ownedByUser(const QString& path) {
#if defined(Q_OS_UNIX)
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && info.st_uid == ::geteuid();
#else
    Q_UNUSED(path);
    return true;
#endif
}

QString baseName(const QString& key) {
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("tira-") + QString::fromLatin1(digest);
}

} // namespace

QString SingleInstance::lockPath(const QString& key) { return runtimeFolder() + '/' + baseName(key) + ".lock"; }

QString SingleInstance::socketPath(const QString& key) { return runtimeFolder() + '/' + baseName(key) + ".socket"; }

SingleInstance::SingleInstance(const QString& key, QObject* parent) : QObject(parent), key_(key) {
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
}

SingleInstance::~SingleInstance() {
    server_.close();
    if (lock_) lock_->unlock();
}

SingleInstance::Role SingleInstance::acquire(QString* error) {
    if (runtimeFolder().isEmpty()) {
        if (error != nullptr) {
            *error = QStringLiteral("no folder of this user's own for the lock: XDG_RUNTIME_DIR is not set and neither "
                                    "%1 nor the cache folder can be one")
                         .arg(QDir::tempPath() + QStringLiteral("/tira-UID"));
        }
        return Role::Failed;
    }
    // In a folder of the user's own only the user (or root) can have put anything; what
    // is not the user's is not taken for a lock.
    if (QFileInfo::exists(lockPath(key_)) && !ownedByUser(lockPath(key_))) QFile::remove(lockPath(key_));
    lock_ = std::make_unique<QLockFile>(lockPath(key_));
    // Never stale by age: only a lock whose process has gone is taken over.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        const QLockFile::LockError reason = lock_->error();
        lock_.reset();
        if (reason == QLockFile::LockFailedError) return Role::Secondary;
        if (error != nullptr) *error = QStringLiteral("cannot create the lock file %1").arg(lockPath(key_));
        return Role::Failed;
    }
    return Role::Primary;
}

bool SingleInstance::listen(QString* error) {
    if (!lock_) return false;
    // The lock is ours, so a socket file left behind is a dead instance's.
    QLocalServer::removeServer(socketPath(key_));
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(socketPath(key_))) {
        if (error != nullptr) *error = QStringLiteral("cannot listen on %1: %2").arg(socketPath(key_), server_.errorString());
        return false;
    }
    return true;
}

void SingleInstance::acceptConnection() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kMaxRequestBytes) socket->abort();
                return;
            }
            const QString request = QString::fromUtf8(socket->readLine(kMaxRequestBytes)).trimmed();
            socket->write(kAcknowledge);
            socket->flush();
            socket->disconnectFromServer();
            if (request == kShowRequest || request == kQuitRequest) emit requestReceived(request);
        });
    }
}

bool SingleInstance::send(const QString& key, const QString& request, int timeoutMs) {
    QElapsedTimer elapsed;
    elapsed.start();
    auto left = [&] { return std::max(1, timeoutMs - static_cast<int>(elapsed.elapsed())); };
    // The primary may hold the lock but not listen yet: try again until the time is up.
    for (;;) {
        // Only a socket of the user's own is asked (and believed).
        if (QFileInfo::exists(socketPath(key)) && !ownedByUser(socketPath(key))) return false;
        QLocalSocket socket;
        socket.connectToServer(socketPath(key));
        if (socket.waitForConnected(left())) {
            socket.write(request.toUtf8() + '\n');
            if (!socket.waitForBytesWritten(left())) return false;
            while (!socket.canReadLine()) {
                if (!socket.waitForReadyRead(left())) return false;
            }
            return socket.readLine(kMaxRequestBytes) == kAcknowledge;
        }
        if (elapsed.elapsed() + kRetryPauseMs >= timeoutMs) return false;
        QThread::msleep(static_cast<unsigned long>(kRetryPauseMs));
    }
}

bool SingleInstance::isRunning(const QString& key, int timeoutMs) {
    // No lock file: no instance, and nothing to wait for (one that holds the lock but
    // does not listen yet is waited for by send).
    if (!QFileInfo::exists(lockPath(key))) return false;
    return send(key, kPingRequest, timeoutMs);
}

} // namespace tira::desktop
