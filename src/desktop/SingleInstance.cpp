#include "desktop/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <functional>
#include <list>
#include <optional>

#if defined(Q_OS_UNIX)
#include <QSocketNotifier>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#else
#include <QLocalServer>
#include <QLocalSocket>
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

#if defined(Q_OS_UNIX)

namespace {

// What a listener does with the bytes of one connection so far: wait for more (no whole
// line yet), drop the connection (more than a request's bytes and no line), or answer
// the line (of which no more than a request's bytes are looked at).
enum class LineState { Incomplete, TooLong, Complete };

LineState requestLine(const QByteArray& received, QString* request) {
    const qsizetype end = received.indexOf('\n');
    if (end < 0) return received.size() > kMaxRequestBytes ? LineState::TooLong : LineState::Incomplete;
    *request = QString::fromUtf8(received.left(std::min<qsizetype>(end, kMaxRequestBytes))).trimmed();
    return LineState::Complete;
}

// A descriptor closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { reset(); }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// The socket's address; nothing when the path does not fit one.
std::optional<sockaddr_un> socketAddress(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (native.isEmpty() || static_cast<std::size_t>(native.size()) >= sizeof(address.sun_path)) return std::nullopt;
    std::memcpy(address.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
    return address;
}

// Waits until `fd` is ready for `events` or the time is up.
bool waitFor(int fd, short events, int timeoutMs) {
    pollfd entry {fd, events, 0};
    for (;;) {
        const int ready = ::poll(&entry, 1, timeoutMs);
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

} // namespace

// Accepts the connections of later starts and reads each one's request line; both on the
// event loop of the thread that listens.
class SingleInstance::Listener {
public:
    explicit Listener(SingleInstance* owner) : owner_(owner) {}
    ~Listener() {
        connections_.clear();
        acceptNotifier_.reset();
        if (socket_.valid()) ::unlink(QFile::encodeName(path_).constData());
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    bool listen(const QString& path, QString* error) {
        auto fail = [&](const QString& why) {
            if (error != nullptr) *error = QStringLiteral("cannot listen on %1: %2").arg(path, why);
            return false;
        };
        const std::optional<sockaddr_un> address = socketAddress(path);
        if (!address) return fail(QStringLiteral("the path is too long for a local socket"));
        Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (!socket.valid()) return fail(QString::fromLocal8Bit(std::strerror(errno)));
        // The socket file is for this user alone: read and write (connecting) for the user,
        // nothing for others. On Linux the file bind makes takes the socket's own mode, so
        // it is never open to others, not even for a moment; elsewhere the folder, which
        // only the user can enter, covers the moment until the chmod below.
        ::fchmod(socket.get(), S_IRUSR | S_IWUSR);
        // The lock is ours, so a socket file left behind is a dead instance's.
        const QByteArray native = QFile::encodeName(path);
        ::unlink(native.constData());
        if (::bind(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0) {
            return fail(QString::fromLocal8Bit(std::strerror(errno)));
        }
        path_ = path;
        if (::chmod(native.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(socket.get(), kBacklog) != 0) {
            const QString why = QString::fromLocal8Bit(std::strerror(errno));
            ::unlink(native.constData());
            return fail(why);
        }
        socket_ = std::move(socket);
        acceptNotifier_ = std::make_unique<QSocketNotifier>(socket_.get(), QSocketNotifier::Read);
        QObject::connect(acceptNotifier_.get(), &QSocketNotifier::activated, owner_, [this] { accept(); });
        return true;
    }

private:
    struct Connection {
        Descriptor socket;
        QByteArray received;
        std::unique_ptr<QSocketNotifier> notifier;
    };
    static constexpr int kBacklog = 16;

    void accept() {
        for (;;) {
            Descriptor socket(::accept4(socket_.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
            if (!socket.valid()) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                return; // EAGAIN: no more waiting; anything else: tried again on the next turn
            }
            auto connection = std::make_unique<Connection>();
            connection->socket = std::move(socket);
            connection->notifier = std::make_unique<QSocketNotifier>(connection->socket.get(), QSocketNotifier::Read);
            Connection* raw = connection.get();
            QObject::connect(raw->notifier.get(), &QSocketNotifier::activated, owner_, [this, raw] { read(raw); });
            connections_.push_back(std::move(connection));
        }
    }

    // Reads what has come; a whole line is answered and the connection closed. A request
    // may come in pieces: the line is gathered over as many reads as it takes.
    void read(Connection* connection) {
        char chunk[kMaxRequestBytes + 1];
        bool open = true;
        for (;;) {
            const ssize_t count = ::read(connection->socket.get(), chunk, sizeof(chunk));
            if (count > 0) {
                connection->received.append(chunk, count);
                if (connection->received.size() > kMaxRequestBytes) break;
                continue;
            }
            if (count < 0 && errno == EINTR) continue;
            open = count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
            break;
        }
        QString request;
        const LineState state = requestLine(connection->received, &request);
        if (state == LineState::Incomplete && open) return;
        if (state == LineState::Complete) {
            ::send(connection->socket.get(), kAcknowledge.constData(), static_cast<std::size_t>(kAcknowledge.size()),
                   MSG_NOSIGNAL);
        }
        close(connection);
        // Last: a slot may end the program and this object with it.
        if (state == LineState::Complete && (request == kShowRequest || request == kQuitRequest)) {
            emit owner_->requestReceived(request);
        }
    }

    void close(Connection* connection) {
        // The notifier is in the middle of its own signal: it goes on the next turn.
        connection->notifier->setEnabled(false);
        connection->notifier.release()->deleteLater();
        connections_.remove_if([connection](const auto& each) { return each.get() == connection; });
    }

    SingleInstance* owner_;
    QString path_;
    Descriptor socket_;
    std::unique_ptr<QSocketNotifier> acceptNotifier_;
    std::list<std::unique_ptr<Connection>> connections_;
};

namespace {

// One try at asking the instance at `path`: nothing when nobody listens there (yet),
// else whether it acknowledged the request.
std::optional<bool> ask(const QString& path, const QByteArray& request, const std::function<int()>& left) {
    const std::optional<sockaddr_un> address = socketAddress(path);
    if (!address) return false;
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!socket.valid()) return false;
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0) {
        return std::nullopt; // no socket file, nobody listening, or its queue full: try again
    }
    for (qsizetype sent = 0; sent < request.size();) {
        const ssize_t count = ::send(socket.get(), request.constData() + sent, static_cast<std::size_t>(request.size() - sent),
                                     MSG_NOSIGNAL);
        if (count > 0) {
            sent += count;
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(socket.get(), POLLOUT, left())) return false;
        } else {
            return false;
        }
    }
    QByteArray answer;
    while (!answer.contains('\n') && answer.size() <= kMaxRequestBytes) {
        char chunk[kMaxRequestBytes];
        const ssize_t count = ::read(socket.get(), chunk, sizeof(chunk));
        if (count > 0) {
            answer.append(chunk, count);
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(socket.get(), POLLIN, left())) return false;
        } else {
            return false; // closed before a whole answer
        }
    }
    return answer.left(answer.indexOf('\n') + 1) == kAcknowledge;
}

} // namespace

#else

class SingleInstance::Listener {
public:
    explicit Listener(SingleInstance* owner) : owner_(owner) {
        QObject::connect(&server_, &QLocalServer::newConnection, owner_, [this] { accept(); });
    }

    bool listen(const QString& path, QString* error) {
        // The lock is ours, so a socket left behind is a dead instance's.
        QLocalServer::removeServer(path);
        server_.setSocketOptions(QLocalServer::UserAccessOption);
        if (!server_.listen(path)) {
            if (error != nullptr) *error = QStringLiteral("cannot listen on %1: %2").arg(path, server_.errorString());
            return false;
        }
        return true;
    }

private:
    void accept() {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, owner_, [this, socket] {
                if (!socket->canReadLine()) {
                    if (socket->bytesAvailable() > kMaxRequestBytes) socket->abort();
                    return;
                }
                const QString request = QString::fromUtf8(socket->readLine(kMaxRequestBytes)).trimmed();
                socket->write(kAcknowledge);
                socket->flush();
                socket->disconnectFromServer();
                if (request == kShowRequest || request == kQuitRequest) emit owner_->requestReceived(request);
            });
        }
    }

    SingleInstance* owner_;
    QLocalServer server_;
};

namespace {

std::optional<bool> ask(const QString& path, const QByteArray& request, const std::function<int()>& left) {
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(left())) return std::nullopt;
    socket.write(request);
    if (!socket.waitForBytesWritten(left())) return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(left())) return false;
    }
    return socket.readLine(kMaxRequestBytes) == kAcknowledge;
}

} // namespace

#endif

SingleInstance::SingleInstance(const QString& key, QObject* parent) : QObject(parent), key_(key) {}

SingleInstance::~SingleInstance() {
    listener_.reset();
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
    auto listener = std::make_unique<Listener>(this);
    if (!listener->listen(socketPath(key_), error)) return false;
    listener_ = std::move(listener);
    return true;
}

bool SingleInstance::send(const QString& key, const QString& request, int timeoutMs) {
    QElapsedTimer elapsed;
    elapsed.start();
    const std::function<int()> left = [&] { return std::max(1, timeoutMs - static_cast<int>(elapsed.elapsed())); };
    const QByteArray line = request.toUtf8() + '\n';
    // The primary may hold the lock but not listen yet: try again until the time is up.
    for (;;) {
        // Only a socket of the user's own is asked (and believed).
        if (QFileInfo::exists(socketPath(key)) && !ownedByUser(socketPath(key))) return false;
        if (const std::optional<bool> answered = ask(socketPath(key), line, left)) return *answered;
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
