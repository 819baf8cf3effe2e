#include "desktop/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

namespace tira::desktop {

namespace {

// Requests are one short line; anything longer is not ours.
constexpr qint64 kMaxRequestBytes = 64;
const QByteArray kAcknowledge = QByteArrayLiteral("ok\n");
constexpr int kRetryPauseMs = 50;

QString runtimeFolder() {
    // $XDG_RUNTIME_DIR: private to the user (mode 0700) and emptied at log-out.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return folder;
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
    QDir().mkpath(runtimeFolder());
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
