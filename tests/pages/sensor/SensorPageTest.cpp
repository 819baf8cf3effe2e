// The sensor page in the main window, driven by real input events: linked and separate
// resolution steps, the defined-mode number, load and save, and the lift-off commands
// against the virtual mouse on virtual time.

#include <QtTest>

#include "SettingsPagesRig.h"
#include "device/DeviceCommands.h"
#include "pages/sensor/NumberEdit.h"
#include "skinkit/SkinCheckBox.h"
#include "skinkit/SkinFullWidthDropDownButton.h"
#include "skinkit/SkinLabel.h"
#include "skinkit/SkinMenu.h"
#include "skinkit/SkinProgressBar.h"
#include "skinkit/SkinSlider.h"
#include "skinkit/SkinTripleSlider.h"
#include "wire/TiraWire.h"

using namespace tira;
using namespace tira::test;

namespace {

using Steps = std::array<int, 3>;

// Reads thumbs 1 to 3 of a triple slider into one Steps array, so a whole axis is checked in a
// single QCOMPARE; the thumbs are numbered from 1 here.
Steps valuesOf(const skinkit::SkinTripleSlider* slider) {
    return {slider->value(1), slider->value(2), slider->value(3)};
}

// Gathers the texts of the three step labels of one row, upper or lower; steps here count from 0,
// unlike the slider thumbs, which count from 1.
QStringList labelTexts(pages::SensorPage* page, bool upper) {
    QStringList texts;
    for (int step = 0; step < 3; ++step) texts << (upper ? page->upperLabel(step) : page->lowerLabel(step))->text();
    return texts;
}

} // namespace

// Each slot builds its own SettingsPagesRig, so no page, profile or mouse state carries from one
// test to the next; each _data slot feeds the rows that QFETCH reads in the slot of the same name.
class SensorPageTest : public QObject {
    Q_OBJECT
private slots:
    // Linked: dragging the second X thumb to 3200 moves the second Y value with it, and
    // the lower label of step 2 shows it.
    void linkedThumbsMoveTogether() {
        SettingsPagesRig r;
        r.showPage(app::kSensorPage);
        pages::SensorPage* page = r.sensor;
        // The page must start linked for Y to follow X below.
        QVERIFY(!page->separateBox()->checked());
        // Only the middle step moves: from the starting 400, 1600, 7000 to 400, 3200, 7000 on both
        // axes.
        dragThumb(page->xAxis(), 2, 3200);
        QCOMPARE(valuesOf(page->xAxis()), (Steps{400, 3200, 7000}));
        QCOMPARE(valuesOf(page->yAxis()), (Steps{400, 3200, 7000}));
        // The labels are only read after the label tick has been run by hand.
        page->labelTick();
        QCOMPARE(labelTexts(page, false), (QStringList{"400", "3200", "7000"}));
        // While linked, the upper row stays hidden and the lower row shows the shared values.
        QVERIFY(page->upperLabel(1)->isHidden());
        // And the other way round.
        dragThumb(page->yAxis(), 1, 1000);
        QCOMPARE(valuesOf(page->xAxis()), (Steps{1000, 3200, 7000}));
    }

