// The key-capture pop-up, opened from a button's menu of the mouse settings page and
// driven by real key events on the offscreen platform. QTest's key clicks carry no
// native codes: they stand for a platform that reports none, and the events built here
// with an xkb keycode and keysym stand for X11 and Wayland.

#include <QtTest>

#include "MousePageRig.h"
#include "keys/LinuxKeys.h"
#include "layout/ControlIds.h"
#include "pages/buttons/KeyCaptureDialog.h"
#include "skinkit/SkinLabel.h"

using namespace tira;
using tira::layout::idOf;
using tira::layout::PopupControl;
using namespace tira::test;
using pages::KeyCaptureDialog;

namespace {

constexpr int kSingleKey = 13;
constexpr std::size_t kButton = 3; // "Forward" in a fresh profile

// A key event as X11 and Wayland deliver it.
void sendKey(QWidget* target, QEvent::Type type, int qtKey, std::uint32_t evdevCode, std::uint32_t sym) {
    QKeyEvent event(type, qtKey, Qt::NoModifier, evdevCode + keys::kXkbKeycodeOffset, sym, 0);
    QApplication::sendEvent(target, &event);
}
void tapKey(QWidget* target, int qtKey, std::uint32_t evdevCode, std::uint32_t sym) {
    sendKey(target, QEvent::KeyPress, qtKey, evdevCode, sym);
    sendKey(target, QEvent::KeyRelease, qtKey, evdevCode, sym);
}

KeyCaptureDialog& asCapture(pages::PopupDialog& dialog) {
    auto* capture = qobject_cast<KeyCaptureDialog*>(&dialog);
    if (capture == nullptr) qFatal("the pop-up is not the key capture");
    return *capture;
}

QString display(pages::PopupDialog& dialog) { return dialog.timeText()->text(); }

} // namespace

