// The updater as a program, in-process: refusing to run beside the configuration
// program, a missing picture, termination signals deferred while the firmware is
// written, and logind's shutdown inhibitor (a fake one on a private bus) held for
// exactly as long.
#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QProcess>
#include <QStandardPaths>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <optional>

#include "UpdaterGuiTestSupport.h"
#include "support/PrivateBus.h"
#include "desktop/ProgramKeys.h"
#include "desktop/ShutdownInhibitor.h"
#include "desktop/SingleInstance.h"
#include "layout/ControlIds.h"
#include "updater-gui/UpdaterApp.h"

namespace tira::updater_gui::test {

using layout::idOf;
using layout::UpdaterControl;

namespace {

const QString kNameLine = QStringLiteral("[the fub firmware file name is:]TIRA_FW_1.27.fub");

QString line(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A configuration program as the updater meets it: a process (here a thread) that holds
// its single-instance lock and answers on its socket.
class FakeConfigurationProgram {
public:
    explicit FakeConfigurationProgram(const std::filesystem::path& dataFolder) {
        thread_.start();
        context_.moveToThread(&thread_);
        QMetaObject::invokeMethod(
            &context_,
            [this, key = desktop::configurationProgramKey(dataFolder)] {
                instance_ = std::make_unique<desktop::SingleInstance>(key);
                listening_ = instance_->acquire() == desktop::SingleInstance::Role::Primary && instance_->listen();
            },
            Qt::BlockingQueuedConnection);
    }
    ~FakeConfigurationProgram() {
        QMetaObject::invokeMethod(
            &context_, [this] { instance_.reset(); }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    bool listening() const { return listening_; }

private:
    QThread thread_;
    QObject context_;
    std::unique_ptr<desktop::SingleInstance> instance_;
    bool listening_ = false;
};

} // namespace

// logind's Inhibit, as far as the updater uses it: a descriptor whose holder blocks
// shutdown and sleep until every copy of it is closed.
class FakeLogind : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    ~FakeLogind() override {
        if (readEnd_ >= 0) ::close(readEnd_);
    }
    QStringList calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    // Whether someone still holds the descriptor last handed out.
    bool held() const {
        std::lock_guard lock(mutex_);
        if (readEnd_ < 0) return false;
        pollfd watch{readEnd_, POLLIN, 0};
        return ::poll(&watch, 1, 0) == 0;
    }

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why, const QString& mode) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return {};
        QDBusUnixFileDescriptor handed(ends[1]); // a copy goes to the caller
        ::close(ends[1]);
        std::lock_guard lock(mutex_);
        if (readEnd_ >= 0) ::close(readEnd_);
        readEnd_ = ends[0];
        calls_ << QStringList{what, who, why, mode}.join(QLatin1Char('|'));
        return handed;
    }

private:
    mutable std::mutex mutex_;
    QStringList calls_;
    int readEnd_ = -1;
};

namespace {

// The fake on a bus, answering from a thread of its own: the updater's call blocks the
// window's thread until the answer comes.
class FakeLogindService {
public:
    explicit FakeLogindService(tira::test::PrivateBus& bus) : connection_(bus.connect(QStringLiteral("fake-logind"))) {
        thread_.start();
        logind.moveToThread(&thread_);
        registered_ = connection_.registerObject(kPath, &logind, QDBusConnection::ExportAllSlots) &&
                      connection_.registerService(QStringLiteral("org.freedesktop.login1"));
    }
    ~FakeLogindService() {
        connection_.unregisterService(QStringLiteral("org.freedesktop.login1"));
        connection_.unregisterObject(kPath);
        thread_.quit();
        thread_.wait();
    }
    bool registered() const { return registered_; }

    FakeLogind logind;

private:
    inline static const QString kPath = QStringLiteral("/org/freedesktop/login1");
    QThread thread_;
    QDBusConnection connection_;
    bool registered_ = false;
};

// The program on the virtual mouse, as main() makes it, with seams that answer at once.
class AppRig {
public:
    tira::test::TempDir temp;
    platform::VirtualClock clock{1'000'000};
    GatedClock flowClock{clock};
    updater::test::FubContents fub;
    sim::VirtualTira mouse{clock};
    FakeUpdaterSeams* seams = nullptr;
    std::unique_ptr<UpdaterApp> app;
    ScreenRecorder recorder;

