// The window in front on Plasma and GNOME: the D-Bus receiver of the reports with
// stand-in callers on a private bus (same user, and another user where the test runs as
// root), the KWin script loaded into a stand-in KWin, the GNOME Shell extension's status
// from a stand-in Shell, and the choice of source by desktop.
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <mutex>
#include <unistd.h>

#include "desktop/DesktopFocusWatch.h"
#include "desktop/FocusReportReceiver.h"
#include "desktop/GnomeFocusExtension.h"
#include "desktop/KWinFocusScript.h"
#include "support/PrivateBus.h"

namespace tira::desktop {

using FocusedWindow = platform::FocusedWindow;
using PrivateBus = tira::test::PrivateBus;

// KWin's scripting interface, as far as the program uses it: which scripts are loaded,
// in the order of the calls.
class FakeKWinScripting : public QObject {
    Q_OBJECT
public:
    // Returns a copy taken under the lock, because the exported slots record calls on the
    // StandIn's own thread while the test reads from the main thread.
    QStringList calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    // Presets what isScriptLoaded answers; true makes the program see a script already loaded, so
    // aScriptLeftLoadedIsReplaced expects an unloadScript before the loadScript.
    void setLoaded(bool loaded) {
        std::lock_guard lock(mutex_);
        loaded_ = loaded;
    }
    // Once set, every later loadScript is still recorded but answers -1 and leaves loaded_ as it
    // was, so the script never counts as loaded.
    void refuseLoading() {
        std::lock_guard lock(mutex_);
        refuse_ = true;
    }

public slots:
    // Records the call with the name it was given and answers loaded_ whatever the name is.
    bool isScriptLoaded(const QString& name) {
        std::lock_guard lock(mutex_);
        calls_ << QStringLiteral("isScriptLoaded ") + name;
        return loaded_;
    }
    // Records file and name as one entry, the form theKWinScriptIsLoadedAndUnloaded compares
    // against; answers -1 when refusing, otherwise marks the script loaded and answers 7.
    int loadScript(const QString& file, const QString& name) {
        std::lock_guard lock(mutex_);
        calls_ << QStringLiteral("loadScript %1 %2").arg(file, name);
        if (refuse_) return -1;
        loaded_ = true;
        return 7;
    }
    // Answers whether a script was loaded before this call and leaves none loaded, so a second
    // unload answers false.
    bool unloadScript(const QString& name) {
        std::lock_guard lock(mutex_);
        calls_ << QStringLiteral("unloadScript ") + name;
        const bool was = loaded_;
        loaded_ = false;
        return was;
    }
    // Only recorded: the expected order puts it right after loadScript, and it changes no state.
    void start() {
        std::lock_guard lock(mutex_);
        calls_ << QStringLiteral("start");
    }

private:
    // Mutable so that the const calls() can lock it too.
    mutable std::mutex mutex_;
    QStringList calls_;
    // False at first, so a fresh instance makes a load run isScriptLoaded, loadScript and start,
    // with no unload in between.
    bool loaded_ = false;
    bool refuse_ = false;
};

// GNOME Shell's extension list: the information it gives about one extension.
class FakeShellExtensions : public QObject {
    Q_OBJECT
public:
    // Replaces the whole answer; an empty map is how the NeedsLogin, NotInstalled and Unknown rows
    // make the extension unknown to the Shell.
    void setInfo(QVariantMap info) {
        std::lock_guard lock(mutex_);
        info_ = std::move(info);
    }

public slots:
    // Answers the preset map only for the program's own extension uuid; any other uuid gets an
    // empty map.
    QVariantMap GetExtensionInfo(const QString& uuid) {
        std::lock_guard lock(mutex_);
        return uuid == gnomeFocusExtensionUuid() ? info_ : QVariantMap{};
    }

private:
    std::mutex mutex_;
    QVariantMap info_;
};

namespace {

// A stand-in service on the bus, answering from a thread of its own: the program's
// calls block its thread until the answer comes.
template <typename Fake>
class StandIn {
public:
    // Connects under its own connection name, then moves the object to a started thread so its
    // slots are served there: the program calls from the main thread and blocks it until the reply
    // comes. registered() is false if either registration fails, and the service is not asked for
    // when the object could not be registered.
    StandIn(PrivateBus& bus, const QString& connection, const QString& service, const QString& path,
            const QString& interface)
        : bus_(bus.connect(connection)), service_(service), path_(path) {
        thread_.start();
        fake.moveToThread(&thread_);
        registered_ = bus_.registerObject(path, interface, &fake, QDBusConnection::ExportAllSlots) &&
                      bus_.registerService(service);
    }
    // Gives up the name and path first so no new call arrives, then stops the thread and waits for
    // it; a QThread must not be destroyed while it runs, and thread_ is destroyed before fake.
    ~StandIn() {
        bus_.unregisterService(service_);
        bus_.unregisterObject(path_);
        thread_.quit();
        thread_.wait();
    }
    bool registered() const { return registered_; }
    // Public so a test can preset answers and read the recorded calls directly.
    Fake fake;

private:
    QThread thread_;
    QDBusConnection bus_;
    QString service_;
    QString path_;
    bool registered_ = false;
};

using StandInKWin = StandIn<FakeKWinScripting>;
using StandInShell = StandIn<FakeShellExtensions>;

// Serves the KWin scripting service, path and interface on a connection of its own, the places
// KWinFocusScript is expected to call.
std::unique_ptr<StandInKWin> standInKWin(PrivateBus& bus) {
    return std::make_unique<StandInKWin>(bus, QStringLiteral("stand-in-kwin"), QStringLiteral("org.kde.KWin"),
                                         QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting"));
}
// Serves the GNOME Shell extensions interface the same way, for gnomeFocusExtensionStatus and
// DesktopFocusWatch.
std::unique_ptr<StandInShell> standInShell(PrivateBus& bus) {
    return std::make_unique<StandInShell>(bus, QStringLiteral("stand-in-shell"), QStringLiteral("org.gnome.Shell"),
                                          QStringLiteral("/org/gnome/Shell"),
                                          QStringLiteral("org.gnome.Shell.Extensions"));
}

// A report as the KWin script and the Shell extension make it. The receiver serves on
// this thread: the call waits in an event loop of its own.
QDBusMessage callReport(QDBusConnection caller, const QVariantList& arguments) {
    // Service, path, interface and method come from the program's own definitions, so the test
    // follows them if they change.
    QDBusMessage call = QDBusMessage::createMethodCall(focusReportService(), focusReportPath(),
                                                       focusReportInterface(), QString::fromLatin1(kFocusReportMethod));
    // The arguments go out unchecked, which lets the malformed rows send two arguments or a number
    // where text belongs.
    call.setArguments(arguments);
    // BlockWithGui runs a local event loop while waiting, which lets the receiver on this same
    // thread answer; after 5000 ms the reply is an error, so a hang fails the reply-type checks.
    return caller.call(call, QDBus::BlockWithGui, 5000);
}

// An absolute path built from TIRA_KWIN_SCRIPT_DIR; the load-failure rows compare it with an empty
// and a relative path.
const QString kScriptFile = QStringLiteral(TIRA_KWIN_SCRIPT_DIR "/contents/code/main.js");

} // namespace

class FocusReportsTest : public QObject {
    Q_OBJECT

private:
    // Made anew in init and dropped in cleanup, so no bus name or registered object carries over
    // from one test to the next.
    std::unique_ptr<PrivateBus> bus_;
    std::vector<FocusedWindow> heard_;
    // Numbers the connection names c1, c2 and so on; it is never reset, so names keep growing
    // across tests.
    int connections_ = 0;

