// The updater's window on the real update flow and the virtual mouse, in virtual time:
// the screens in the order the flow shows them, with their controls, texts, progress
// values and log lines; the failure screens and the next run that recovers the mouse;
// buttons that do nothing while the update runs; the window's own pixels.
#include <QKeyEvent>
#include <QScreen>

#include "TempDir.h"
#include "UpdaterGuiTestSupport.h"
#include "desktop/LanguageChoice.h"
#include "layout/ControlIds.h"
#include "skinkit/SkinLayout.h"
#include "skinkit/SkinResources.h"
#include "support/TextFit.h"
#include "updater/ProgrammingSequence.h"

namespace tira::updater_gui::test {

using layout::idOf;
using layout::UpdaterControl;

namespace {

const QString kNameLine = QStringLiteral("[the fub firmware file name is:]TIRA_FW_1.27.fub");
const QString kOffer = QStringLiteral("05 Update firmware | 1001 | 1002 | 1003 | 1007 V2.02 | 1008 1.24 | 1009 3.20");
const QString kUpdating = QStringLiteral("10 Firmware update | 1007 V2.02 | progress");
// Shown while the worker still writes or waits for the mouse: their buttons cannot act
// yet ("off") until the update has ended.
const QString kCompleted = QStringLiteral("07 Update Completed | 1003 off | 1007 V2.02");
const QString kSucceeded = QStringLiteral("09 Successfully update | 1001 off | 1003 off | 1007 V2.02 | 1008 -.--");
// A failed update leaves the mouse in its bootloader: the screen says what to do.
const QString kProblem = QStringLiteral("06 encountered problem | 1001 off | 1003 off | 1007 V2.02 | advice");

sim::VirtualTiraState withTag(const QString& tag) {
    sim::VirtualTiraState state;
    state.controllerTag = tag.toStdString();
    return state;
}

// The updater shown in a language, as the program shows it: its translation installed
// and its skin pictures chosen; English again afterwards.
class ShownIn {
public:
    explicit ShownIn(std::string_view code) {
        for (std::size_t i = 0; i < skinkit::kLanguages.size(); ++i) {
            if (skinkit::kLanguages[i].code == code) choice_.apply(static_cast<int>(i));
        }
    }
    ~ShownIn() { choice_.apply(skinkit::kEnglish); }
    ShownIn(const ShownIn&) = delete;
    ShownIn& operator=(const ShownIn&) = delete;

private:
    tira::test::TempDir data_;
    desktop::LanguageChoice choice_{data_.path() / "Language.ini"};
};

// Starts a firmware update whose third block meets the fault.
void failOnTheThirdBlock(WindowRig& rig, const QString& fault) {
    if (fault == "read-back") {
        rig.mouse->faults().wrongReadBackSums(22, 6); // the third block, six times
        rig.click(layout::idOf(UpdaterControl::Ok));
        return;
    }
    // The worker waits after the second block; the fault meets the third.
    rig.flowClock.holdAt(kAfterBlockMs, 1);
    rig.click(layout::idOf(UpdaterControl::Ok));
    QVERIFY(rig.flowClock.waitUntilHeld());
    if (fault == "unplug") rig.mouse->unplug();
    if (fault == "busy") rig.mouse->faults().queueReplyStatuses(std::vector<std::uint8_t>(6, 3));
    rig.flowClock.release();
}

} // namespace

class UpdaterWindowTest : public QObject {
    Q_OBJECT

private slots:
    void anUpdateShowsEveryScreenInOrder_data();
    void anUpdateShowsEveryScreenInOrder();
    void startUpScreens_data();
    void startUpScreens();
    void failureScreensAndTheRunThatRecovers_data();
    void failureScreensAndTheRunThatRecovers();
    void aFailureIsToldInTheShownLanguage_data();
    void aFailureIsToldInTheShownLanguage();
    void theSearchSpeaksTheShownLanguage();
    void buttonsDoNothingWhileTheUpdateRuns();
    void theCompletedScreensCloseLooksOutOfUseUntilItActs();
    void everyScreensTextsFitWithTheLongestVersions();
    void windowIsDrawnFromTheScreenPictures();
    void missingPictureFailsBeforeAnythingStarts_data();
    void missingPictureFailsBeforeAnythingStarts();
    void picturesNeverShownMayBeMissing();
};

void UpdaterWindowTest::anUpdateShowsEveryScreenInOrder_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("firstLength");
    QTest::addColumn<int>("secondLength");
    QTest::addColumn<QList<int>>("progress");
    // 0x80 command set (any tag but L100): three blocks of the first image.
    QTest::newRow("F103") << "F103" << 2500 << 0 << QList<int>{2, 2, 35, 68};
    // 0x50 command set: five blocks of the second image.
    QTest::newRow("L100") << "L100" << 1000 << 5000 << QList<int>{2, 2, 22, 42, 62, 82};
}