    ~AppRig() {
        flowClock.release(); // a test that failed midway leaves no worker waiting
        app.reset();
    }

    std::filesystem::path dataFolder() const { return temp.path() / "data"; }
    std::filesystem::path programFolder() const { return temp.path() / "updater"; }

    void package(std::uint16_t version, std::size_t length) {
        std::filesystem::create_directories(programFolder());
        fub.version = version;
        fub.first = sim::makeVirtualFirmwareImage(version, length, 1);
        updater::test::writePackage(programFolder(), updater::test::buildFub(fub));
    }

    // Logind is asked on `bus`: by default a connection to no bus at all.
    bool start(QDBusConnection bus = QDBusConnection(QStringLiteral("tira-test-no-bus")),
               const QString& skin = skinFolder()) {
        auto owned = std::make_unique<FakeUpdaterSeams>();
        seams = owned.get();
        app = std::make_unique<UpdaterApp>(
            UpdaterAppOptions{dataFolder(), programFolder(), skin}, mouse, flowClock, std::move(owned),
            std::make_unique<desktop::ShutdownInhibitor>(bus, QStringLiteral("TIRA Updater"),
                                                         QStringLiteral("Writing new firmware into the mouse")));
        const bool started = app->start(nullptr);
        if (app->window() != nullptr) recorder.watch(*app->window());
        // The start-up check runs on the flow's worker; its screens come in order.
        if (started && settleCheck) settle();
        return started;
    }
    bool settleCheck = true;
    void settle() {
        app->flow()->waitForWorker();
        QCoreApplication::processEvents();
    }
    void click(int id) { QTest::mouseClick(app->window()->button(id), Qt::LeftButton); }
    QStringList logLines() const {
        return toQStringList(updater::test::logMessages(dataFolder() / "Log" / "PEMLALog.log"));
    }
    std::size_t reports() const { return mouse.setFeatureCount() + mouse.getFeatureCount(); }
};

} // namespace

class UpdaterAppTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pleaseExitWhileTheConfigurationProgramRuns();
    void missingPictureEndsTheProgramUntouched();
    void aSignalWithoutAnUpdateEndsAtOnce();
    void theSearchShowsAndEndsAtOnce_data();
    void theSearchShowsAndEndsAtOnce();
    void signalsWaitUntilTheMouseIsSafe();
    void shutdownInhibitor_data();
    void shutdownInhibitor();

private:
    tira::test::TempDir runtime_;
};

void UpdaterAppTest::initTestCase() {
    // The single-instance locks and sockets of this test's programs only.
    std::filesystem::permissions(runtime_.path(), std::filesystem::perms::owner_all);
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime_.path().string()));
}

void UpdaterAppTest::pleaseExitWhileTheConfigurationProgramRuns() {
    {
        // A configuration program serving another data folder is not in the way.
        AppRig rig;
        rig.package(320, 2000);
        FakeConfigurationProgram other(rig.temp.path() / "other");
        QVERIFY(other.listening());
        QVERIFY(rig.start());
        QCOMPARE(rig.recorder.screens.value(0).left(18), QStringLiteral("05 Update firmware"));
    }
    AppRig rig;
    rig.package(320, 2000);
    FakeConfigurationProgram configuration(rig.dataFolder());
    QVERIFY(configuration.listening());
    QVERIFY(rig.start());
    QCOMPARE(rig.recorder.screens, QStringList{QStringLiteral("11 Please exit | 1001 | 1007 V2.02")});
    QVERIFY(rig.app->window()->isVisible());
    // Neither the package nor the mouse was touched.
    QCOMPARE(rig.reports(), std::size_t{0});
    QVERIFY(rig.logLines().isEmpty());
    rig.click(layout::idOf(UpdaterControl::Ok));
    QVERIFY(rig.app->ended());
    QCOMPARE(rig.seams->quits, std::vector<int>{0});
}

