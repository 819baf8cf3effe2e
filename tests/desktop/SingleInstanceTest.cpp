// The single instance's local socket where its failures would show: a socket file left by
// a killed instance, a request that comes in pieces or never ends, the socket file's
// mode, and a socket planted by another user. The whole hand-over between processes is
// tests/app/instance_test.sh's.

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "desktop/SingleInstance.h"

using namespace tira;

namespace {

// A later start's end of the socket, done by hand so that the test decides how the
// bytes are cut; the listener's side runs on this thread's event loop meanwhile.
class Client {
public:
    explicit Client(const QString& path) : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(path);
        std::memcpy(address.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
        connected_ = ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~Client() { ::close(fd_); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    bool connected() const { return connected_; }
    void write(const QByteArray& bytes) {
        QCOMPARE(::send(fd_, bytes.constData(), static_cast<std::size_t>(bytes.size()), MSG_NOSIGNAL),
                 static_cast<ssize_t>(bytes.size()));
    }
    // What the listener answered until it closed the connection; `open` says whether it
    // was still open when the time was up.
    QByteArray answer(int waitMs, bool* open) {
        QByteArray received;
        QDeadlineTimer deadline(waitMs);
        while (!deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            char chunk[64];
            const ssize_t count = ::read(fd_, chunk, sizeof(chunk));
            if (count > 0) received.append(chunk, count);
            if (count == 0) {
                *open = false;
                return received;
            }
        }
        *open = true;
        return received;
    }

private:
    int fd_;
    bool connected_ = false;
};

// A socket file bound and never unlinked, as a killed instance leaves it.
void leaveDeadSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(address.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
    QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        runtime_ = std::make_unique<QTemporaryDir>();
        QVERIFY(runtime_->isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_->path()));
    }

    // A killed instance leaves its socket file; the next primary listens in its place,
    // on a socket file only its user can connect to, and takes it away when it ends.
    void aDeadInstancesSocketIsReplaced() {
        const QString key = QStringLiteral("dead");
        leaveDeadSocket(desktop::SingleInstance::socketPath(key));
        QVERIFY(!desktop::SingleInstance::send(key, desktop::kShowRequest, 200)); // nobody answers on it
        {
            desktop::SingleInstance instance(key);
            QCOMPARE(instance.acquire(), desktop::SingleInstance::Role::Primary);
            QString error;
            QVERIFY2(instance.listen(&error), qPrintable(error));
            struct stat info {};
            QCOMPARE(::lstat(QFile::encodeName(desktop::SingleInstance::socketPath(key)).constData(), &info), 0);
            QVERIFY(S_ISSOCK(info.st_mode));
            QCOMPARE(info.st_mode & 0777, static_cast<mode_t>(0600));

            QSignalSpy requests(&instance, &desktop::SingleInstance::requestReceived);
            Client client(desktop::SingleInstance::socketPath(key));
            QVERIFY(client.connected());
            client.write("show\n");
            bool open = true;
            QCOMPARE(client.answer(5000, &open), QByteArray("ok\n"));
            QVERIFY(!open);
            QCOMPARE(requests.size(), 1);
            QCOMPARE(requests.at(0).at(0).toString(), desktop::kShowRequest);
        }
        QVERIFY(!QFile::exists(desktop::SingleInstance::socketPath(key)));
    }

    // Requests as they may arrive: in pieces, answered once the line is whole; a ping,
    // answered and not passed on; an unknown line, answered and not passed on; bytes with
    // no line end, dropped without an answer.
    void requestsAsTheyArrive_data() {
        QTest::addColumn<QByteArrayList>("pieces");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("passedOn");
        QTest::newRow("in pieces") << QByteArrayList {"q", "ui", "t\n"} << QByteArray("ok\n") << QStringList {"quit"};
        QTest::newRow("ping") << QByteArrayList {"ping\n"} << QByteArray("ok\n") << QStringList {};
        QTest::newRow("unknown") << QByteArrayList {"open the door\n"} << QByteArray("ok\n") << QStringList {};
        QTest::newRow("no line end") << QByteArrayList {QByteArray(40, 's'), QByteArray(40, 's')} << QByteArray()
                                     << QStringList {};
    }
    void requestsAsTheyArrive() {
        QFETCH(QByteArrayList, pieces);
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, passedOn);
        const QString key = QStringLiteral("pieces");
        desktop::SingleInstance instance(key);
        QCOMPARE(instance.acquire(), desktop::SingleInstance::Role::Primary);
        QVERIFY(instance.listen());
        QSignalSpy requests(&instance, &desktop::SingleInstance::requestReceived);

        Client client(desktop::SingleInstance::socketPath(key));
        QVERIFY(client.connected());
        bool open = false;
        for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
            client.write(pieces.at(i));
            QCOMPARE(client.answer(50, &open), QByteArray()); // nothing yet, still open
            QVERIFY(open);
        }
        client.write(pieces.last());
        QCOMPARE(client.answer(5000, &open), answer);
        QVERIFY(!open); // answered or dropped: closed either way
        QStringList received;
        for (const QList<QVariant>& request : requests) received << request.at(0).toString();
        QCOMPARE(received, passedOn);
    }

    // A socket file of another user's where this user's should be is never asked.
    void anotherUsersSocketIsNotAsked() {
        if (::geteuid() != 0) QSKIP("only root can give a socket file to another user");
        const QString key = QStringLiteral("planted");
        desktop::SingleInstance instance(key);
        QCOMPARE(instance.acquire(), desktop::SingleInstance::Role::Primary);
        QVERIFY(instance.listen());
        QSignalSpy requests(&instance, &desktop::SingleInstance::requestReceived);
        QCOMPARE(::chown(QFile::encodeName(desktop::SingleInstance::socketPath(key)).constData(), 65534, 65534), 0);
        QVERIFY(!desktop::SingleInstance::send(key, desktop::kShowRequest, 200));
        QCoreApplication::processEvents();
        QCOMPARE(requests.size(), 0);
    }

private:
    std::unique_ptr<QTemporaryDir> runtime_;
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