void UpdaterWindowTest::anUpdateShowsEveryScreenInOrder() {
    QFETCH(QString, tag);
    QFETCH(int, firstLength);
    QFETCH(int, secondLength);
    QFETCH(QList<int>, progress);
    WindowRig rig(withTag(tag));
    rig.package(320, static_cast<std::size_t>(firstLength), static_cast<std::size_t>(secondLength));
    rig.open();
    QCOMPARE(rig.recorder.screens, QStringList{kOffer});
    QVERIFY(rig.window->isVisible());

    rig.click(layout::idOf(UpdaterControl::Ok));
    rig.settle();
    QCOMPARE(rig.recorder.screens, (QStringList{kOffer, kUpdating, kCompleted, kSucceeded}));
    // The version the mouse reports once it is back.
    QCOMPARE(ScreenRecorder::describe(*rig.window, updater::UpdaterScreen::SuccessfullyUpdate),
             QStringLiteral("09 Successfully update | 1001 | 1003 | 1007 V2.02 | 1008 3.20"));
    QCOMPARE(QList<int>(rig.recorder.progress.begin(), rig.recorder.progress.end()), progress);
    QVERIFY(rig.recorder.barMatches);
    QVERIFY(!rig.recorder.offGuiThread);
    QCOMPARE(toQStringList(rig.logLines()),
             (QStringList{kNameLine, "HC_OK", "HC_OK", "HC_OK", "HC_OK"})); // echo, information, start, complete
    QVERIFY(rig.runs(tag == "L100" ? rig.fub.second : rig.fub.first));

    // OK on the result screen ends the program.
    QCOMPARE(rig.closings, 0);
    rig.click(layout::idOf(UpdaterControl::Ok));
    QCOMPARE(rig.closings, 1);
    QVERIFY(!rig.window->isVisible());
}

void UpdaterWindowTest::startUpScreens_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    QTest::newRow("no package") << "no package"
                                << "01 Firmware incorrect | 1001 | 1003 | 1007 V2.02" << none;
    QTest::newRow("no mouse") << "no mouse"
                              << "12 Searching | 1002 | 1003 | 1007 V2.02\n02 Can not find | 1001 | 1003 | 1007 V2.02"
                              << QStringList{QStringLiteral("TIRA Firmware Updater Software: TIRA Firmware Updater "
                                                            "Software is trying to find the bootloader device, this "
                                                            "may take several minutes")};
    QTest::newRow("up to date") << "up to date"
                                << "03 Firmware up to date | 1001 | 1003 | 1007 V2.02 | 1008 1.24" << none;
    QTest::newRow("mouse newer") << "mouse newer"
                                 << "04 Firmware Newer | 1001 | 1002 | 1003 | 1007 V2.02 | 1008 1.24 | 1009 1.20"
                                 << none;
    QTest::newRow("L100 takes nothing before 3.08")
        << "L100 old"
        << "06 encountered problem | 1001 | 1003 | 1007 V2.02 | advice" << none;
}