void UpdaterAppTest::missingPictureEndsTheProgramUntouched() {
    tira::test::TempDir skin;
    const QDir from(skinFolder());
    const QDir to(QString::fromStdString(skin.path().string()));
    for (const QString& name : from.entryList(QDir::Files)) {
        if (name != QStringLiteral("11 Please exit Normal.bmp"))
            QVERIFY(QFile::copy(from.filePath(name), to.filePath(name)));
    }
    AppRig rig;
    rig.package(320, 2000);
    QVERIFY(!rig.start(QDBusConnection(QStringLiteral("tira-test-no-bus")), to.path()));
    QCOMPARE(rig.app->exitCode(), 1);
    QCOMPARE(rig.seams->messages, QStringList{QStringLiteral("UI load failed!")});
    QVERIFY(!rig.app->window()->isVisible());
    QCOMPARE(rig.reports(), std::size_t{0});
    QVERIFY(rig.logLines().isEmpty());
}

void UpdaterAppTest::aSignalWithoutAnUpdateEndsAtOnce() {
    AppRig rig;
    rig.package(320, 2000);
    QVERIFY(rig.start());
    ::raise(SIGINT);
    QTRY_VERIFY(rig.app->ended());
    QCOMPARE(rig.seams->quits, std::vector<int>{0});
    QCOMPARE(rig.logLines().value(rig.logLines().size() - 1), QStringLiteral("SIGINT") + line(kLogSignalEnds));
}

void UpdaterAppTest::theSearchShowsAndEndsAtOnce_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("close") << "close";
    QTest::newRow("SIGTERM") << "SIGTERM";
    QTest::newRow("SIGINT") << "SIGINT";
}

