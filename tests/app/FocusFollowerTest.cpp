// Following the application in front, wired into the program: a stand-in focus source
// tells of windows, focus changes settle on a virtual clock, and the virtual mouse's
// trace shows each activation the program sends. The main window (Apply, its sensor
// page's tasks), the mouse follower (the mouse coming and going, its own button) and the
// rules file all have their say.

#include <QtTest>

#include <fstream>
#include <sstream>

#include "AppTestSupport.h"
#include "app/FocusFollower.h"
#include "focus/SwitchPolicy.h"
#include "support/ToldFocusSource.h"

using namespace tira;
using namespace tira::test;

namespace {

const platform::FocusedWindow kGame = focusedWindow(0x100, "steam_app_570", "game.exe");
const platform::FocusedWindow kEditor = focusedWindow(0x200, "Gedit", "gedit");
const platform::FocusedWindow kTerminal = focusedWindow(0x300, "XTerm", "xterm");

// The main window on the virtual mouse, with the program's focus follower beside it.
struct Rig {
    explicit Rig(const std::string& rules = "3 steam_app_570\n") {
        std::ofstream(rulesFile) << rules;
        focus = std::make_unique<app::FocusFollower>(app::FocusFollowerSetup{
            clock, rig.device, *rig.access, *rig.profileSet, rulesFile, focus::DesktopCatalog()});
        source->setListener([this](const platform::FocusedWindow& window) { focus->windowChanged(window); });
        focus->attach(*rig.window, *rig.follower);
        started = focus->start();
        rig.settleDevice(); // the mouse's profile, asked for once: the chosen one until Apply
        rig.mouse.setTrace(&trace);
    }
    ~Rig() { rig.mouse.setTrace(nullptr); }

    // `window` comes to the front and stays there until its focus change has settled.
    void bringToFront(const platform::FocusedWindow& window) {
        source->show(window);
        clock.advance(focus::SwitchPolicy::kSettleMs);
        focus->settle();
        rig.settleDevice();
    }
    // The profiles (1 to 5) the mouse was told to activate since the last look.
    std::vector<int> takeActivations() {
        rig.device.waitIdle();
        std::vector<int> profiles;
        std::istringstream lines(trace.str());
        for (std::string line; std::getline(lines, line);) {
            const std::size_t at = line.find("\"hex\":\"6004");
            if (line.find("\"dir\":\"set\"") == std::string::npos || at == std::string::npos) continue;
            profiles.push_back(std::stoi(line.substr(at + 7 + 10, 2), nullptr, 16) + 1);
        }
        trace.str({});
        return profiles;
    }

    MainWindowRig rig;
    std::filesystem::path rulesFile = rig.data.path() / "ApplicationRules.txt";
    platform::VirtualClock clock; // the settling's, apart from the mouse's
    std::unique_ptr<ToldFocusSource> source = std::make_unique<ToldFocusSource>();
    std::unique_ptr<app::FocusFollower> focus;
    std::optional<QString> started;
    std::ostringstream trace;
};

using Profiles = std::vector<int>;

} // namespace

class FocusFollowerTest : public QObject {
    Q_OBJECT
private slots:
    // A focus change counts once it has settled for 250 ms: the application with a rule
    // gets its profile, any other the chosen one; going through several windows quickly
    // switches once at the end, here not at all. The tooltip's text says why.
    void settlesThenSwitchesAndComesBack() {
        Rig r;
        QVERIFY(!r.started);
        QSignalSpy status(r.focus.get(), &app::FocusFollower::statusChanged);
        r.source->show(kGame);
        QVERIFY(r.focus->settleTimer().isActive());
        QCOMPARE(r.focus->settleTimer().interval(), 250);
        r.clock.advance(249);
        r.focus->settle();
        r.rig.settleDevice();
        QCOMPARE(r.takeActivations(), Profiles{});
        QCOMPARE(r.focus->settleTimer().interval(), 1);
        r.clock.advance(1);
        r.focus->settle();
        r.rig.settleDevice();
        QCOMPARE(r.takeActivations(), Profiles{3});
        QCOMPARE(r.focus->statusText(), QStringLiteral("Profile3 - for Steam game 570"));
        QCOMPARE(status.last().at(0).toString(), QStringLiteral("Profile3 - for Steam game 570"));

        // Alt+Tab through the editor and the terminal back to the game: nothing.
        for (const platform::FocusedWindow& window : {kEditor, kTerminal, kGame}) {
            r.source->show(window);
            r.clock.advance(100);
            r.focus->settle();
        }
        r.clock.advance(250);
        r.focus->settle();
        QCOMPARE(r.takeActivations(), Profiles{});

        r.bringToFront(kEditor);
        QCOMPARE(r.takeActivations(), Profiles{1});
        QCOMPARE(r.focus->statusText(), QStringLiteral("Profile1"));
        QVERIFY(!r.focus->settleTimer().isActive());
    }