void UpdaterWindowTest::startUpScreens() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QFETCH(QStringList, messages);
    sim::VirtualTiraState state;
    if (name == "no mouse") state.plugged = false;
    if (name == "L100 old") state.controllerTag = "L100";
    WindowRig rig(state);
    if (name == "up to date") rig.package(124, 2000);
    if (name == "mouse newer") rig.package(120, 2000);
    if (name == "no mouse") rig.package(320, 2000);
    if (name == "L100 old") rig.package(307, 1000, 2000);
    rig.open();
    QCOMPARE(rig.recorder.screens, expected.split(QLatin1Char('\n')));
    QCOMPARE(rig.seams.messages, messages);
    QCOMPARE(rig.mouse->flashBytes().size(), std::size_t{0});
    if (name == "L100 old") {
        // Why, without the advice: nothing was written, the mouse runs its firmware.
        QCOMPARE(rig.window->adviceLabel()->text(),
                 QStringLiteral("The mouse's controller takes no firmware older than 3.08."));
    }
    if (name == "mouse newer") {
        // A screen reader tells the versions apart, and reads the screen's title and words.
        const auto spoken = [&](QWidget* widget, QAccessible::Text t) {
            return QAccessible::queryAccessibleInterface(widget)->text(t);
        };
        QCOMPARE(spoken(rig.window->label(idOf(UpdaterControl::MouseVersion)), QAccessible::Name),
                 QStringLiteral("Installed firmware 1.24"));
        QCOMPARE(spoken(rig.window->label(idOf(UpdaterControl::PackageVersion)), QAccessible::Name),
                 QStringLiteral("Package firmware 1.20"));
        QCOMPARE(spoken(rig.window.get(), QAccessible::Name), QStringLiteral("TIRA Updater"));
        QCOMPARE(spoken(rig.window.get(), QAccessible::Description),
                 QStringLiteral("Firmware newer. The mouse has newer firmware than this package."));
        // OK offers the older firmware all the same; Cancel declines.
        rig.click(layout::idOf(UpdaterControl::Cancel));
    } else {
        rig.click(layout::idOf(UpdaterControl::Ok));
    }
    QCOMPARE(rig.closings, 1);
    QVERIFY(!rig.window->isVisible());
}

void UpdaterWindowTest::failureScreensAndTheRunThatRecovers_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("logTail");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unplugged before block 3, 0x80") << "F103"
                                                    << "unplug" << QStringList{"makesure_block failed"}
                                                    << "Writing block 3 failed. The mouse was unplugged (1167).";
    QTest::newRow("unplugged before block 3, 0x50") << "L100"
                                                    << "unplug" << QStringList{"makesure_block failed"}
                                                    << "Writing block 3 failed. The mouse was unplugged (1167).";
    QTest::newRow("read back wrong six times") << "F103"
                                               << "read-back" << QStringList{"HC_INVALID_DATA", "makesure_block failed"}
                                               << "Writing block 3 failed. The mouse reported invalid data (2).";
    QTest::newRow("busy six times") << "F103"
                                    << "busy" << QStringList{"HC_OK", "makesure_block failed"}
                                    << "Writing block 3 failed. The mouse stayed busy (3).";
}

void UpdaterWindowTest::failureScreensAndTheRunThatRecovers() {
    QFETCH(QString, tag);
    QFETCH(QString, fault);
    QFETCH(QStringList, logTail);
    QFETCH(QString, reason);
    WindowRig rig(withTag(tag));
    rig.package(320, tag == "L100" ? 1000 : 4000, tag == "L100" ? 4000 : 0);
    rig.open();
    QCOMPARE(rig.recorder.screens, QStringList{kOffer});

    failOnTheThirdBlock(rig, fault);
    rig.settle();
    QCOMPARE(rig.recorder.screens, (QStringList{kOffer, kUpdating, kProblem}));
    // Why, and what to do: the mouse waits in its bootloader.
    QCOMPARE(rig.window->adviceLabel()->text(),
             reason + QLatin1Char('\n') + QString::fromLatin1(updater::kRecoveryAdvice));
    QCOMPARE(tira::test::textFitProblems(*rig.window), QStringList());
    QVERIFY(rig.window->button(layout::idOf(layout::UpdaterControl::Ok))->isEnabled());
    const QStringList lines = toQStringList(rig.logLines());
    QVERIFY2(lines.size() > logTail.size(), qPrintable(lines.join('\n')));
    QCOMPARE(lines.mid(lines.size() - logTail.size()), logTail);
    QVERIFY(!rig.mouse->state().firmwareIntact);

    // OK closes; the user plugs the mouse back in and starts the updater again, which
    // finds the mouse waiting in its bootloader and finishes the job without asking.
    rig.click(layout::idOf(UpdaterControl::Ok));
    QCOMPARE(rig.closings, 1);
    if (fault == "unplug") rig.mouse->plug();
    std::filesystem::remove(rig.logPath());
    rig.open();
    QCOMPARE(rig.recorder.screens, (QStringList{QStringLiteral("12 Searching | 1002 | 1003 | 1007 V2.02"), kUpdating,
                                                kCompleted, kSucceeded}));
    QCOMPARE(toQStringList(rig.logLines()),
             (QStringList{kNameLine, "open hid_device failed,into open BL device", "HC_OK", "HC_OK"}));
    QVERIFY(rig.runs(tag == "L100" ? rig.fub.second : rig.fub.first));
}

