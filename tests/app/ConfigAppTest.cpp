// The configuration program as a whole on the offscreen platform, which, like bare X
// and GNOME, shows no tray icon: putting the window away must not leave the user
// without a way back.

#include <QtTest>

#include "AppTestSupport.h"
#include "app/ConfigApp.h"
#include "app/MainWindow.h"
#include "app/TrayIcon.h"
#include "skinkit/SkinButton.h"

using namespace tira;
using namespace tira::test;
using tira::layout::idOf;
using tira::layout::MainControl;

namespace {

// The program on the virtual mouse in a data folder of its own.
class ProgramRig {
public:
    explicit ProgramRig(bool hidden, bool desktopNotifications = false) : mouse(clock, factoryMouse()) {
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.path().string()));
        auto fakeSeams = std::make_unique<FakeAppSeams>();
        seams = fakeSeams.get();
        seams->desktopNotificationsWork = desktopNotifications;
        program = std::make_unique<app::ConfigApp>(
            app::AppOptions{data.path(), TIRA_CONFIG_SKIN_DIR, hidden}, app::AppDevice{&mouse, &clock, &mouse, {}, false, false},
            std::move(fakeSeams), std::make_unique<RecordingMouseSettings>());
        auto instance = std::make_unique<desktop::SingleInstance>(QString::fromStdString(data.path().string()));
        if (instance->acquire() != desktop::SingleInstance::Role::Primary) qFatal("no lock");
        if (!program->start(std::move(instance))) qFatal("the program did not start");
        settle(program->deviceThread());
    }
    ~ProgramRig() { program->deviceThread().waitIdle(); }

    app::MainWindow& window() const { return *program->window(); }
    int toldHowToComeBack() const {
        return static_cast<int>(std::count(seams->notices.begin(), seams->notices.end(), app::kRunningWithoutTray));
    }

    TempDir data;
    TempDir runtime;
    platform::VirtualClock clock;
    sim::VirtualTira mouse;
    FakeAppSeams* seams = nullptr;
    std::unique_ptr<app::ConfigApp> program;
};

} // namespace

class ConfigAppTest : public QObject {
    Q_OBJECT
private slots:
    // Cancel, and OK after its Apply, put the window away; without a tray the user hears
    // once how to show it again and how to end the program.
    void withoutATrayPuttingTheWindowAwaySaysOnceHowToComeBack() {
        ProgramRig r(false);
        QVERIFY(!r.program->tray()->visibleInTray());
        QVERIFY(r.window().isVisible());
        QCOMPARE(r.toldHowToComeBack(), 0);
        MainWindowRig::click(r.window().button(idOf(MainControl::Cancel)));
        QVERIFY(!r.window().isVisible());
        QCOMPARE(r.toldHowToComeBack(), 1);
        QVERIFY(app::kRunningWithoutTray.contains(QStringLiteral("tira --quit")));
        r.window().show();
        MainWindowRig::click(r.window().button(idOf(MainControl::Ok)));
        settle(r.program->deviceThread());
        QVERIFY(!r.window().isVisible());
        QCOMPARE(r.toldHowToComeBack(), 1);
    }

    // Started hidden (with the desktop session), the program says it at once; through
    // the desktop's notification where there is one, with no box of its own.
    void startedHiddenItSaysSoThroughTheDesktop() {
        ProgramRig r(true, true);
        QVERIFY(!r.window().isVisible());
        QCOMPARE(r.seams->desktopNotifications, std::vector<QString>{app::kRunningWithoutTray});
        QCOMPARE(r.toldHowToComeBack(), 0);
        MainWindowRig::click(r.window().button(idOf(MainControl::Cancel)));
        QCOMPARE(r.seams->desktopNotifications.size(), 1u);
    }
};

QTEST_MAIN(ConfigAppTest)
#include "ConfigAppTest.moc"
