// The surface analysis from the sensor page: the three pop-ups, the countdown in
// virtual time, and the mouse's part against the virtual mouse (its trace shows the
// reports and the time between them).

#include <QtTest>

#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <sstream>

#include "SettingsPagesRig.h"
#include "device/DeviceCommands.h"
#include "layout/ControlIds.h"
#include "pages/sensor/SurfaceAnalysisDialogs.h"
#include "skinkit/SkinLabel.h"
#include "skinkit/SkinProgressBar.h"
#include "wire/TiraWire.h"

using namespace tira;
using tira::layout::idOf;
using tira::layout::PopupControl;
using namespace tira::test;
using pages::kPopSurfaceCountdown;
using pages::kPopSurfaceResult;
using pages::kPopSurfaceStart;

namespace {

// Answers the pop-ups of the chain as a user who confirms each one, unless a test
// gives a kind its own answer. Counts the pop-ups shown.
class AnalysisScript {
public:
    explicit AnalysisScript(SettingsPagesRig& r) : r_(r) {
        answers[kPopSurfaceStart] = [this](QDialog& d) {
            clickPopButton(d, idOf(PopupControl::Ok));
            r_.rig.settleDevice();
        };
        answers[kPopSurfaceCountdown] = [this](QDialog&) {
            r_.beats.advance(pages::SurfaceCountdownDialog::kSeconds * pages::SurfaceCountdownDialog::kBeatMs +
                             pages::SurfaceCountdownDialog::kResultDelayMs);
        };
        answers[kPopSurfaceResult] = [](QDialog& d) { clickPopButton(d, idOf(PopupControl::Ok)); };
        r_.rig.seams.answer = [this](QDialog& d) {
            const int kind = popKind(d);
            ++shown[kind];
            if (answers.count(kind) != 0) answers[kind](d);
        };
        QObject::connect(r_.sensor, &pages::SettingsPage::mouseTaskRunning, r_.sensor,
                         [this](pages::MouseTask task, bool running) {
                             QCOMPARE(task, pages::MouseTask::SurfaceAnalysis);
                             taskReports.push_back(running);
                         });
    }

    // Clicks Analyze Surface and lets the mouse answer.
    void run() {
        MainWindowRig::click(r_.sensor->analyzeButton());
        r_.rig.settleDevice();
    }

    std::map<int, std::function<void(QDialog&)>> answers;
    std::map<int, int> shown;
    // What the page told of its task with the mouse: running, then not.
    std::vector<bool> taskReports;

private:
    SettingsPagesRig& r_;
};

// A page that showed level 7 from an earlier analysis.
void showEarlierLevel(SettingsPagesRig& r, int level) {
    profiles::Profile loaded = r.currentProfile();
    loaded.surfaceQualityLevel = static_cast<std::int16_t>(level);
    r.sensor->loadFromProfile(loaded);
}

int savedLevel(pages::SensorPage* page) {
    profiles::Profile profile;
    page->saveToProfile(profile);
    return profile.surfaceQualityLevel;
}

QString messages(SettingsPagesRig& r) {
    QStringList lines;
    for (const QString& message : r.rig.seams.messages) lines << message;
    return lines.join(QStringLiteral(" | "));
}

struct TraceLine {
    std::uint64_t t = 0;
    QString dir;
    QString hex;
};

std::vector<TraceLine> parseTrace(const std::string& text) {
    std::vector<TraceLine> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
        lines.push_back({static_cast<std::uint64_t>(o.value("t").toDouble()), o.value("dir").toString(),
                         o.value("hex").toString().toLower()});
    }
    return lines;
}

} // namespace

