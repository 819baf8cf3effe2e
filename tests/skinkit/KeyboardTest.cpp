// The kit's controls worked with keys: sliders, lists, choice groups, the drop-down and
// the colour panel; and the Tab order in reading order.

#include <QtTest>

#include "SkinTestSupport.h"
#include "skinkit/ColorSwatchButton.h"
#include "skinkit/KeyboardFocus.h"
#include "skinkit/SkinButton.h"
#include "skinkit/SkinDropDownButton.h"
#include "skinkit/SkinListBox.h"
#include "skinkit/SkinSlider.h"
#include "skinkit/SkinTripleSlider.h"

using namespace tira;
using namespace tira::test;

// Each slot builds its own widgets on a local parent, so nothing carries over from one test to the
// next. The recorder's received list gathers the (id, value) pairs that the controls report.
class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    // Key and modifiers go in as ints because the columns are typed int. sliderKeys casts them
    // back to Qt::Key and Qt::KeyboardModifiers.
    void sliderKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("expected");
        // Range 50..7000 in steps of 50, from 800.
        QTest::newRow("Right") << int(Qt::Key_Right) << 0 << 850;
        QTest::newRow("Up") << int(Qt::Key_Up) << 0 << 850;
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << 750;
        QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 750;
        // Page Up and Page Down move 650 either way (800 to 1450, 800 to 150). A tenth of the 6950
        // span is 695, and taken down to a multiple of the 50 step that gives 650.
        QTest::newRow("Page Up, a tenth on a step") << int(Qt::Key_PageUp) << 0 << 1450;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << 150;
        QTest::newRow("Home") << int(Qt::Key_Home) << 0 << 50;
        QTest::newRow("End") << int(Qt::Key_End) << 0 << 7000;
        // With Ctrl held, Page Down is left to the window, so the value stays 800 and nothing is
        // reported.
        QTest::newRow("Ctrl+Page Down is the window's") << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << 800;
        QTest::newRow("a letter does nothing") << int(Qt::Key_A) << 0 << 800;
    }
    // The same key goes to a plain slider (id 5) and to thumb 1 of a triple slider (id 6). Both
    // are set up the same way, so one expected value checks both.
    void sliderKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, expected);
        NotificationRecorder parent;
        auto* slider = new skinkit::SkinSlider(&parent, 5, QStringLiteral("One"));
        slider->setRange(50, 7000);
        slider->setStep(50);
        slider->setValue(800);
        auto* triple = new skinkit::SkinTripleSlider(&parent, 6, QStringLiteral("Three"));
        triple->setRange(50, 7000);
        triple->setStep(50);
        triple->setValue(1, 800, false);
        // Setup may already have reported; clearing here leaves only the reports the key causes.
        parent.received.clear();
        QTest::keyClick(slider, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(slider->value(), expected);
        QTest::keyClick(triple, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(triple->value(1), expected);
        // A moved value gives one report per control, the slider's first. The triple slider's
        // report for thumb 1 carries the value plus 0x10000, so Right expects 850 + 0x10000. An
        // unchanged value reports nothing.
        if (expected != 800) {
            QCOMPARE(parent.received, (std::vector<Notification>{{5, expected}, {6, expected + 0x10000}}));
        } else {
            QVERIFY(parent.received.empty());
        }
    }

    // At the ends the keys stay in the range; a disabled slider does not move.
    void sliderEnds() {
        // No step is set here. At the top of 1..10, Right and Page Up stay at 10. Home, which
        // would go to 1, is ignored once the slider is disabled.
        NotificationRecorder parent;
        auto* slider = new skinkit::SkinSlider(&parent, 5, QStringLiteral("Speed"));
        slider->setRange(1, 10);
        slider->setValue(10);
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(slider->value(), 10);
        QTest::keyClick(slider, Qt::Key_PageUp);
        QCOMPARE(slider->value(), 10);
        slider->setState(skinkit::SkinTrackControl::kDisabled);
        QTest::keyClick(slider, Qt::Key_Home);
        QCOMPARE(slider->value(), 10);
    }

    // Adding items leaves the last one, id 18, selected, so the first Up lands on 17. Up at the
    // top stays on 16 and reports nothing, which is why only three code-103 reports are expected.
    void listArrows() {
        NotificationRecorder parent;
        auto* list = new skinkit::SkinListBox(&parent, 1040, QStringLiteral("Macro"));
        list->setGeometry(0, 0, 150, 100);
        for (int id = 16; id < 19; ++id) list->addItem(QStringLiteral("Macro %1").arg(id), id);
        parent.received.clear();
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->selectedItem()->id, 17);
        QTest::keyClick(list, Qt::Key_Home);
        QCOMPARE(list->selectedItem()->id, 16);
        QTest::keyClick(list, Qt::Key_Up); // already at the top
        QTest::keyClick(list, Qt::Key_End);
        QCOMPARE(list->selectedItem()->id, 18);
        QCOMPARE(parent.received, (std::vector<Notification>{{103, 17}, {103, 16}, {103, 18}}));
    }

    // The arrows go round the buttons of one group and choose as they go; another group
    // beside them is left alone.
    void choiceGroupArrows() {
        // Buttons given choice group 0 form one ring for the arrows. The button called other is in
        // group 1 and is never reached.
        QWidget page;
        std::vector<skinkit::SkinButton*> group;
        for (int i = 0; i < 3; ++i) {
            auto* button = new skinkit::SkinButton(&page, 10 + i, QStringLiteral("Choice %1").arg(i));
            button->setGeometry(10 + 60 * i, 10, 50, 20);
            button->setChoice(QAccessible::RadioButton, 0);
            group.push_back(button);
        }
        auto* other = new skinkit::SkinButton(&page, 20, QStringLiteral("Other"));
        other->setGeometry(200, 10, 50, 20);
        other->setChoice(QAccessible::RadioButton, 1);
        // The spy on the last button shows that moving onto a button with an arrow also clicks it.
        QSignalSpy last(group[2], &skinkit::SkinFaceButton::clicked);
        page.show();
        page.activateWindow();
        // focusWidget is compared below, so the window must be active before focus is set.
        QVERIFY(QTest::qWaitForWindowActive(&page));
        group[0]->setFocus();
        // Left from the first button wraps round to the last.
        QTest::keyClick(group[0], Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), group[2]);
        QCOMPARE(last.count(), 1);
        // Right from the last wraps to the first, and Down moves forward as Right does.
        QTest::keyClick(group[2], Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), group[0]);
        QTest::keyClick(group[0], Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), group[1]);
    }

    // Space opens the menu, the arrows and Enter choose, Escape closes it and the focus
    // stays on the drop-down.
    void dropDownKeys() {
        NotificationRecorder page;
        auto* combo = new skinkit::SkinDropDownButton(&page, 1012, QStringLiteral("Function1"));
        combo->setGeometry(10, 10, 182, 25);
        combo->addItem(1, QStringLiteral("Left Click"));
        combo->addItem(2, QStringLiteral("Right Click"));
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Space);
        QVERIFY(combo->menu()->isVisible());
        QTest::keyClick(combo, Qt::Key_Escape);
        QVERIFY(!combo->menu()->isVisible());
        QCOMPARE(QApplication::focusWidget(), combo);
        // Return opens the menu again with nothing highlighted. The first Down highlights Left
        // Click and the second Right Click; the second Return chooses it and closes the menu.
        QTest::keyClick(combo, Qt::Key_Return);
        QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo, Qt::Key_Return);
        QCOMPARE(combo->caption(), QStringLiteral("Right Click"));
        QCOMPARE(QApplication::focusWidget(), combo);
    }

    void colourPanelKeys() {
        NotificationRecorder page;
        auto* button = new skinkit::ColorSwatchButton(&page, 10, QStringLiteral("Logo colour"));
        button->setFacesAndPanel(solidPicture(QSize(20, 20), Qt::darkGray), solidPicture(QSize(20, 20), Qt::darkGray),
                                 solidPicture(QSize(20, 20), Qt::darkGray), solidPicture(QSize(102, 82), Qt::darkGray));
        page.show();
        button->setFocus();
        // Opened by Space, the panel starts on swatch 0. Unlike a mouse-opened panel it runs no
        // leave timer, so a cursor away from it does not close it.
        QTest::keyClick(button, Qt::Key_Space);
        QVERIFY(button->panel()->isVisible());
        QCOMPARE(button->panel()->highlighted(), 0);
        QVERIFY(!button->panel()->leaveTimerActive());
        QTest::keyClick(button, Qt::Key_Down);  // a row down: swatch 5
        QTest::keyClick(button, Qt::Key_Right); // swatch 6
        QTest::keyClick(button, Qt::Key_Up);    // swatch 1
        // Down moves five swatches, so a row is five wide: 0 to 5, right to 6, up to 1.
        QCOMPARE(button->panel()->highlighted(), 1);
        // Return takes the highlighted swatch's colour and reports it to the page as id 10, with
        // the colour cast to int.
        QTest::keyClick(button, Qt::Key_Return);
        QVERIFY(!button->panel()->isVisible());
        QCOMPARE(button->colour(), skinkit::kColorSwatches[1].colour);
        QCOMPARE(page.received.back(), (Notification{10, static_cast<int>(skinkit::kColorSwatches[1].colour)}));
        QTest::keyClick(button, Qt::Key_Space);
        QTest::keyClick(button, Qt::Key_Left); // round to the last swatch
        // Wrapping left from 0 to 19 puts twenty swatches on the panel.
        QCOMPARE(button->panel()->highlighted(), 19);
        // Escape closes without a choice, so the colour stays swatch 1's.
        QTest::keyClick(button, Qt::Key_Escape);
        QVERIFY(!button->panel()->isVisible());
        QCOMPARE(button->colour(), skinkit::kColorSwatches[1].colour);
    }

    // Rows from the top, each from the left: a control a little lower but further left
    // reads first, and a tall control gathers the row beside it.
    void readingOrder() {
        QWidget window;
        // Each helper widget is 40 wide; only its position and height vary.
        const auto at = [&window](int x, int y, int h) {
            auto* widget = new QWidget(&window);
            widget->setGeometry(x, y, 40, h);
            return widget;
        };
        QWidget* right = at(100, 10, 20);
        QWidget* lowerLeft = at(10, 14, 20);
        QWidget* nextRow = at(10, 60, 20);
        QWidget* tallLeft = at(5, 40, 60);
        // lowerLeft (top 14) and right (top 10) overlap vertically, so they share a row and go by
        // x. tallLeft spans 40 to 100 and takes in nextRow at 60 to 80, and its x of 5 puts it
        // before nextRow's 10. The input order is shuffled so the result cannot come from it.
        QCOMPARE(skinkit::inReadingOrder({nextRow, right, tallLeft, lowerLeft}, &window),
                 (QList<QWidget*>{lowerLeft, right, tallLeft, nextRow}));
    }
};

// QTEST_MAIN supplies a main that creates the application and runs every private slot, with each
// _data slot feeding rows to its test.
QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