// Without the mouse the updater searches for its bootloader for up to five minutes: its
// window shows that it searches, with Cancel, and Cancel, the close box or a
// termination signal end it at once.
void UpdaterAppTest::theSearchShowsAndEndsAtOnce() {
    QFETCH(QString, how);
    AppRig rig;
    rig.package(320, 2000);
    rig.mouse.unplug();
    rig.settleCheck = false;
    // The worker stands in the long search, ten seconds after the notice, until stopped.
    rig.flowClock.holdAt(updater::kSearchSliceMs, (3000 + 10'000) / updater::kSearchSliceMs);
    rig.flowClock.releaseWhen([&rig] { return rig.app->flow()->stopped(); });
    const std::uint64_t begin = rig.clock.nowMs();
    QVERIFY(rig.start());
    // The window answers the worker meanwhile (the notice box, the screens).
    QTRY_VERIFY(rig.flowClock.held());
    QCoreApplication::processEvents();
    QVERIFY(rig.app->window()->isVisible());
    QCOMPARE(rig.recorder.screens, QStringList{QStringLiteral("12 Searching | 1002 | 1003 | 1007 V2.02")});
    QCOMPARE(rig.seams->messages.size(), 1);

    if (how == "Cancel") rig.click(layout::idOf(layout::UpdaterControl::Cancel));
    if (how == "close") rig.click(layout::idOf(layout::UpdaterControl::Close));
    if (how == "SIGTERM") ::raise(SIGTERM);
    if (how == "SIGINT") ::raise(SIGINT);
    QTRY_VERIFY(rig.app->ended());
    rig.settle();
    QCOMPARE(rig.seams->quits, std::vector<int>{0});
    QVERIFY(!rig.app->window()->isVisible());
    QCOMPARE(rig.recorder.screens.size(), 1); // no "02 Can not find" after it
    QCOMPARE(rig.clock.nowMs() - begin, std::uint64_t{3000 + 10'000 + updater::kSearchSliceMs});
    const QStringList lines = rig.logLines();
    QVERIFY(lines.contains(line(updater::kLogStopped)));
    if (how.startsWith("SIG")) QVERIFY(lines.contains(how + line(kLogSignalEnds)));
    QCOMPARE(rig.reports(), std::size_t{0});
}

void UpdaterAppTest::signalsWaitUntilTheMouseIsSafe() {
    AppRig rig;
    rig.package(320, 4000);
    QVERIFY(rig.start());
    rig.flowClock.holdAt(kAfterBlockMs, 1);
    rig.click(layout::idOf(UpdaterControl::Ok));
    QVERIFY(rig.flowClock.waitUntilHeld());

    ::raise(SIGTERM);
    const QString deferred = QStringLiteral("SIGTERM") + line(kLogSignalDeferred);
    QTRY_VERIFY(rig.logLines().contains(deferred));
    ::raise(SIGINT);
    QTest::qWait(50);
    QVERIFY(!rig.app->ended());
    QVERIFY(rig.seams->quits.empty());
    QVERIFY(rig.app->window()->isVisible());

    rig.flowClock.release();
    rig.settle();
    QTRY_VERIFY(rig.app->ended());
    QCOMPARE(rig.seams->quits, std::vector<int>{0});
    QCOMPARE(rig.recorder.screens.value(rig.recorder.screens.size() - 1).left(22),
             QStringLiteral("09 Successfully update"));
    QVERIFY(std::equal(rig.mouse.flashBytes().begin(), rig.mouse.flashBytes().begin() + 4000, rig.fub.first.begin()));
    QVERIFY(rig.mouse.state().firmwareIntact);
    // No logind here: said once; the deferral said once, for the first signal.
    QCOMPARE(rig.logLines(),
             (QStringList{kNameLine,
                          line(kLogNotInhibited) + QStringLiteral("no system D-Bus (Not connected to D-Bus server)"),
                          "HC_OK", "HC_OK", "HC_OK", deferred, "HC_OK"}));
}

void UpdaterAppTest::shutdownInhibitor_data() {
    QTest::addColumn<bool>("logind");
    QTest::newRow("logind on the bus") << true;
    QTest::newRow("no logind on the bus") << false;
}

void UpdaterAppTest::shutdownInhibitor() {
    QFETCH(bool, logind);
    tira::test::PrivateBus bus;
    if (!bus.running()) QSKIP("dbus-daemon is not installed");
    std::optional<FakeLogindService> service;
    if (logind) {
        service.emplace(bus);
        QVERIFY(service->registered());
    }
    auto held = [&] { return service && service->logind.held(); };
    auto calls = [&] { return service ? service->logind.calls() : QStringList(); };

    AppRig rig;
    rig.package(320, 4000);
    QVERIFY(rig.start(bus.connect(QStringLiteral("updater"))));
    QVERIFY(calls().isEmpty()); // nothing is held off before the update
    rig.flowClock.holdAt(kAfterBlockMs, 1);
    rig.click(layout::idOf(UpdaterControl::Ok));
    QVERIFY(rig.flowClock.waitUntilHeld());
    if (logind) {
        QCOMPARE(calls(), QStringList{QStringLiteral("shutdown:sleep|TIRA Updater|Writing new firmware into the "
                                                     "mouse|block")});
        QVERIFY(held());
    }
    rig.flowClock.release();
    rig.settle();
    QTRY_VERIFY(!held());
    QVERIFY(rig.mouse.state().firmwareIntact);
    const QStringList lines = rig.logLines();
    if (logind) {
        QCOMPARE(lines, (QStringList{kNameLine, line(kLogInhibited), "HC_OK", "HC_OK", "HC_OK", "HC_OK",
                                     line(kLogInhibitReleased)}));
    } else {
        QCOMPARE(lines.size(), 6);
        QVERIFY2(
            lines[1].startsWith(line(kLogNotInhibited) + QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown")),
            qPrintable(lines[1]));
        QCOMPARE(lines.mid(2), (QStringList{"HC_OK", "HC_OK", "HC_OK", "HC_OK"}));
    }
}

} // namespace tira::updater_gui::test

QTEST_MAIN(tira::updater_gui::test::UpdaterAppTest)
#include "UpdaterAppTest.moc"