class SurfaceAnalysisTest : public QObject {
    Q_OBJECT
private slots:
    // All three confirmed: the meter and the Surface picture show the level of the
    // mouse's reading, and the profile keeps it.
    void showsTheLevelOfTheReading_data() {
        QTest::addColumn<int>("reading");
        QTest::addColumn<int>("level");
        for (const auto& [reading, level] : std::vector<std::pair<int, int>>{
                 {0, 0}, {1, 0}, {10, 1}, {11, 2}, {37, 7}, {50, 9}, {51, 10}, {255, 10}}) {
            QTest::addRow("%d", reading) << reading << level;
        }
    }
    void showsTheLevelOfTheReading() {
        QFETCH(int, reading);
        QFETCH(int, level);
        SettingsPagesRig r;
        r.showPage(app::kSensorPage);
        showEarlierLevel(r, 3);
        r.rig.mouse.setSurfaceQuality(static_cast<std::uint8_t>(reading));
        AnalysisScript script(r);
        script.run();
        QCOMPARE(script.shown[kPopSurfaceResult], 1);
        QVERIFY(!r.sensor->busy());
        QCOMPARE(script.taskReports, (std::vector<bool>{true, false}));
        QVERIFY2(r.rig.seams.messages.empty(), qPrintable(messages(r)));
        QCOMPARE(level, device::surfaceQualityLevel(static_cast<std::uint8_t>(reading)));
        QCOMPARE(r.sensor->qualityMeter()->position(), level);
        QCOMPARE(r.sensor->surfacePictureLevel(), level);
        QCOMPARE(savedLevel(r.sensor), level);
    }

