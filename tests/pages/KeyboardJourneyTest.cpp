// The main window with the keyboard alone: Tab in reading order, the pages by Ctrl+Tab,
// sliders and choice groups by their arrows, buttons by Space; and every control Tab
// reaches is named for assistive technology. Key events only, on the offscreen platform.

#include <QtTest>

#include "SettingsPagesRig.h"
#include "layout/ControlIds.h"
#include "support/KeyboardSteps.h"
#include "profiles/ProfileFile.h"
#include "profiles/ProfileImage.h"
#include "skinkit/KeyboardFocus.h"

using namespace tira;
using tira::layout::idOf;
using tira::layout::MainControl;
using namespace tira::test;

namespace {

// The widgets Tab visits from the one with the focus until it comes back round (a widget
// that keeps the focus for a few presses, as the three-thumb slider does, counts once).
QList<QWidget*> tabRound() {
    QList<QWidget*> visited;
    for (int step = 0; step < 300; ++step) {
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr) break;
        if (visited.isEmpty() || visited.back() != target) {
            if (visited.contains(target)) break;
            visited.push_back(target);
        }
        QTest::keyClick(target, Qt::Key_Tab);
    }
    return visited;
}

void startWithTheKeyboard(SettingsPagesRig& r) {
    r.rig.window->show();
    r.rig.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(r.rig.window.get()));
    r.rig.window->pageButton(app::kMouseSettingsPage)->setFocus(Qt::TabFocusReason);
}

} // namespace

class KeyboardJourneyTest : public QObject {
    Q_OBJECT
private slots:
    void sensorStepAndBlinkingReachTheMouse() {
        SettingsPagesRig r;
        startWithTheKeyboard(r);

        press(Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(r.sensor->isVisible());
        QVERIFY(r.rig.window->pageButton(app::kSensorPage)->selected());
        QVERIFY(tabTo(r.sensor->xAxis()));
        QCOMPARE(r.sensor->xAxis()->keyboardThumb(), 1);
        press(Qt::Key_Home);
        QCOMPARE(r.sensor->xAxis()->value(1), 50);
        for (int step = 0; step < 15; ++step) press(Qt::Key_Right);
        QCOMPARE(r.sensor->xAxis()->value(1), 800);

        press(Qt::Key_PageDown, Qt::ControlModifier);
        QVERIFY(r.lighting->isVisible());
        QVERIFY(tabTo(r.lighting->effectButton(0)));
        press(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), r.lighting->effectButton(1));
        QVERIFY(r.lighting->effectButton(1)->selected());
        QCOMPARE(QAccessible::queryAccessibleInterface(r.lighting->effectButton(1))->text(QAccessible::Name),
                 QStringLiteral("Blinking"));

        QVERIFY(tabTo(r.rig.window->button(idOf(MainControl::Apply))));
        press(Qt::Key_Space);
        r.rig.settleDevice();
        QVERIFY2(r.rig.seams.messages.empty(),
                 qPrintable(r.rig.seams.messages.empty() ? QString() : r.rig.seams.messages.front()));

        const profiles::DecodedProfileImage image = profiles::decodeProfileImage(r.rig.storedImage(0));
        QCOMPARE(image.dpiStages[0].x, 800);
        profiles::Profile file = profiles::makeStartupProfiles(r.rig.data.path())[0];
        QVERIFY(profiles::loadProfile(file, file.filePath));
        QCOMPARE(file.lightingEffect, 2); // the second effect: blinking
        // The mouse holds what the saved profile says, blinking lighting and all.
        QCOMPARE(r.rig.storedImage(0), *profiles::buildProfileImage(file));
    }