    // Each call asks for a new name, so the receiver and each caller are separate connections on
    // the bus.
    QDBusConnection connection() { return bus_->connect(QStringLiteral("c%1").arg(++connections_)); }
    // The listener appends every report to heard_. A failed start only warns, so tests check
    // serving() themselves where it matters.
    std::unique_ptr<FocusReportReceiver> receiver() {
        auto receiver = std::make_unique<FocusReportReceiver>(connection());
        receiver->setListener([this](const FocusedWindow& window) { heard_.push_back(window); });
        QString error;
        if (!receiver->start(&error)) qWarning("%s", qPrintable(error));
        return receiver;
    }

private slots:
    // The bus is made for other users only when running as root, the only case in which
    // anotherUsersCallerIsNotHeard does not skip; without dbus-daemon every test skips.
    void init() {
        bus_ = std::make_unique<PrivateBus>(::getuid() == 0);
        if (!bus_->running()) QSKIP("dbus-daemon is not installed");
        heard_.clear();
    }
    // Runs after the test function returns, so its receivers and StandIns are already gone when
    // the bus goes.
    void cleanup() { bus_.reset(); }

    // ---- The receiver ----

    void goodReportsArrive_data() {
        QTest::addColumn<QString>("appId");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QString>("instance");
        QTest::newRow("GNOME, a desktop id") << "firefox-esr.desktop" << "firefox-esr" << "Navigator";
        QTest::newRow("KWin, a desktop file name") << "org.kde.dolphin" << "dolphin" << "dolphin";
        QTest::newRow("a Proton game, no entry") << "" << "steam_app_570" << "game.exe";
        // 255 ASCII characters are 255 bytes, the most a field may hold; the malformed rows add
        // one byte to go over.
        QTest::newRow("255 bytes, the longest") << "" << QString(255, QLatin1Char('c')) << "";
        QTest::newRow("names in any script") << "" << QStringLiteral("Éditeur ✓") << QStringLiteral("編集");
        // Text that a shell would run is only text here.
        QTest::newRow("a shell's words") << "" << QStringLiteral("$(touch ran) `touch ran`; touch ran") << "";
    }
    // The current folder is a fresh temporary one, so a file named ran can come only from running
    // the report's text.
    void goodReportsArrive() {
        QFETCH(QString, appId);
        QFETCH(QString, windowClass);
        QFETCH(QString, instance);
        QTemporaryDir cwd;
        QVERIFY(QDir::setCurrent(cwd.path()));
        const auto served = receiver();
        QVERIFY(served->serving());
        const QDBusMessage reply = callReport(connection(), {appId, windowClass, instance});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        // The report is already heard when the reply arrives, so the listener runs before the call
        // is answered.
        QCOMPARE(heard_.size(), std::size_t{1});
        QVERIFY(!heard_[0].none());
        QCOMPARE(QString::fromStdString(heard_[0].appId), appId);
        QCOMPARE(QString::fromStdString(heard_[0].windowClass), windowClass);
        QCOMPARE(QString::fromStdString(heard_[0].instance), instance);
        QVERIFY(!QFile::exists(cwd.filePath(QStringLiteral("ran"))));
        // No window in front (the desktop shown): all three empty.
        QCOMPARE(callReport(connection(), {QString(), QString(), QString()}).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(heard_.size(), std::size_t{2});
        // All three fields empty make none() true: no window in front.
        QVERIFY(heard_[1].none());
    }

    void malformedReportsAreRefused_data() {
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("error");
        const QString invalid = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
        const QString longest(255, QLatin1Char('c'));
        // 255 + 1 = 256 bytes of class name, one over the limit.
        QTest::newRow("class over 255 bytes") << QVariantList{QString(), longest + QLatin1Char('c'), QString()}
                                              << invalid;
        // Only 128 characters, but U+00E9 takes 2 bytes in UTF-8, so 256 bytes: the limit counts
        // bytes, not characters.
        QTest::newRow("instance over 255 bytes in UTF-8")
            << QVariantList{QString(), QString(), QString(128, QChar(0xE9))} << invalid;
        // 250 + 8 (".desktop") = 258 bytes of app id.
        QTest::newRow("app id over 255 bytes") << QVariantList{QString(250, QLatin1Char('a')) + ".desktop", "", ""}
                                               << invalid;
        QTest::newRow("a terminal escape") << QVariantList{QString(), QStringLiteral("\x1b[31mred"), QString()}
                                           << invalid;
        QTest::newRow("a line break") << QVariantList{QString(), QStringLiteral("two\nlines"), QString()} << invalid;
        QTest::newRow("a right-to-left override")
            << QVariantList{QString(), QStringLiteral("exe.") + QChar(0x202E) + QStringLiteral("txt"), QString()}
            << invalid;
        QTest::newRow("an app id that is a path")
            << QVariantList{QStringLiteral("../../bin/sh"), QString(), QString()} << invalid;
        QTest::newRow("an app id with a blank") << QVariantList{QStringLiteral("my app"), QString(), QString()}
                                                << invalid;
        // No method of that name takes these arguments, so the bus answers UnknownMethod rather
        // than InvalidArgs; the same holds for a number in place of text.
        QTest::newRow("two arguments") << QVariantList{QString(), QStringLiteral("only two")}
                                       << QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod");
        QTest::newRow("a number for text") << QVariantList{QString(), 5, QString()}
                                           << QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod");
    }
    // After each refused report the same receiver must still hear a good one, so one bad caller
    // cannot stop it.
    void malformedReportsAreRefused() {
        QFETCH(QVariantList, arguments);
        QFETCH(QString, error);
        const auto served = receiver();
        const QDBusMessage reply = callReport(connection(), arguments);
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        QCOMPARE(reply.errorName(), error);
        QVERIFY(heard_.empty());
        // The receiver goes on hearing good reports.
        QCOMPARE(callReport(connection(), {QString(), QStringLiteral("ok"), QString()}).type(),
                 QDBusMessage::ReplyMessage);
        QCOMPARE(heard_.size(), std::size_t{1});
    }

    // Only one program serves the reports: a second one is told the name is taken.
    void theNameIsServedOnce() {
        const auto first = receiver();
        QVERIFY(first->serving());
        // Never started and given no listener; its start must fail while the first still holds the
        // name and hears the report.
        FocusReportReceiver second(connection());
        QString error;
        QVERIFY(!second.start(&error));
        QVERIFY2(error.contains(QStringLiteral("another program has the name")), qPrintable(error));
        QCOMPARE(callReport(connection(), {QString(), QStringLiteral("x"), QString()}).type(),
                 QDBusMessage::ReplyMessage);
        QCOMPARE(heard_.size(), std::size_t{1});
    }

    // A caller of another user on the same bus (a bus that lets other users in, as a
    // session bus does not) is not heard: the bus daemon says whose the caller is.
    void anotherUsersCallerIsNotHeard() {
        if (::getuid() != 0) QSKIP("only root can call as another user (the check runs in CI as root)");
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        const QString dbusSend = QStandardPaths::findExecutable(QStringLiteral("dbus-send"));
        if (setpriv.isEmpty() || dbusSend.isEmpty()) QSKIP("setpriv or dbus-send is not installed");
        const auto served = receiver();
        QProcess caller;
        caller.setProcessChannelMode(QProcess::MergedChannels);
        // setpriv drops to nobody and nogroup with no extra groups, then dbus-send makes the
        // report call on the private bus with three strings: an empty app id, the class intruder
        // and an empty instance.
        caller.start(setpriv, {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                               QStringLiteral("--clear-groups"), dbusSend, QStringLiteral("--bus=") + bus_->address(),
                               QStringLiteral("--print-reply"), QStringLiteral("--dest=") + focusReportService(),
                               focusReportPath(),
                               focusReportInterface() + QLatin1Char('.') + QString::fromLatin1(kFocusReportMethod),
                               QStringLiteral("string:"), QStringLiteral("string:intruder"), QStringLiteral("string:")});
        QVERIFY(caller.waitForStarted());
        // The call is answered by this thread's event loop.
        QTRY_COMPARE_WITH_TIMEOUT(caller.state(), QProcess::NotRunning, 10000);
        const QString output = QString::fromUtf8(caller.readAll());
        // Output and errors are merged, so the error name printed by dbus-send is found in the one
        // stream.
        QVERIFY2(output.contains(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied")), qPrintable(output));
        QVERIFY(heard_.empty());
        // The same call from the user's own connection is heard.
        QCOMPARE(callReport(connection(), {QString(), QStringLiteral("intruder"), QString()}).type(),
                 QDBusMessage::ReplyMessage);
        QCOMPARE(heard_.size(), std::size_t{1});
    }

    // ---- The KWin script ----

    void theKWinScriptIsLoadedAndUnloaded() {
        auto kwin = standInKWin(*bus_);
        QVERIFY(kwin->registered());
        {
            // The script lives only in this block; its destruction is what produces the final
            // unloadScript in the expected calls.
            KWinFocusScript script(connection(), kScriptFile);
            QString error;
            QVERIFY2(script.load(&error), qPrintable(error));
            QVERIFY(script.loaded());
        }
        const QString name = kwinFocusScriptName();
        // The exact order: ask whether loaded, load the file under the name, start, and unload at
        // destruction.
        QCOMPARE(kwin->fake.calls(), (QStringList{QStringLiteral("isScriptLoaded ") + name,
                                                  QStringLiteral("loadScript %1 %2").arg(kScriptFile, name),
                                                  QStringLiteral("start"), QStringLiteral("unloadScript ") + name}));
    }

    // One left by a run that ended without unloading it goes first.
    void aScriptLeftLoadedIsReplaced() {
        // With a script already loaded the calls are isScriptLoaded, unloadScript, loadScript and
        // start: four, of which the middle two are checked.
        auto kwin = standInKWin(*bus_);
        kwin->fake.setLoaded(true);
        KWinFocusScript script(connection(), kScriptFile);
        QVERIFY(script.load());
        const QStringList calls = kwin->fake.calls();
        QCOMPARE(calls.size(), 4);
        QCOMPARE(calls[1], QStringLiteral("unloadScript ") + kwinFocusScriptName());
        QVERIFY(calls[2].startsWith(QStringLiteral("loadScript ")));
    }

    void whenKWinCannotLoadTheScript_data() {
        QTest::addColumn<bool>("kwinThere");
        QTest::addColumn<bool>("refuses");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("error");
        QTest::newRow("no KWin") << false << false << kScriptFile << "KWin cannot be asked";
        QTest::newRow("KWin refuses") << true << true << kScriptFile << "KWin did not load";
        QTest::newRow("not installed") << true << false << QString() << "the KWin script is not installed";
        // A relative path is refused like a missing file, with the same reason.
        QTest::newRow("a relative path") << true << false << "main.js" << "the KWin script is not installed";
    }
    void whenKWinCannotLoadTheScript() {
        QFETCH(bool, kwinThere);
        QFETCH(bool, refuses);
        QFETCH(QString, file);
        QFETCH(QString, error);
        // Null only when kwinThere is false, and no row refuses without KWin, so refuseLoading is
        // never called through null.
        auto kwin = kwinThere ? standInKWin(*bus_) : nullptr;
        if (refuses) kwin->fake.refuseLoading();
        {
            KWinFocusScript script(connection(), file);
            QString why;
            QVERIFY(!script.load(&why));
            QVERIFY2(why.contains(error), qPrintable(why));
            QVERIFY(!script.loaded());
        }
        // Nothing is unloaded that was not loaded.
        if (kwin) QVERIFY(!kwin->fake.calls().join(QLatin1Char('|')).contains(QStringLiteral("unloadScript")));
    }

    // ---- The GNOME Shell extension ----

    void theExtensionsStatus_data() {
        QTest::addColumn<bool>("shellThere");
        QTest::addColumn<QVariantMap>("info");
        QTest::addColumn<bool>("onDisk");
        QTest::addColumn<int>("state");
        using State = GnomeExtensionStatus::State;
        // The state goes in as a number in the map, beside an error text; the rows map 1 to
        // Enabled, 2 and 6 to Disabled, and 3 and 4 to Failed.
        auto info = [](double state) {
            return QVariantMap{{QStringLiteral("uuid"), gnomeFocusExtensionUuid()},
                               {QStringLiteral("state"), state},
                               {QStringLiteral("error"), QStringLiteral("SyntaxError: bad")}};
        };
        QTest::newRow("enabled") << true << info(1) << true << int(State::Enabled);
        QTest::newRow("disabled") << true << info(2) << true << int(State::Disabled);
        QTest::newRow("initialised, not enabled") << true << info(6) << true << int(State::Disabled);
        QTest::newRow("error") << true << info(3) << true << int(State::Failed);
        QTest::newRow("out of date") << true << info(4) << true << int(State::Failed);
        // The Shell knows nothing of the extension but its metadata is on disk, as after an
        // install in this login session.
        QTest::newRow("installed since the login") << true << QVariantMap{} << true << int(State::NeedsLogin);
        QTest::newRow("not installed") << true << QVariantMap{} << false << int(State::NotInstalled);
        // With no Shell on the bus, a file on disk gives Unknown; without the file it is
        // NotInstalled either way.
        QTest::newRow("no Shell, installed") << false << QVariantMap{} << true << int(State::Unknown);
        QTest::newRow("no Shell, not installed") << false << QVariantMap{} << false << int(State::NotInstalled);
    }
    void theExtensionsStatus() {
        QFETCH(bool, shellThere);
        QFETCH(QVariantMap, info);
        QFETCH(bool, onDisk);
        QFETCH(int, state);
        QTemporaryDir data;
        // Written under the data folder only when onDisk; XDG_DATA_HOME points to a home subfolder
        // that is never made, so the file can be found only through XDG_DATA_DIRS.
        const QString metadata =
            QStringLiteral("gnome-shell/extensions/%1/metadata.json").arg(gnomeFocusExtensionUuid());
        if (onDisk) {
            QVERIFY(QDir(data.path()).mkpath(QFileInfo(metadata).path()));
            QVERIFY(QFile::copy(QStringLiteral(TIRA_GNOME_EXTENSION_DIR "/metadata.json"), data.filePath(metadata)));
        }
        qputenv("XDG_DATA_HOME", data.filePath(QStringLiteral("home")).toUtf8());
        qputenv("XDG_DATA_DIRS", data.path().toUtf8());
        auto shell = shellThere ? standInShell(*bus_) : nullptr;
        if (shell) shell->fake.setInfo(info);
        const GnomeExtensionStatus status = gnomeFocusExtensionStatus(connection());
        QCOMPARE(int(status.state), state);
        // Only a failed extension carries the Shell's error text as its detail.
        if (status.state == GnomeExtensionStatus::State::Failed) QCOMPARE(status.detail, QStringLiteral("SyntaxError: bad"));
    }

    // ---- The choice of source ----

    void plasmaLoadsTheScriptAndHearsItsReports() {
        auto kwin = standInKWin(*bus_);
        DesktopFocusWatch watch(connection());
        // The desktop name KDE on Wayland makes the watch choose Plasma and load the KWin script.
        const DesktopFocusWatch::Session plasma{QStringLiteral("wayland"), QStringLiteral("KDE"),
                                                QString(), QString()};
        QVERIFY2(watch.start(plasma, [this](const FocusedWindow& w) { heard_.push_back(w); }, kScriptFile),
                 qPrintable(watch.problem()));
        QCOMPARE(watch.desktop(), DesktopFocusWatch::Desktop::Plasma);
        QVERIFY(watch.scriptLoaded());
        QCOMPARE(callReport(connection(), {QStringLiteral("org.kde.konsole"), QStringLiteral("konsole"),
                                           QStringLiteral("konsole")})
                     .type(),
                 QDBusMessage::ReplyMessage);
        QCOMPARE(heard_.size(), std::size_t{1});
        QCOMPARE(heard_[0].appId, std::string("org.kde.konsole"));
        // Stopping unloads the script and gives up the report name, so the call that follows gets
        // an error reply.
        watch.stop();
        QCOMPARE(kwin->fake.calls().constLast(), QStringLiteral("unloadScript ") + kwinFocusScriptName());
        // Stopped, it serves no more.
        QCOMPARE(callReport(connection(), {QString(), QStringLiteral("x"), QString()}).type(),
                 QDBusMessage::ErrorMessage);
    }

    void gnomeSaysHowToEnableTheExtension() {
        auto shell = standInShell(*bus_);
        // State 2 is the disabled case, so start fails and problem() tells the command that
        // enables the extension.
        shell->fake.setInfo({{QStringLiteral("state"), 2.0}});
        DesktopFocusWatch watch(connection());
        // The desktop name is a colon-separated list; GNOME anywhere in it chooses Gnome.
        const DesktopFocusWatch::Session gnome{QStringLiteral("wayland"), QStringLiteral("ubuntu:GNOME"),
                                               QString(), QString()};
        QVERIFY(!watch.start(gnome, [this](const FocusedWindow& w) { heard_.push_back(w); }));
        QCOMPARE(watch.desktop(), DesktopFocusWatch::Desktop::Gnome);
        QVERIFY2(watch.problem().contains(QStringLiteral("gnome-extensions enable ") + gnomeFocusExtensionUuid()),
                 qPrintable(watch.problem()));
        // The receiver serves all the same: enabling the extension is enough.
        QCOMPARE(callReport(connection(), {QStringLiteral("org.gnome.Nautilus.desktop"), QString(), QString()}).type(),
                 QDBusMessage::ReplyMessage);
        QCOMPARE(heard_.size(), std::size_t{1});
        // gnomeExtension() asks the Shell again, so the status and problem() follow a change made
        // while the program runs.
        shell->fake.setInfo({{QStringLiteral("state"), 1.0}});
        QCOMPARE(watch.gnomeExtension().state, GnomeExtensionStatus::State::Enabled);
        // Enabled while the program runs: the dialog no longer tells the user to enable it.
        QVERIFY2(watch.problem().isEmpty(), qPrintable(watch.problem()));
    }

    // A Wayland desktop that is neither Plasma nor GNOME has no source: start fails with a problem
    // to show, and the report name is not taken.
    void otherWaylandDesktopsTellNothing() {
        DesktopFocusWatch watch(connection());
        const DesktopFocusWatch::Session other{QStringLiteral("wayland"), QStringLiteral("Hyprland"),
                                               QString(), QString()};
        QVERIFY(!watch.start(other, [](const FocusedWindow&) {}));
        QCOMPARE(watch.desktop(), DesktopFocusWatch::Desktop::OtherWayland);
        QVERIFY(!watch.problem().isEmpty());
        // No name is taken on the bus.
        QVERIFY(!connection().interface()->isServiceRegistered(focusReportService()).value());
    }
};

} // namespace tira::desktop

QTEST_MAIN(tira::desktop::FocusReportsTest)
#include "FocusReportsTest.moc"