// The problem screen tells why in the language shown, from the failure's step, block and
// error, whole and inside its field; the log keeps its English line.
void UpdaterWindowTest::aFailureIsToldInTheShownLanguage_data() {
    QTest::addColumn<QString>("code");
    for (const skinkit::Language& language : skinkit::kLanguages)
        QTest::newRow(language.code.data()) << skinkit::toQString(language.code);
}

void UpdaterWindowTest::aFailureIsToldInTheShownLanguage() {
    QFETCH(QString, code);
    const QString english = QStringLiteral("Writing block 3 failed. The mouse was unplugged (1167).\n") +
                            QString::fromLatin1(updater::kRecoveryAdvice);
    const ShownIn shown(code.toStdString());
    WindowRig rig;
    rig.package(320, 4000);
    rig.open();
    failOnTheThirdBlock(rig, QStringLiteral("unplug"));
    rig.settle();
    QCOMPARE(rig.recorder.screens, (QStringList{kOffer, kUpdating, kProblem}));
    const skinkit::UpdaterLabel* advice = rig.window->adviceLabel();
    QCOMPARE(advice->text() == english, code == "en");
    QVERIFY2(advice->toolTip().isEmpty(), qPrintable(advice->text())); // not cut short
    QCOMPARE(tira::test::textFitProblems(*rig.window), QStringList());
    QCOMPARE(QString::fromStdString(rig.flow->failure()->text()).left(16), QStringLiteral("writing block 2:"));
    if (code != "de") return;
    QCOMPARE(advice->text(),
             QStringLiteral("Das Schreiben von Block 3 ist fehlgeschlagen. Die Maus wurde getrennt (1167).\n"
                            "Lassen Sie die Maus angeschlossen und starten Sie den Updater erneut; er stellt die "
                            "Maus wieder her."));
    QCOMPARE(QAccessible::queryAccessibleInterface(rig.window.get())->text(QAccessible::Description),
             QStringLiteral("Problem aufgetreten. Beim Update ist ein Problem aufgetreten."));
}

// The search for the bootloader says so in the language shown: its message box and the
// screen's description.
void UpdaterWindowTest::theSearchSpeaksTheShownLanguage() {
    const ShownIn german("de");
    sim::VirtualTiraState state;
    state.plugged = false;
    WindowRig rig(state);
    rig.package(320, 2000);
    QStringList described;
    rig.seams.onMessage = [&rig, &described] {
        described << QAccessible::queryAccessibleInterface(rig.window.get())->text(QAccessible::Description);
    };
    rig.open();
    QCOMPARE(rig.seams.messages,
             QStringList{QStringLiteral("TIRA Firmware-Updater-Software: Die TIRA Firmware-Updater-Software sucht das "
                                        "Bootloader-Gerät; das kann einige Minuten dauern.")});
    QCOMPARE(described, QStringList{QStringLiteral("Suche. Die TIRA wird im Bootloader gesucht. Das kann "
                                                   "einige Minuten dauern.")});
}

void UpdaterWindowTest::buttonsDoNothingWhileTheUpdateRuns() {
    WindowRig rig;
    rig.package(320, 4000);
    rig.open();
    rig.flowClock.holdAt(kAfterBlockMs, 1);
    rig.click(layout::idOf(UpdaterControl::Ok));
    QVERIFY(rig.flowClock.waitUntilHeld());
    QCoreApplication::processEvents();
    QCOMPARE(rig.recorder.screens, (QStringList{kOffer, kUpdating}));
    QCOMPARE(QList<int>(rig.recorder.progress.begin(), rig.recorder.progress.end()), (QList<int>{2, 2, 27}));

    // Escape (Cancel), the window manager's close, and a click where OK was.
    QTest::keyClick(rig.window.get(), Qt::Key_Escape);
    QVERIFY(!rig.window->close());
    QTest::mouseClick(rig.window.get(), Qt::LeftButton, {}, QPoint(280, 162));
    QTest::keyClick(rig.window.get(), Qt::Key_Return);
    QCoreApplication::processEvents();
    QVERIFY(rig.window->isVisible());
    QCOMPARE(rig.closings, 0);
    QVERIFY(rig.flow->updating());

    rig.flowClock.release();
    rig.settle();
    QCOMPARE(rig.recorder.screens, (QStringList{kOffer, kUpdating, kCompleted, kSucceeded}));
    QVERIFY(rig.runs(rig.fub.first));
    // Once the update has ended the window closes again.
    QVERIFY(rig.window->close());
    QCOMPARE(rig.closings, 1);
}