class KeyCaptureTest : public QObject {
    Q_OBJECT
private slots:
    // What a key shows while the pop-up is open and what OK assigns.
    void okAssignsTheLastKey_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("code");
        QTest::newRow("left Shift, no native codes") << "leftShift"
                                                     << "Left SHIFT" << 160;
        QTest::newRow("right Shift, by position") << "rightShift"
                                                  << "Right SHIFT" << 161;
        QTest::newRow("mute: no name") << "mute"
                                       << "" << 173;
        QTest::newRow("keypad 7 with Num Lock off") << "keypad7"
                                                    << "7" << 103;
        QTest::newRow("digit-row 7") << "digit7"
                                     << "7" << 55;
        QTest::newRow("German Z key") << "germanZ"
                                      << "Y" << int('Y');
        QTest::newRow("OK before any key") << "none"
                                           << "" << 0;
        QTest::newRow("Ctrl and C: the last release wins") << "ctrlC"
                                                           << "C" << int('C');
    }
    void okAssignsTheLastKey() {
        QFETCH(QString, key);
        QFETCH(QString, shown);
        QFETCH(int, code);
        MousePageRig r;
        r.answer([&](pages::PopupDialog& dialog) {
            QCOMPARE(display(dialog), QString());
            QVERIFY(dialog.timeText()->isVisible());
            QCOMPARE(dialog.timeText()->drawingFont().pixelSize(), 14);
            if (key == "leftShift") {
                QTest::keyPress(&dialog, Qt::Key_Shift);
                QCOMPARE(display(dialog), QStringLiteral("Left SHIFT")); // a press shows at once
                QTest::keyRelease(&dialog, Qt::Key_Shift);
            } else if (key == "rightShift") {
                tapKey(&dialog, Qt::Key_Shift, keys::evdev::kRightShift, keys::keysym::kShiftR);
            } else if (key == "mute") {
                tapKey(&dialog, Qt::Key_VolumeMute, keys::evdev::kMute, keys::keysym::kAudioMute);
            } else if (key == "keypad7") {
                tapKey(&dialog, Qt::Key_Home, keys::evdev::kKp7, keys::keysym::kKpHome);
            } else if (key == "digit7") {
                tapKey(&dialog, Qt::Key_7, keys::evdev::k1 + 6, '7');
            } else if (key == "germanZ") {
                tapKey(&dialog, Qt::Key_Z, keys::evdev::kY, 'z');
            } else if (key == "ctrlC") {
                sendKey(&dialog, QEvent::KeyPress, Qt::Key_Control, keys::evdev::kLeftCtrl, keys::keysym::kControlL);
                sendKey(&dialog, QEvent::KeyPress, Qt::Key_C, keys::evdev::kC, 'c');
                QCOMPARE(display(dialog), QStringLiteral("C"));
                sendKey(&dialog, QEvent::KeyRelease, Qt::Key_Control, keys::evdev::kLeftCtrl, keys::keysym::kControlL);
                QCOMPARE(display(dialog), QStringLiteral("Left CONTROL"));
                sendKey(&dialog, QEvent::KeyRelease, Qt::Key_C, keys::evdev::kC, 'c');
            }
            QCOMPARE(display(dialog), shown);
            QCOMPARE(int(asCapture(dialog).capturedKey()), code);
            MousePageRig::click(dialog, idOf(PopupControl::Ok));
            QCOMPARE(dialog.result(), 1);
        });
        MousePageRig::choose(r.function(kButton), {kSingleKey});
        QCOMPARE(r.kinds, std::vector<int>{pages::kPopAssignKey});
        skinkit::SkinDropDownButton* combo = r.function(kButton);
        QCOMPARE(combo->caption(), shown);
        QCOMPARE(combo->chosenId(), kSingleKey);
        QCOMPARE(combo->value(), code);
        profiles::Profile saved;
        r.page->saveToProfile(saved);
        QCOMPARE(int(saved.buttons[kButton].function), kSingleKey);
        QCOMPARE(int(saved.buttons[kButton].parameter), code);
    }

    // In another language the pop-up and the drop-down show the key's name in it and
    // follow a change of language at once; the profile keeps the key's code.
    void theKeyIsNamedInTheShownLanguage() {
        constexpr int kGerman = 1;
        MousePageRig r;
        const auto switchTo = [&](int language) {
            r.rig.language.apply(language);
            QCoreApplication::processEvents();
        };
        switchTo(kGerman);
        r.answer([&](pages::PopupDialog& dialog) {
            QAccessibleInterface* field = QAccessible::queryAccessibleInterface(dialog.timeText());
            QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Zuzuweisende Taste"));
            QTest::keyClick(&dialog, Qt::Key_Shift);
            QCOMPARE(display(dialog), QStringLiteral("Umschalt links"));
            QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Umschalt links"));
            switchTo(desktop::kEnglish);
            QCOMPARE(display(dialog), QStringLiteral("Left SHIFT"));
            switchTo(kGerman);
            QCOMPARE(display(dialog), QStringLiteral("Umschalt links"));
            MousePageRig::click(dialog, idOf(PopupControl::Ok));
        });
        MousePageRig::choose(r.function(kButton), {kSingleKey});
        skinkit::SkinDropDownButton* combo = r.function(kButton);
        QCOMPARE(combo->caption(), QStringLiteral("Umschalt links"));
        switchTo(desktop::kEnglish);
        QCOMPARE(combo->caption(), QStringLiteral("Left SHIFT"));
        profiles::Profile saved;
        r.page->saveToProfile(saved);
        QCOMPARE(int(saved.buttons[kButton].function), kSingleKey);
        QCOMPARE(int(saved.buttons[kButton].parameter), 160);
    }

    // Enter, Escape and the rest are keys to capture: they close nothing and press no
    // button of the pop-up, whichever control has the focus.
    void keysDoNotWorkThePopUp() {
        MousePageRig r;
        r.answer([](pages::PopupDialog& dialog) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QCOMPARE(display(dialog), QStringLiteral("ESC"));
            QTest::keyClick(&dialog, Qt::Key_Return);
            QCOMPARE(display(dialog), QStringLiteral("ENTER"));
            dialog.okButton()->setFocus();
            QTest::keyClick(dialog.okButton(), Qt::Key_Space);
            QTest::keyClick(dialog.okButton(), Qt::Key_Tab);
            QCOMPARE(display(dialog), QStringLiteral("TAB"));
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.result(), 0);
            MousePageRig::click(dialog, idOf(PopupControl::Cancel));
        });
        MousePageRig::choose(r.function(kButton), {kSingleKey});
        QCOMPARE(r.function(kButton)->caption(), QStringLiteral("Forward"));
    }

    // Cancel and the close box keep the former function, key and all.
    void cancelAndCloseKeepTheFormerFunction_data() {
        QTest::addColumn<int>("button");
        QTest::newRow("Cancel") << idOf(PopupControl::Cancel);
        QTest::newRow("Close") << idOf(PopupControl::Close);
    }
    void cancelAndCloseKeepTheFormerFunction() {
        QFETCH(int, button);
        MousePageRig r;
        skinkit::SkinDropDownButton* combo = r.function(kButton);
        combo->setCaption(QStringLiteral("B"), kSingleKey, 'B');
        r.answer([button](pages::PopupDialog& dialog) {
            QTest::keyClick(&dialog, Qt::Key_X);
            MousePageRig::click(dialog, button);
            QCOMPARE(dialog.result(), 2);
        });
        MousePageRig::choose(combo, {kSingleKey});
        QCOMPARE(combo->caption(), QStringLiteral("B"));
        QCOMPARE(combo->chosenId(), kSingleKey);
        QCOMPARE(combo->value(), int('B'));
        // The next choice is not vetoed.
        MousePageRig::choose(combo, {12});
        QCOMPARE(combo->caption(), QStringLiteral("Scroll down"));
    }

    // The pop-up holds the program's keyboard capture while it is open and only then;
    // it grabs nothing from the desktop, so other programs still get their keys.
    void theCaptureLastsAsLongAsThePopUp() {
        MousePageRig r;
        desktop::KeyboardCapture& keyboard = r.rig.keyboard;
        r.answer([&](pages::PopupDialog& dialog) {
            QVERIFY(keyboard.held());
            QCOMPARE(keyboard.holderName(), std::string("the key capture"));
            QVERIFY(asCapture(dialog).capturing());
            QVERIFY(QWidget::keyboardGrabber() == nullptr);
            MousePageRig::click(dialog, idOf(PopupControl::Close));
            QVERIFY(!keyboard.held()); // given back as it ends
        });
        MousePageRig::choose(r.function(kButton), {kSingleKey});
        QCOMPARE(r.kinds.size(), std::size_t(1));
        QVERIFY(r.topmostWhileOpen.at(0));
        QVERIFY(!keyboard.held());
        QVERIFY(r.rig.seams.messages.empty());
    }

    // While the recorder holds the capture, the pop-up says it cannot have the keys
    // and still opens; OK then assigns no key. Closing it, or any other pop-up, leaves
    // the recorder's capture alone.
    void aRefusedCaptureIsSaidAndTheHolderKeepsIt() {
        MousePageRig r;
        desktop::KeyboardCapture& keyboard = r.rig.keyboard;
        int recorded = 0;
        const auto recorder = keyboard.acquire("the macro recorder", desktop::KeyScope::Window, r.rig.window.get(),
                                               [&](const desktop::KeyStroke&) { ++recorded; });
        QVERIFY(recorder);
        r.answer([&](pages::PopupDialog& dialog) {
            QVERIFY(!asCapture(dialog).capturing());
            QTest::keyClick(&dialog, Qt::Key_Escape); // neither captured nor closing
            QCOMPARE(display(dialog), QString());
            QVERIFY(dialog.isVisible());
            MousePageRig::click(dialog, idOf(PopupControl::Ok));
        });
        MousePageRig::choose(r.function(kButton), {kSingleKey});
        QCOMPARE(r.rig.seams.messages,
                 std::vector<QString>{QStringLiteral("set hook failed.\nthe keyboard is taken by the macro recorder")});
        QCOMPARE(r.function(kButton)->caption(), QString());
        QCOMPARE(r.function(kButton)->chosenId(), kSingleKey);
        QCOMPARE(r.function(kButton)->value(), 0);
        QVERIFY(keyboard.held());
        QCOMPARE(keyboard.holderName(), std::string("the macro recorder"));

        // The left-click warning closing takes nothing either.
        r.answer([](pages::PopupDialog& dialog) { MousePageRig::click(dialog, idOf(PopupControl::Ok)); });
        MousePageRig::choose(r.function(0), {11});
        QCOMPARE(r.kinds, (std::vector<int>{pages::kPopAssignKey, pages::kPopLeftClickWarn}));
        QVERIFY(keyboard.held());
        QTest::keyClick(r.page, Qt::Key_A); // the recorder still gets its keys
        QCOMPARE(recorded, 2);
        QVERIFY(keyboard.release(recorder.token));
    }
};

QTEST_MAIN(KeyCaptureTest)
#include "KeyCaptureTest.moc"