    // Ticking the box: Y takes the X values and the upper row shows X; from then on the
    // axes move apart. Unticking makes them equal again and hides the upper row.
    void separateBoxStartsBothAxesEqual() {
        SettingsPagesRig r;
        r.showPage(app::kSensorPage);
        pages::SensorPage* page = r.sensor;
        // Y is set to 5100, 5200, 5300, apart from X, so the check after ticking proves that Y was
        // overwritten by X's values and not kept.
        for (int thumb = 1; thumb <= 3; ++thumb) page->yAxis()->setValue(thumb, 5000 + thumb * 100, false);
        MainWindowRig::click(page->separateBox());
        QVERIFY(page->separateBox()->checked());
        QCOMPARE(valuesOf(page->yAxis()), (Steps{400, 1600, 7000}));
        QVERIFY(page->upperLabel(0)->isVisible());
        // With the box ticked, X thumb 3 goes to 5000 while Y thumb 3 stays at 7000.
        dragThumb(page->xAxis(), 3, 5000);
        QCOMPARE(valuesOf(page->xAxis()), (Steps{400, 1600, 5000}));
        QCOMPARE(valuesOf(page->yAxis()), (Steps{400, 1600, 7000}));
        page->labelTick();
        QCOMPARE(labelTexts(page, true), (QStringList{"400", "1600", "5000"}));
        QCOMPARE(labelTexts(page, false), (QStringList{"400", "1600", "7000"}));

        // Unticking copies X onto Y: Y's third step goes from 7000 to X's 5000.
        MainWindowRig::click(page->separateBox());
        QVERIFY(!page->separateBox()->checked());
        QCOMPARE(valuesOf(page->yAxis()), (Steps{400, 1600, 5000}));
        QVERIFY(page->upperLabel(0)->isHidden());
    }

    // Every field through a save and a load, out-of-range steps held to the slider's
    // range, and a linked load ending with the Y values on both axes.
    void loadAndSave_data() {
        QTest::addColumn<int>("separate");
        QTest::addColumn<Steps>("x");
        QTest::addColumn<Steps>("y");
        QTest::addColumn<Steps>("shownX");
        QTest::addColumn<Steps>("shownY");
        QTest::newRow("linked, equal") << 0 << Steps{400, 1600, 7000} << Steps{400, 1600, 7000}
                                       << Steps{400, 1600, 7000} << Steps{400, 1600, 7000};
        // Linked with different X and Y: both axes end up with Y's 900, 1000, 6000, and X's own
        // values are dropped.
        QTest::newRow("linked ends with y") << 0 << Steps{800, 2000, 3000} << Steps{900, 1000, 6000}
                                            << Steps{900, 1000, 6000} << Steps{900, 1000, 6000};
        QTest::newRow("separate keeps both") << 1 << Steps{800, 2000, 3000} << Steps{900, 1000, 6000}
                                             << Steps{800, 2000, 3000} << Steps{900, 1000, 6000};
        // Each step is held to 50-7000: X 20, 9000, 0 become 50, 7000, 50; Y 50 stays, while 7050
        // and 65535 become 7000.
        QTest::newRow("held to 50-7000") << 1 << Steps{20, 9000, 0} << Steps{50, 7050, 65535} << Steps{50, 7000, 50}
                                         << Steps{50, 7000, 7000};
    }
    void loadAndSave() {
        QFETCH(int, separate);
        QFETCH(Steps, x);
        QFETCH(Steps, y);
        QFETCH(Steps, shownX);
        QFETCH(Steps, shownY);
        SettingsPagesRig r;
        // Starting from the rig's current profile keeps every field not set below at its usual
        // value.
        profiles::Profile loaded = r.currentProfile();
        loaded.xySeparate = separate;
        for (std::size_t i = 0; i < 3; ++i) {
            loaded.dpiStages[i] = {static_cast<std::uint16_t>(x[i]), static_cast<std::uint16_t>(y[i])};
        }
        // Each sensor field gets a value other than the usual one, so a load or save that skipped
        // any field would fail a check below.
        loaded.definedMode = 1;
        loaded.definedModeValue = -7;
        loaded.angleSnap = 9;
        loaded.pointerSpeed = 3;
        loaded.liftOffDistance = 20;
        loaded.surfaceQualityLevel = 4;
        pages::SensorPage* page = r.sensor;
        page->loadFromProfile(loaded);
        // The shown values are checked only after both loadFromProfile and afterLoad have run.
        page->afterLoad();
        QCOMPARE(valuesOf(page->xAxis()), shownX);
        QCOMPARE(valuesOf(page->yAxis()), shownY);
        // The upper label row is visible exactly when the profile is separate.
        QCOMPARE(page->upperLabel(0)->isHidden(), separate == 0);
        QCOMPARE(page->definedValueField()->text(), QStringLiteral("-7"));
        QCOMPARE(page->angleSnap()->caption(), QStringLiteral("9"));
        QCOMPARE(page->qualityMeter()->position(), 4);

        // The save goes into a fresh startup profile and not into loaded, so each field compared
        // below must have been written by the page.
        profiles::Profile saved = profiles::makeStartupProfiles({})[0];
        page->saveToProfile(saved);
        QCOMPARE(saved.xySeparate, separate);
        for (std::size_t i = 0; i < 3; ++i) {
            QCOMPARE(int(saved.dpiStages[i].x), shownX[i]);
            QCOMPARE(int(saved.dpiStages[i].y), shownY[i]);
        }
        QCOMPARE(saved.definedMode, 1);
        // Each field is compared in its own type: int8_t, uint8_t or int16_t.
        QCOMPARE(saved.definedModeValue, std::int8_t{-7});
        QCOMPARE(saved.angleSnap, std::uint8_t{9});
        QCOMPARE(saved.pointerSpeed, std::uint8_t{3});
        QCOMPARE(saved.liftOffDistance, std::uint8_t{20});
        QCOMPARE(saved.surfaceQualityLevel, std::int16_t{4});
    }