    // The tooltip's text in German: the profile's name as it is, the reason and a Steam
    // game's composed name in German; told anew when the language changes.
    void theStatusIsSaidInTheLanguageShown() {
        Rig r;
        QSignalSpy status(r.focus.get(), &app::FocusFollower::statusChanged);
        r.bringToFront(kGame);
        QCOMPARE(r.focus->statusText(), QStringLiteral("Profile3 - for Steam game 570"));
        r.rig.language.apply(1); // Deutsch
        QCOMPARE(status.last().at(0).toString(), QStringLiteral("Profile3 – für Steam-Spiel 570"));
        r.rig.mouse.pressProfileButton();
        r.rig.follower->setWindowInFront(true);
        r.rig.follower->pollProfile();
        r.rig.settleDevice();
        QCOMPARE(r.focus->statusText(), QStringLiteral("Profile4 – an der Maus gewählt"));
        r.bringToFront(kEditor);
        QCOMPARE(r.focus->statusText(), QStringLiteral("Profile1"));
        r.rig.language.apply(0); // English
        r.bringToFront(kGame);
        QCOMPARE(r.focus->statusText(), QStringLiteral("Profile3 - for Steam game 570"));
    }

    // Nothing is sent while Apply or one of the sensor page's tasks runs, or while the
    // mouse is away; what is due is sent when that ends. Apply's profile becomes the
    // chosen one.
    void holdsBackWhileTheMouseIsBusyOrAway() {
        Rig r;
        r.rig.window->switchProfile(1);
        r.rig.window->apply();
        r.source->show(kGame);
        r.clock.advance(250);
        r.focus->settle();
        QVERIFY(!r.focus->follower().policy().switching());
        r.rig.settleDevice();
        QCOMPARE(r.takeActivations(), (Profiles{2, 3})); // Apply's own, then the game's

        emit r.rig.sensor->mouseTaskRunning(pages::MouseTask::SurfaceAnalysis, true);
        r.bringToFront(kEditor);
        QCOMPARE(r.takeActivations(), Profiles{});
        emit r.rig.sensor->mouseTaskRunning(pages::MouseTask::SurfaceAnalysis, false);
        r.rig.settleDevice();
        QCOMPARE(r.takeActivations(), Profiles{2}); // the profile Apply chose

        emit r.rig.sensor->mouseTaskRunning(pages::MouseTask::LiftOffTest, true);
        r.bringToFront(kGame);
        QCOMPARE(r.takeActivations(), Profiles{});
        emit r.rig.sensor->mouseTaskRunning(pages::MouseTask::LiftOffTest, false);
        r.rig.settleDevice();
        QCOMPARE(r.takeActivations(), Profiles{3});

        r.rig.mouse.unplug();
        r.rig.settleDevice();
        r.bringToFront(kEditor);
        QCOMPARE(r.takeActivations(), Profiles{});
        r.rig.mouse.plug();
        r.rig.settleDevice();
        QCOMPARE(r.takeActivations(), Profiles{2});
    }