    // Tab goes through a page as a person reads it: the page buttons, the profile bar, the
    // page's controls, the bottom row; Shift+Tab goes back the same way.
    void tabFollowsReadingOrder() {
        SettingsPagesRig r;
        startWithTheKeyboard(r);
        press(Qt::Key_Tab, Qt::ControlModifier);
        r.rig.window->pageButton(app::kMouseSettingsPage)->setFocus(Qt::TabFocusReason);
        const QList<QWidget*> round = tabRound();
        QVERIFY(round.size() > 20);
        QCOMPARE(skinkit::inReadingOrder(round, r.rig.window.get()), round);
        QCOMPARE(round.front(), r.rig.window->pageButton(app::kMouseSettingsPage));
        QVERIFY(round.indexOf(r.sensor->xAxis()) > round.indexOf(r.rig.window->pageButton(app::kSupportPage)));
        QVERIFY(round.indexOf(r.rig.window->button(idOf(MainControl::Apply))) > round.indexOf(r.sensor->xAxis()));
        // The three thumbs are three stops of Tab.
        QCOMPARE(round.count(r.sensor->xAxis()), 1);
        QVERIFY(tabTo(r.sensor->xAxis()));
        press(Qt::Key_Tab);
        QCOMPARE(r.sensor->xAxis()->keyboardThumb(), 2);
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != r.sensor->xAxis());
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), r.sensor->xAxis());
        QCOMPARE(r.sensor->xAxis()->keyboardThumb(), 3);
    }

    // Every control Tab reaches on every page is visible and named for what it does.
    void everyStopIsNamed() {
        SettingsPagesRig r;
        startWithTheKeyboard(r);
        for (int page = 0; page < app::kPageCount; ++page) {
            QVERIFY(r.rig.window->pageButton(page)->selected());
            // The shown page is a panel named as its page button (the rig's mouse settings and
            // macro pages are stand-ins built without the pages' sheets).
            if (page != app::kMouseSettingsPage && page != app::kMacroPage) {
                QAccessibleInterface* panel =
                    QAccessible::queryAccessibleInterface(r.rig.window->pages().inOrder()[static_cast<std::size_t>(page)]);
                QCOMPARE(panel->role(), QAccessible::Pane);
                QCOMPARE(panel->text(QAccessible::Name),
                         QAccessible::queryAccessibleInterface(r.rig.window->pageButton(page))->text(QAccessible::Name));
            }
            const QList<QWidget*> round = tabRound();
            QVERIFY(round.size() > 10);
            for (QWidget* widget : round) {
                QVERIFY2(widget->isVisible(), qPrintable(widget->accessibleName()));
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
                QVERIFY2(
                    !face->text(QAccessible::Name).trimmed().isEmpty(),
                    qPrintable(
                        QStringLiteral("page %1: control %2 has no name").arg(page).arg(skinkit::controlId(widget))));
            }
            press(Qt::Key_Tab, Qt::ControlModifier);
        }
        QVERIFY(r.rig.window->pageButton(0)->selected());
    }

    // A pop-up starts with the keyboard on the button Enter answers with: Enter is OK,
    // Tab then Enter presses the button Tab went to, Escape cancels.
    void popUpKeys() {
        SettingsPagesRig r;
        startWithTheKeyboard(r);
        const auto answer = [&](const std::vector<int>& keys) {
            pages::PopupDialog pop(pages::kPopResetWarn, r.rig.window.get(), r.rig.skin);
            pop.show();
            // A screen reader hears it as a warning, with the words its picture shows.
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&pop);
            if (face->role() != QAccessible::AlertMessage || !face->text(QAccessible::Description).contains(QStringLiteral("profiles")))
                return -2;
            QApplication::setActiveWindow(&pop);
            if (QApplication::activeWindow() != &pop) return -1;
            for (const int key : keys) QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
            return pop.result();
        };
        QCOMPARE(answer({Qt::Key_Return}), 1);
        QCOMPARE(answer({Qt::Key_Escape}), 2);
        QCOMPARE(answer({Qt::Key_Tab, Qt::Key_Return}), 2);
    }

    // The ring shows where the keyboard is, and a click takes it away.
    void focusRingShowsForTheKeyboardOnly() {
        SettingsPagesRig r;
        startWithTheKeyboard(r);
        skinkit::SkinButton* apply = r.rig.window->button(idOf(MainControl::Apply));
        const QImage before = apply->grab().toImage();
        QVERIFY(tabTo(apply));
        QVERIFY(skinkit::showsFocusRing(apply));
        const QImage ringed = apply->grab().toImage();
        QCOMPARE(ringed.pixelColor(0, ringed.height() / 2), skinkit::kFocusRingColor);
        QCOMPARE(ringed.pixelColor(ringed.width() / 2, 1), skinkit::kFocusRingColor);
        QVERIFY(before.pixelColor(0, before.height() / 2) != skinkit::kFocusRingColor);
        MainWindowRig::click(r.rig.window->button(idOf(MainControl::Cancel)));
        QVERIFY(!skinkit::showsFocusRing(r.rig.window->button(idOf(MainControl::Cancel))));
    }
};

QTEST_MAIN(KeyboardJourneyTest)
#include "KeyboardJourneyTest.moc"