    // An angle snap the menu does not have leaves the drop-down as it was; one chosen
    // in the menu is saved.
    void angleSnapFromTheMenu() {
        SettingsPagesRig r;
        r.showPage(app::kSensorPage);
        skinkit::SkinFullWidthDropDownButton* snap = r.sensor->angleSnap();
        profiles::Profile loaded = r.currentProfile();
        // 40 is not in the snap menu, so the drop-down keeps chosen id 0 after the load.
        loaded.angleSnap = 40;
        r.sensor->loadFromProfile(loaded);
        QCOMPARE(snap->chosenId(), 0);
        // A value picked in the menu updates both the caption and what saveToProfile writes.
        chooseFromMenu(snap, 12);
        QCOMPARE(snap->caption(), QStringLiteral("12"));
        profiles::Profile saved;
        r.sensor->saveToProfile(saved);
        QCOMPARE(saved.angleSnap, std::uint8_t{12});
    }

    // What typing leaves in the defined-mode field before and after one check.
    void definedModeField_data() {
        // keys is what gets typed, typed is the text right after, checked is the text after one
        // numberCheckTick, and saved is the definedModeValue written after that.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<int>("saved");
        // The rows show the check pulling values beyond -30 to 30 to the nearer bound: -45 becomes
        // -30 and 45 becomes 30.
        QTest::newRow("minus 45") << "-45"
                                  << "-45"
                                  << "-30" << -30;
        QTest::newRow("7 stays") << "7"
                                 << "7"
                                 << "7" << 7;
        QTest::newRow("07") << "07"
                            << "07"
                            << "7" << 7;
        QTest::newRow("45") << "45"
                            << "45"
                            << "30" << 30;
        // "123" is kept while typing and the check cuts it to "12", which is already inside the
        // range.
        QTest::newRow("123 cut") << "123"
                                 << "123"
                                 << "12" << 12;
        // The field refuses a fourth character while typing, so "-129" stops at "-12".
        QTest::newRow("fourth refused") << "-129"
                                        << "-12"
                                        << "-12" << -12;
        QTest::newRow("letters dropped") << "a2b"
                                         << "2"
                                         << "2" << 2;
        // A lone minus and an empty field survive the check as text but are saved as 0.
        QTest::newRow("minus alone") << "-"
                                     << "-"
                                     << "-" << 0;
        QTest::newRow("empty") << ""
                               << ""
                               << "" << 0;
    }
    void definedModeField() {
        QFETCH(QString, keys);
        QFETCH(QString, typed);
        QFETCH(QString, checked);
        QFETCH(int, saved);
        SettingsPagesRig r;
        r.showPage(app::kSensorPage);
        pages::NumberEdit* field = r.sensor->definedValueField();
        typeInto(field, keys);
        QCOMPARE(field->text(), typed);
        // Typed text stays as typed until numberCheckTick is called.
        r.sensor->numberCheckTick();
        QCOMPARE(field->text(), checked);
        profiles::Profile profile;
        r.sensor->saveToProfile(profile);
        QCOMPARE(int(profile.definedModeValue), saved);
    }