    // The mouse's own button wins until another application comes to the front, and
    // the window's poll of the mouse's profile takes the program's switches for what
    // they are: it does not follow them as if the button had been pressed.
    void theMouseButtonWinsAndThePollDoesNotFight() {
        Rig r;
        QSignalSpy pressed(r.rig.follower.get(), &app::MouseFollower::profileChosenOnMouse);
        r.bringToFront(kGame);
        QCOMPARE(r.takeActivations(), Profiles{3});
        r.rig.follower->setWindowInFront(true);
        r.rig.follower->pollProfile();
        r.rig.settleDevice();
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(r.rig.window->currentProfile(), 0);

        r.rig.mouse.pressProfileButton();
        r.rig.follower->pollProfile();
        r.rig.settleDevice();
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(r.rig.window->currentProfile(), 3);
        QCOMPARE(r.focus->statusText(), QStringLiteral("Profile4 - chosen on the mouse"));
        r.bringToFront(kGame); // the same window again: no change of application
        QCOMPARE(r.takeActivations(), Profiles{});
        r.bringToFront(kEditor);
        QCOMPARE(r.takeActivations(), Profiles{1});
        r.rig.follower->setWindowInFront(false);

        // Pressed while the window is not in front (no poll): the mouse is asked when the
        // next application settles, and goes back to the chosen profile.
        r.rig.mouse.pressProfileButton();
        r.bringToFront(kTerminal);
        QCOMPARE(r.takeActivations(), Profiles{1});
        QCOMPARE(r.focus->statusText(), QStringLiteral("Profile1"));
    }

    // A switch that fails is logged, never shown in a box, and tried again when another
    // application comes to the front.
    void aFailedSwitchIsLoggedAndTriedAtTheNextFocusChange() {
        Rig r;
        r.rig.mouse.faults().failSetFeature(1, platform::HidErrorKind::AccessDenied);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "^tira: switching the mouse to profile 3 for steam_app_570 failed; "
                                               "it is tried again when another application comes to the front$")));
        r.bringToFront(kGame);
        QCOMPARE(r.takeActivations(), Profiles{});
        r.clock.advance(5000);
        r.focus->settle();
        r.rig.settleDevice();
        QCOMPARE(r.takeActivations(), Profiles{});
        r.bringToFront(kEditor);
        r.bringToFront(kGame);
        QCOMPARE(r.takeActivations(), (Profiles{1, 3}));
        QVERIFY(r.rig.seams.messages.empty());
        QVERIFY(r.rig.seams.notices.empty());
    }

    // Following off puts the mouse back on the chosen profile and is kept in the rules
    // file; rules another program writes (tiractl) hold at once.
    void followingOffAndRulesFromAnotherProgram() {
        Rig r;
        QSignalSpy following(r.focus.get(), &app::FocusFollower::followingChanged);
        r.bringToFront(kGame);
        QCOMPARE(r.takeActivations(), Profiles{3});
        r.focus->setFollowing(false);
        r.rig.settleDevice();
        QCOMPARE(r.takeActivations(), Profiles{1});
        QCOMPARE(following.last().at(0).toBool(), false);
        std::ifstream in(r.rulesFile);
        QVERIFY(std::string(std::istreambuf_iterator<char>(in), {}).find("\nfollowing off\n") != std::string::npos);
        r.bringToFront(kEditor);
        r.bringToFront(kGame);
        QCOMPARE(r.takeActivations(), Profiles{});
        r.focus->setFollowing(true);
        r.rig.settleDevice();
        QCOMPARE(r.takeActivations(), Profiles{3});

        // As tiractl writes it: a new file renamed over the old one.
        const auto written = r.rulesFile.parent_path() / "rules.new";
        std::ofstream(written) << "5 game.exe\n";
        std::filesystem::rename(written, r.rulesFile);
        QTRY_COMPARE(r.focus->follower().rules().appsOf(5).size(), 1u);
        r.rig.settleDevice();
        QCOMPARE(r.takeActivations(), Profiles{5});
    }

    // A rules file that cannot be read is said at start, and nothing follows it.
    void aDamagedRulesFileIsSaidAtStart() {
        Rig r("3 steam_app_570\nnonsense\n");
        QVERIFY(r.started);
        QVERIFY2(r.started->contains(QStringLiteral("line 2")), qPrintable(*r.started));
        r.bringToFront(kGame);
        QCOMPARE(r.takeActivations(), Profiles{});
    }
};

QTEST_MAIN(FocusFollowerTest)
#include "FocusFollowerTest.moc"