// "07 Update Completed" shows its close box for the six seconds before the mouse is
// looked for again, while it cannot act: it shows dimmed, the pointer does not light it,
// and a click does nothing. Once the update has ended it acts and looks it.
void UpdaterWindowTest::theCompletedScreensCloseLooksOutOfUseUntilItActs() {
    WindowRig rig;
    rig.package(320, 4000);
    rig.open();
    rig.flowClock.holdAt(updater::kCompletedScreenMs);
    rig.click(layout::idOf(layout::UpdaterControl::Ok));
    QVERIFY(rig.flowClock.waitUntilHeld());
    QCoreApplication::processEvents();
    QCOMPARE(rig.window->currentScreen(), std::optional(updater::UpdaterScreen::UpdateCompleted));
    skinkit::SkinButton* close = rig.window->button(layout::idOf(layout::UpdaterControl::Close));
    QVERIFY(close->isVisible());
    QVERIFY(!close->isEnabled());
    const QImage normal = skinkit::SkinResources::loadImageFile(skinFolder() + QStringLiteral("/07 Update Completed Normal.bmp"))
                              .convertToFormat(QImage::Format_RGB32)
                              .copy(close->geometry());
    const QImage dimmed = close->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(dimmed != normal);
    // Darker than the face it can act with.
    QVERIFY(qGray(dimmed.pixel(2, 2)) < qGray(normal.pixel(2, 2)) || qGray(normal.pixel(2, 2)) == 0);
    QTest::mouseMove(close, QPoint(5, 5));
    QCOMPARE(close->grab().toImage().convertToFormat(QImage::Format_RGB32), dimmed);
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(rig.closings, 0);

    rig.flowClock.release();
    rig.settle();
    QCOMPARE(rig.recorder.screens.value(rig.recorder.screens.size() - 2),
             QStringLiteral("07 Update Completed | 1003 off | 1007 V2.02"));
    QVERIFY(rig.window->button(layout::idOf(layout::UpdaterControl::Ok))->isEnabled());
    QVERIFY(close->isEnabled());
    rig.click(layout::idOf(layout::UpdaterControl::Close));
    QCOMPARE(rig.closings, 1);
}

// Every screen with the longest versions there are ("655.35", and "-.--" before the mouse
// answers), and the problem screen with its advice: each text inside its field in the
// light face, none running into another.
void UpdaterWindowTest::everyScreensTextsFitWithTheLongestVersions() {
    FakeUpdaterSeams seams;
    UpdaterWindow window(skinFolder(), seams);
    QVERIFY(window.loadPictures());
    window.show();
    for (const char* version : {"655.35", "-.--", "10.00"}) {
        window.setMouseVersionText(version);
        window.setPackageVersionText(version);
        for (const layout::UpdaterScreenLayout& screen : layout::kUpdaterScreens) {
            if (!screen.shown) continue;
            for (int number = 1; number <= 12; ++number) {
                const auto shown = static_cast<updater::UpdaterScreen>(number);
                if (screen.name != updater::screenTitle(shown)) continue;
                window.showScreen(shown);
                QCOMPARE(tira::test::textFitProblems(window), QStringList());
            }
        }
    }
    QVERIFY(seams.messages.isEmpty());
}