    // A fourth character brings back the text and the selection it replaced.
    void refusedCharacterKeepsTheSelection() {
        SettingsPagesRig r;
        r.showPage(app::kSensorPage);
        pages::NumberEdit* field = r.sensor->definedValueField();
        // Three characters, the most the field takes.
        field->setText(QStringLiteral("-12"));
        field->setFocus();
        // With the cursor after the minus, '5' would make "-512", a fourth character, which is
        // refused.
        field->setCursorPosition(1);
        QTest::keyClick(field, '5');
        QCOMPARE(field->text(), QStringLiteral("-12"));
        // Both the text and the cursor position are as they were before the key.
        QCOMPARE(field->cursorPosition(), 1);
    }

    // The page's timers run only while it is on the screen, and catch up when it comes.
    void timersRunWhileThePageIsShown() {
        SettingsPagesRig r;
        // The rig has not shown the sensor page yet, so its timers are off.
        QVERIFY(!r.sensor->timersActive());
        r.showPage(app::kSensorPage);
        QVERIFY(r.sensor->timersActive());
        MainWindowRig::click(r.rig.window->pageButton(app::kLightingPage));
        QVERIFY(!r.sensor->timersActive());
        profiles::Profile loaded = r.currentProfile();
        // Loaded while the page is hidden, so the check that corrects it cannot run until the page
        // is shown again.
        loaded.definedModeValue = 99; // out of range, as a damaged file may hold
        r.sensor->loadFromProfile(loaded);
        MainWindowRig::click(r.rig.window->pageButton(app::kSensorPage));
        QVERIFY(r.sensor->timersActive());
        // 99 was pulled to the upper bound 30 once the page came back.
        QCOMPARE(r.sensor->definedValueField()->text(), QStringLiteral("30"));
        r.rig.window->hide();
        QVERIFY(!r.sensor->timersActive());
    }

