// The configuration program as a whole on the offscreen platform, which, like bare X
// and GNOME, shows no tray icon: putting the window away must not leave the user
// without a way back.

#include <QtTest>

#include <fstream>

#include "AppTestSupport.h"
#include "app/ConfigApp.h"
#include "app/MainWindow.h"
#include "app/TrayIcon.h"
#include "io/DataFolder.h"
#include "skinkit/SkinButton.h"

using namespace tira;
using namespace tira::test;
using tira::layout::idOf;
using tira::layout::MainControl;

namespace {

// The program on the virtual mouse in a data folder of its own.
class ProgramRig {
public:
    explicit ProgramRig(bool hidden, bool desktopNotifications = false,
                        const std::function<void(const std::filesystem::path&)>& prepareData = {})
        : mouse(clock, factoryMouse()) {
        if (prepareData) prepareData(data.path());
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

    // The window makes its pages late, in idle turns after its first paint, or at once
    // when a page button asks before that. Either way each page looks as it does when
    // the user first opens it: each program's window, page by page, gives the same picture.
    void aPageLooksTheSameMadeOnDemandOrAfterThePaint() {
        ProgramRig afterPaint(false);
        QTRY_VERIFY(afterPaint.window().pages().support != nullptr);
        ProgramRig onDemand(false);
        // Its last two pages are still to be made: their buttons make them.
        QVERIFY(onDemand.window().pages().macros == nullptr && onDemand.window().pages().support == nullptr);
        for (const int page : {app::kSupportPage, app::kMacroPage, app::kLightingPage, app::kSensorPage}) {
            MainWindowRig::click(onDemand.window().pageButton(page));
            MainWindowRig::click(afterPaint.window().pageButton(page));
            QCOMPARE(onDemand.window().visiblePage(), page);
            QCOMPARE(afterPaint.window().visiblePage(), page);
            const QImage made = onDemand.window().grab().toImage();
            QVERIFY2(made == afterPaint.window().grab().toImage(), qPrintable(QString::number(page)));
        }
        QCOMPARE(onDemand.window().pages().sensor->geometry(), afterPaint.window().pages().sensor->geometry());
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

    // The program owns the macro library: what it could not read is said once, in one
    // box at start; the exit path saves it, and where it cannot, says so on stderr and
    // through the desktop with no box to wait on, and ends with 1.
    void theMacroLibraryIsSaidOnceAtStartAndSavedWithoutABoxAtExit() {
        ProgramRig r(false, true, [](const std::filesystem::path& data) {
            std::filesystem::create_directories(io::macroFolder(data));
            std::ofstream(io::macroFolder(data) / "macroList.dat", std::ios::binary) << "cut";
            std::ofstream(io::macroFolder(data) / "Gone.macro", std::ios::binary) << "cut too";
        });
        QCoreApplication::processEvents(); // said once the program runs
        QCOMPARE(r.seams->messages.size(), 1u);
        QVERIFY(r.seams->messages[0].contains(QStringLiteral("index cannot be read")));
        QVERIFY(r.seams->messages[0].contains(QStringLiteral("The macro \"Gone\" cannot be read")));

        // The folder became a file: nothing can be saved into it.
        const std::filesystem::path folder = io::macroFolder(r.data.path());
        std::filesystem::remove_all(folder);
        std::ofstream(folder) << "not a folder";
        r.program->exitProgram();
        QVERIFY(r.program->exiting());
        QCOMPARE(r.program->exitCode(), 1);
        QCOMPARE(r.seams->messages.size(), 1u);
        QCOMPARE(r.seams->desktopNotifications.size(), 1u);
        QVERIFY(r.seams->desktopNotifications[0].startsWith(QStringLiteral("The macro library was not saved: ")));
    }

    // What the macro library could not read is said in German too, the damage as well;
    // only the names and paths stay as they are.
    void macroProblemsAreSaidInTheLanguageChosen() {
        ProgramRig r(false, true, [](const std::filesystem::path& data) {
            std::ofstream(io::languageSettingsPath(data)) << "language=de\n";
            std::filesystem::create_directories(io::macroFolder(data));
            std::ofstream(io::macroFolder(data) / "macroList.dat", std::ios::binary) << "cut";
            std::ofstream(io::macroFolder(data) / "Gone.macro", std::ios::binary) << "cut too";
        });
        QCoreApplication::processEvents(); // said once the program runs
        const std::filesystem::path folder = io::macroFolder(r.data.path());
        auto shown = [](const std::filesystem::path& path) { return QString::fromStdString(io::pathToUtf8(path)); };
        QCOMPARE(r.seams->messages,
                 std::vector<QString>{
                     QStringLiteral("Der Index der Makrobibliothek kann nicht gelesen werden (%1: der Index ist zu kurz "
                                    "für seine Anzahl). Aus ihren eigenen Dateien wiederhergestellte Makros: 0; der "
                                    "beschädigte Index wird unverändert beiseitegelegt.\nDas Makro „Gone“ kann nicht "
                                    "gelesen werden und wird ausgelassen (%2: der Name reicht über das Ende der Daten "
                                    "hinaus); seine Datei wird unverändert beiseitegelegt.")
                         .arg(shown(folder / "macroList.dat"), shown(folder / "Gone.macro"))});
    }

    // What the program could not read at start, and the library it could not save at
    // exit, are said in the language chosen; only the paths stay as they are.
    void fileFailuresAreSaidInTheLanguageChosen() {
        ProgramRig r(false, true, [](const std::filesystem::path& data) {
            std::ofstream(io::languageSettingsPath(data)) << "language=de\n";
            std::filesystem::create_directories(data / "Profiles");
            std::ofstream(data / "Profiles" / "Default3.profile", std::ios::binary) << "\x12\x06\x33\x01 cut short";
            std::ofstream(io::appRulesPath(data)) << "9 gedit\n";
        });
        auto shown = [](const std::filesystem::path& path) { return QString::fromStdString(io::pathToUtf8(path)); };
        QCoreApplication::processEvents(); // said once the program runs
        const std::vector<QString> expected{
            QStringLiteral(
                "%1: beschädigte Profildatei: die Daten enden bei Byte 14, bevor alle Felder gelesen wurden\n"
                "Dieses Profil beginnt mit seinen Standardwerten; die Datei wird daneben aufbewahrt.")
                .arg(shown(r.data.path() / "Profiles" / "Default3.profile")),
            QStringLiteral(
                "%1: keine Regeldatei: Zeile 1 ist keine Regel\nKeine Anwendung wechselt das Profil der Maus, "
                "bis die Datei gelesen werden kann; die erste Änderung an den Anwendungen bewahrt sie unter "
                "anderem Namen daneben auf.")
                .arg(shown(io::appRulesPath(r.data.path())))};
        QCOMPARE(r.seams->messages, expected);

        const std::filesystem::path folder = io::macroFolder(r.data.path());
        std::filesystem::remove_all(folder);
        std::ofstream(folder) << "not a folder";
        r.program->exitProgram();
        QCOMPARE(r.seams->desktopNotifications,
                 std::vector<QString>{QStringLiteral("Die Makrobibliothek wurde nicht gespeichert: %1: der Ordner kann "
                                                     "nicht erstellt werden: Ist kein Ordner")
                                          .arg(shown(folder))});
    }
};

QTEST_MAIN(ConfigAppTest)
#include "ConfigAppTest.moc"