void UpdaterWindowTest::windowIsDrawnFromTheScreenPictures() {
    WindowRig rig;
    rig.package(320, 2000);
    rig.open();
    UpdaterWindow& window = *rig.window;
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(window.windowTitle(), QStringLiteral("TIRA Updater"));
    QCOMPARE(window.size(), QSize(layout::kUpdaterWidth, layout::kUpdaterHeight));
    const QRect free = window.screen()->availableGeometry();
    QVERIFY((window.frameGeometry().center() - free.center()).manhattanLength() <= 2);

    const QString base = skinFolder() + QStringLiteral("/05 Update firmware");
    const QImage normal = skinkit::SkinResources::loadImageFile(base + QStringLiteral(" Normal.bmp"))
                              .convertToFormat(QImage::Format_RGB32);
    const QImage hover = skinkit::SkinResources::loadImageFile(base + QStringLiteral(" Hover.bmp"))
                             .convertToFormat(QImage::Format_RGB32);
    QVERIFY(!normal.isNull() && !hover.isNull() && normal != hover);
    // Everywhere but the labels (which write on their piece of it) the window is the
    // Normal picture, buttons included.
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), normal.size());
    const QRect labels[] = {skinkit::toQRect(layout::kUpdaterVersionLabel), window.label(1008)->geometry(),
                            window.label(1009)->geometry()};
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const bool onLabel =
                std::any_of(std::begin(labels), std::end(labels), [&](const QRect& r) { return r.contains(x, y); });
            if (!onLabel && shown.pixel(x, y) != normal.pixel(x, y)) ++differing;
        }
    }
    QCOMPARE(differing, 0);
    // A label's text is drawn on its piece of the picture.
    const QRect version = window.label(1008)->geometry();
    QVERIFY(shown.copy(version) != normal.copy(version));

    // The pointer over OK shows OK's piece of the Hover picture.
    skinkit::SkinButton* ok = window.button(layout::idOf(UpdaterControl::Ok));
    QTest::mouseMove(ok, QPoint(5, 5));
    QTRY_COMPARE(ok->state(), int{skinkit::SkinFaceButton::kHover});
    QCOMPARE(ok->grab().toImage().convertToFormat(QImage::Format_RGB32), hover.copy(ok->geometry()));
}

void UpdaterWindowTest::missingPictureFailsBeforeAnythingStarts_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("tooSmall");
    QTest::newRow("a screen's Normal picture") << "05 Update firmware Normal.bmp" << false;
    QTest::newRow("the progress bar's Hover picture") << "10 Firmware update Hover.bmp" << false;
    QTest::newRow("a result screen's Hover picture") << "09 Successfully update Hover.bmp" << false;
    QTest::newRow("a picture too small for its buttons") << "07 Update Completed Hover.bmp" << true;
}

void UpdaterWindowTest::missingPictureFailsBeforeAnythingStarts() {
    QFETCH(QString, file);
    QFETCH(bool, tooSmall);
    tira::test::TempDir temp;
    const QDir from(skinFolder());
    const QDir to(QString::fromStdString(temp.path().string()));
    for (const QString& name : from.entryList(QDir::Files))
        QVERIFY(QFile::copy(from.filePath(name), to.filePath(name)));
    QVERIFY(QFile::remove(to.filePath(file)));
    if (tooSmall) {
        QImage small(100, 20, QImage::Format_RGB32);
        small.fill(Qt::gray);
        QVERIFY(small.save(to.filePath(file), "BMP"));
    }
    FakeUpdaterSeams seams;
    UpdaterWindow window(to.path(), seams);
    QVERIFY(!window.loadPictures());
    QCOMPARE(seams.messages, QStringList{QStringLiteral("UI load failed!")});
}

void UpdaterWindowTest::picturesNeverShownMayBeMissing() {
    // "08 Complete" and the " Push.bmp" pictures are part of a skin, but no screen shows them.
    tira::test::TempDir temp;
    const QDir from(skinFolder());
    const QDir to(QString::fromStdString(temp.path().string()));
    const QStringList unused = from.entryList({QStringLiteral("08 *"), QStringLiteral("* Push.bmp")}, QDir::Files);
    QVERIFY(unused.size() > 3);
    for (const QString& name : from.entryList(QDir::Files)) {
        if (!unused.contains(name)) QVERIFY(QFile::copy(from.filePath(name), to.filePath(name)));
    }
    FakeUpdaterSeams seams;
    UpdaterWindow window(to.path(), seams);
    QVERIFY(window.loadPictures());
    QVERIFY(seams.messages.isEmpty());
}

} // namespace tira::updater_gui::test

QTEST_MAIN(tira::updater_gui::test::UpdaterWindowTest)
#include "UpdaterWindowTest.moc"