    // Test and Save send the lift distance held to 6-31, with the mouse's pauses.
    void liftOffCommands_data() {
        QTest::addColumn<bool>("save");
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("sent");
        // The rows hold 3 to 6, 32 to 31 and 1 to 6; 20 is inside 6-31 and passes unchanged.
        QTest::newRow("test 3") << false << 3 << 6;
        QTest::newRow("test 32") << false << 32 << 31;
        QTest::newRow("test 20") << false << 20 << 20;
        QTest::newRow("save 1") << true << 1 << 6;
        QTest::newRow("save 20") << true << 20 << 20;
    }
    void liftOffCommands() {
        QFETCH(bool, save);
        QFETCH(int, distance);
        QFETCH(int, sent);
        SettingsPagesRig r;
        r.showPage(app::kSensorPage);
        r.sensor->liftDistance()->setValue(distance);
        // Recorded sleeps are cleared so that front() below is this command's pause.
        r.rig.clock.clearSleeps();
        // The command count is taken first so that exactly one new command from this click can be
        // checked.
        const std::size_t before = r.rig.mouse.commandsReceived().size();
        std::vector<bool> running; // what the page told of its task with the mouse
        // Records every running report of the page and fails if any is for a task other than the
        // lift-off test.
        QObject::connect(r.sensor, &pages::SettingsPage::mouseTaskRunning, r.sensor,
                         [&running](pages::MouseTask task, bool on) {
                             QCOMPARE(task, pages::MouseTask::LiftOffTest);
                             running.push_back(on);
                         });
        MainWindowRig::click(save ? r.sensor->saveButton() : r.sensor->testButton());
        // Busy and the "true" report come at the click itself, before the virtual mouse has
        // answered.
        QVERIFY(r.sensor->busy());
        QCOMPARE(running, std::vector<bool>{true});
        // Once the virtual mouse has answered, busy clears and a single "false" report follows.
        r.rig.settleDevice();
        QVERIFY(!r.sensor->busy());
        QCOMPARE(running, (std::vector<bool>{true, false}));
        QVERIFY(r.rig.seams.messages.empty());
        const auto& commands = r.rig.mouse.commandsReceived();
        QCOMPARE(commands.size(), before + 1);
        QCOMPARE(int(commands.back()[wire::kCommandByte]), int(device::commands::kLiftOff));
        QCOMPARE(int(commands.back()[wire::kSubCommandByte]),
                 int(save ? device::commands::kLiftOffSave : device::commands::kLiftOffTest));
        QCOMPARE(int(commands.back()[wire::kArgumentByte]), sent);
        // The virtual mouse keeps the stored and the tested distance apart; only the one for the
        // button clicked is checked.
        QCOMPARE(int(save ? r.rig.mouse.state().storedLiftOff : r.rig.mouse.state().testedLiftOff), sent);
        const std::uint32_t pause = save ? device::commands::kLiftOffSaveWaitMs : device::commands::kLiftOffTestWaitMs;
        QCOMPARE(r.rig.clock.sleeps().front(), pause);
        // The page's own value stays as the user set it.
        QCOMPARE(r.sensor->liftDistance()->value(), distance);
    }

    // Failures: the verbatim text, then why; without the mouse nothing is sent or said.
    void liftOffFailures() {
        SettingsPagesRig r;
        r.showPage(app::kSensorPage);
        // The first set-feature fails with AccessDenied; the message's first line names the failed
        // command, and the text after it carries the error.
        r.rig.mouse.faults().failSetFeature(1, platform::HidErrorKind::AccessDenied);
        MainWindowRig::click(r.sensor->testButton());
        r.rig.settleDevice();
        QCOMPARE(r.rig.seams.messages.size(), 1u);
        QCOMPARE(r.rig.seams.messages[0].section('\n', 0, 0), QStringLiteral("Test_LOD failed."));
        QVERIFY(r.rig.seams.messages[0].contains(QStringLiteral("(5)")));

        // Three busy replies in a row end Save with a message of exactly two lines.
        r.rig.mouse.faults().queueReplyStatuses({wire::kReplyBusy, wire::kReplyBusy, wire::kReplyBusy});
        MainWindowRig::click(r.sensor->saveButton());
        r.rig.settleDevice();
        QCOMPARE(r.rig.seams.messages.size(), 2u);
        QCOMPARE(r.rig.seams.messages[1].section('\n', 0, 0), QStringLiteral("Save_LOD failed."));
        QCOMPARE(r.rig.seams.messages[1].count('\n'), 1);

        // Once the unplug has settled, a click sends no set-feature, adds no message, and leaves
        // the page not busy.
        r.rig.mouse.unplug();
        r.rig.settleDevice();
        const std::size_t sets = r.rig.mouse.setFeatureCount();
        MainWindowRig::click(r.sensor->saveButton());
        r.rig.settleDevice();
        QCOMPARE(r.rig.seams.messages.size(), 2u);
        QCOMPARE(r.rig.mouse.setFeatureCount(), sets);
        QVERIFY(!r.sensor->busy());
    }
};

// QTEST_MAIN supplies main(); the class is declared with Q_OBJECT in this .cpp, so the generated
// .moc file is included after it.
QTEST_MAIN(SensorPageTest)
#include "SensorPageTest.moc"