    // The mouse's part: start, ten and a half seconds, then the reading; each command
    // with its 10 ms pause before the reply is polled.
    void theMouseIsStartedThenReadAfterTheCountdown() {
        SettingsPagesRig r;
        r.showPage(app::kSensorPage);
        std::ostringstream trace;
        r.rig.mouse.setTrace(&trace);
        r.rig.clock.clearSleeps();
        AnalysisScript script(r);
        script.run();
        r.rig.mouse.setTrace(nullptr);
        const std::vector<TraceLine> lines = parseTrace(trace.str());
        QCOMPARE(lines.size(), 4u);
        QCOMPARE(lines[0].dir, QStringLiteral("set"));
        QVERIFY(lines[0].hex.startsWith(QStringLiteral("600501")));
        QCOMPARE(lines[1].dir, QStringLiteral("get"));
        QCOMPARE(lines[1].t - lines[0].t, std::uint64_t{device::commands::kSurfaceWaitMs});
        QCOMPARE(lines[2].dir, QStringLiteral("set"));
        QVERIFY(lines[2].hex.startsWith(QStringLiteral("600502")));
        QVERIFY(lines[2].t - lines[1].t >= 10'500);
        QCOMPARE(lines[3].t - lines[2].t, std::uint64_t{device::commands::kSurfaceWaitMs});
        const auto& sleeps = r.rig.clock.sleeps();
        QCOMPARE(std::count(sleeps.begin(), sleeps.end(), device::commands::kSurfaceWaitMs), 2);
    }

    // The countdown: "10" and a disabled OK at first; once a second the number goes
    // down over frames 1, 2, 0, ...; half a second after "0" (frame 1) the result
    // screen opens by itself, and the next beat, while it is open, enables OK.
    void countdownStepsAndOpensTheResult() {
        SettingsPagesRig r;
        r.showPage(app::kSensorPage);
        AnalysisScript script(r);
        pages::SurfaceCountdownDialog* countdown = nullptr;
        QStringList texts;
        QList<int> frames;
        bool okEnabledWhenResultOpened = true;
        script.answers[kPopSurfaceCountdown] = [&](QDialog& d) {
            countdown = qobject_cast<pages::SurfaceCountdownDialog*>(&d);
            QVERIFY(countdown != nullptr);
            QCOMPARE(countdown->timeText()->text(), QStringLiteral("10"));
            QVERIFY(!countdown->okButton()->isEnabled());
            QVERIFY(countdown->countdownActive());
            for (int beat = 0; beat < 10; ++beat) {
                r.beats.advance(pages::SurfaceCountdownDialog::kBeatMs);
                texts << countdown->timeText()->text();
                frames << countdown->frame();
            }
            QCOMPARE(script.shown[kPopSurfaceResult], 0);
            r.beats.advance(pages::SurfaceCountdownDialog::kResultDelayMs - 1);
            QCOMPARE(script.shown[kPopSurfaceResult], 0);
            r.beats.advance(1);
            QCOMPARE(script.shown[kPopSurfaceResult], 1);
        };
        script.answers[kPopSurfaceResult] = [&](QDialog& d) {
            okEnabledWhenResultOpened = countdown->okButton()->isEnabled();
            r.beats.advance(pages::SurfaceCountdownDialog::kBeatMs);
            QVERIFY(countdown->okButton()->isEnabled());
            QVERIFY(!countdown->countdownActive());
            clickPopButton(d, idOf(PopupControl::Ok));
        };
        r.rig.mouse.setSurfaceQuality(26);
        script.run();
        QCOMPARE(texts, (QStringList{"9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
        QCOMPARE(frames, (QList<int>{1, 2, 0, 1, 2, 0, 1, 2, 0, 1}));
        QVERIFY(!okEnabledWhenResultOpened);
        QCOMPARE(r.sensor->qualityMeter()->position(), 5);
        // No pop-up timer is left running.
        QCOMPARE(r.beats.activeTimers(), 0);
    }

    // Enter opens the result screen at once, though OK is still disabled; the end of the
    // countdown then opens no second one.
    void enterOpensTheResultAtOnce() {
        SettingsPagesRig r;
        r.showPage(app::kSensorPage);
        AnalysisScript script(r);
        script.answers[kPopSurfaceCountdown] = [&](QDialog& d) {
            r.beats.advance(3 * pages::SurfaceCountdownDialog::kBeatMs);
            QTest::keyClick(&d, Qt::Key_Return);
        };
        script.answers[kPopSurfaceResult] = [&](QDialog& d) {
            r.beats.advance(20 * pages::SurfaceCountdownDialog::kBeatMs);
            clickPopButton(d, idOf(PopupControl::Ok));
        };
        r.rig.mouse.setSurfaceQuality(51);
        script.run();
        QCOMPARE(script.shown[kPopSurfaceResult], 1);
        QCOMPARE(r.sensor->qualityMeter()->position(), 10);
    }

    // Leaving the chain anywhere: the meter goes to 0 and stays there, the picture
    // keeps the earlier level, nothing is read, and a save then stores 0.
    void leavingTheChain_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("button"); // 0: Escape
        QTest::newRow("start, Cancel") << int(kPopSurfaceStart) << idOf(PopupControl::Cancel);
        QTest::newRow("start, Close") << int(kPopSurfaceStart) << idOf(PopupControl::Close);
        QTest::newRow("start, Escape") << int(kPopSurfaceStart) << 0;
        QTest::newRow("countdown, Cancel") << int(kPopSurfaceCountdown) << idOf(PopupControl::Cancel);
        QTest::newRow("countdown, Escape") << int(kPopSurfaceCountdown) << 0;
        QTest::newRow("result, Close") << int(kPopSurfaceResult) << idOf(PopupControl::Close);
        QTest::newRow("result, Escape") << int(kPopSurfaceResult) << 0;
    }
    void leavingTheChain() {
        QFETCH(int, kind);
        QFETCH(int, button);
        SettingsPagesRig r;
        r.showPage(app::kSensorPage);
        showEarlierLevel(r, 7);
        AnalysisScript script(r);
        script.answers[kind] = [button](QDialog& d) {
            if (button == 0) {
                QTest::keyClick(&d, Qt::Key_Escape);
            } else {
                clickPopButton(d, button);
            }
        };
        const std::size_t before = r.rig.mouse.commandsReceived().size();
        script.run();
        QCOMPARE(r.sensor->qualityMeter()->position(), 0);
        QCOMPARE(r.sensor->surfacePictureLevel(), 7);
        QCOMPARE(savedLevel(r.sensor), 0);
        QCOMPARE(script.taskReports, (std::vector<bool>{true, false}));
        // Started or not, the surface is never read.
        for (std::size_t i = before; i < r.rig.mouse.commandsReceived().size(); ++i) {
            QVERIFY(r.rig.mouse.commandsReceived()[i][wire::kSubCommandByte] != device::commands::kSurfaceRead);
        }
        QVERIFY2(r.rig.seams.messages.empty(), qPrintable(messages(r)));
    }

    // Without the mouse the start screen says so and stays; once the mouse is back, the
    // same screen starts the analysis.
    void withoutTheMouseTheStartScreenStays() {
        SettingsPagesRig r;
        r.showPage(app::kSensorPage);
        r.rig.mouse.unplug();
        r.rig.settleDevice();
        r.rig.mouse.setSurfaceQuality(40);
        AnalysisScript script(r);
        bool stayed = false;
        script.answers[kPopSurfaceStart] = [&](QDialog& d) {
            clickPopButton(d, idOf(PopupControl::Ok));
            r.rig.settleDevice();
            QVERIFY2(r.rig.seams.messages.size() == 1u, qPrintable(messages(r)));
            QCOMPARE(r.rig.seams.messages[0].section('\n', 0, 0), QStringLiteral("TIRA mouse not found"));
            QVERIFY(!r.rig.seams.messages[0].section('\n', 1).isEmpty());
            stayed = d.isVisible() && d.result() == 0;
            QCOMPARE(script.shown[kPopSurfaceCountdown], 0);
            r.rig.mouse.plug();
            r.rig.settleDevice();
            clickPopButton(d, idOf(PopupControl::Ok));
            r.rig.settleDevice();
        };
        script.run();
        QVERIFY(stayed);
        QVERIFY2(r.rig.seams.messages.size() == 1u, qPrintable(messages(r)));
        QCOMPARE(script.shown[kPopSurfaceResult], 1);
        QCOMPARE(r.sensor->qualityMeter()->position(), 7);
    }

    // Said in the language shown.
    void withoutTheMouseItIsSaidInTheLanguageShown() {
        SettingsPagesRig r;
        r.rig.language.apply(1); // Deutsch
        r.showPage(app::kSensorPage);
        r.rig.mouse.unplug();
        r.rig.settleDevice();
        AnalysisScript script(r);
        script.answers[kPopSurfaceStart] = [&](QDialog& d) {
            clickPopButton(d, idOf(PopupControl::Ok));
            r.rig.settleDevice();
            clickPopButton(d, idOf(PopupControl::Cancel));
        };
        script.run();
        QCOMPARE(r.rig.seams.messages,
                 std::vector<QString>{QStringLiteral("TIRA-Maus nicht gefunden\nEs ist keine TIRA angeschlossen")});
    }

    // A reading that fails once the analysis ran is said in the language shown too.
    void aFailedReadingIsSaidInTheLanguageShown() {
        SettingsPagesRig r;
        r.rig.language.apply(1); // Deutsch
        r.showPage(app::kSensorPage);
        r.rig.mouse.faults().unplugBeforeReport(3);
        AnalysisScript script(r);
        script.run();
        QVERIFY2(r.rig.seams.messages.size() == 1u, qPrintable(messages(r)));
        QVERIFY2(r.rig.seams.messages[0].startsWith(
                     QStringLiteral("TIRA-Maus nicht gefunden\nLesen der Oberflächenqualität: ")),
                 qPrintable(messages(r)));
    }

    // Unplugged in the middle: before the start the start screen says so and stays;
    // before the reading the analysis ends with the message and level 0, never an
    // earlier reading.
    void unpluggedInTheMiddle_data() {
        QTest::addColumn<int>("beforeReport");
        QTest::addColumn<bool>("countdownShown");
        QTest::newRow("before the start") << 1 << false;
        QTest::newRow("before the start's reply") << 2 << false;
        QTest::newRow("before the reading") << 3 << true;
        QTest::newRow("before the reading's reply") << 4 << true;
    }
    void unpluggedInTheMiddle() {
        QFETCH(int, beforeReport);
        QFETCH(bool, countdownShown);
        SettingsPagesRig r;
        r.showPage(app::kSensorPage);
        showEarlierLevel(r, 7);
        r.rig.mouse.faults().unplugBeforeReport(beforeReport);
        AnalysisScript script(r);
        script.run();
        QCOMPARE(script.shown[kPopSurfaceCountdown] == 1, countdownShown);
        QVERIFY2(r.rig.seams.messages.size() == 1u, qPrintable(messages(r)));
        QCOMPARE(r.rig.seams.messages[0].section('\n', 0, 0), QStringLiteral("TIRA mouse not found"));
        QCOMPARE(r.sensor->qualityMeter()->position(), 0);
        QCOMPARE(r.sensor->surfacePictureLevel(), countdownShown ? 0 : 7);
        QVERIFY(!r.sensor->busy());
    }
};

QTEST_MAIN(SurfaceAnalysisTest)
#include "SurfaceAnalysisTest.moc"
