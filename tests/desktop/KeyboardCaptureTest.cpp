// The program's keyboard capture: one holder at a time, each giving back only what it
// took, and the window source fed by real Qt key events on the offscreen platform.

#include <QtTest>

#include <QKeyEvent>
#include <QWidget>

#include <vector>

#include "desktop/keys/KeyboardCapture.h"
#include "desktop/keys/WindowKeySource.h"
#include "keys/LinuxKeys.h"

using namespace tira;
using namespace tira::desktop;

namespace {

// A desktop-wide source the test feeds by hand, as the recorder's will be fed by raw input.
class FakeDesktopSource final : public KeySource {
public:
    bool start(QWidget*, KeySink deliver, std::string& reason) override {
        if (!works) {
            reason = "no raw input";
            return false;
        }
        deliver_ = std::move(deliver);
        ++starts;
        return true;
    }
    // Drops the sink, so a later type() reaches nobody, and counts the stop so the test can check
    // that release stopped the source exactly once.
    void stop() override {
        deliver_ = {};
        ++stops;
    }
    // Stands in for raw input arriving: it delivers only between start and stop, because deliver_
    // is empty before the first start and after each stop.
    void type(const KeyStroke& stroke) const {
        if (deliver_) deliver_(stroke);
    }
    // Read on each start, so it can be changed after setSource and still decide the next acquire.
    bool works = true;
    int starts = 0;
    int stops = 0;

private:
    // The capture's sink while started; empty otherwise.
    KeySink deliver_;
};

// A widget that counts the keys that reach it.
class KeyCounter final : public QWidget {
public:
    using QWidget::QWidget;
    // Only presses are counted, so the test can see whether a key reached this widget past the
    // capture.
    int presses = 0;

protected:
    // Counts and does nothing else with the event.
    void keyPressEvent(QKeyEvent*) override { ++presses; }
};

// A key event as X11 and Wayland deliver it: with the xkb keycode and the keysym.
void sendNativeKey(QWidget* target, QEvent::Type type, int qtKey, std::uint32_t evdevCode, std::uint32_t sym,
                   bool autoRepeat = false) {
    // The scan code is the evdev code plus the xkb offset, and the keysym goes in as the native
    // virtual key, the two fields keyStrokeFromQt reads. Modifiers and text stay empty.
    QKeyEvent event(type, qtKey, Qt::NoModifier, evdevCode + keys::kXkbKeycodeOffset, sym, 0, QString(), autoRepeat);
    // sendEvent delivers synchronously, so the checks right after each call already see its
    // effect.
    QApplication::sendEvent(target, &event);
}

} // namespace

// Each slot builds its own KeyboardCapture, so no grant or source carries over from one test to
// the next.
class KeyboardCaptureTest : public QObject {
    Q_OBJECT
private slots:
    // The grant converts to true or false and carries a token and a refusal text. The refusal
    // names whoever holds the keyboard now.
    void oneHolderAtATimeAndTheRefusalSaysWho() {
        KeyboardCapture capture;
        capture.setSource(KeyScope::Window, std::make_unique<WindowKeySource>());
        QWidget window;
        const auto first = capture.acquire("the macro recorder", KeyScope::Window, &window, [](const KeyStroke&) {});
        QVERIFY(first);
        QVERIFY(capture.held());
        QCOMPARE(capture.holderName(), std::string("the macro recorder"));
        const auto second = capture.acquire("the key capture", KeyScope::Window, &window, [](const KeyStroke&) {});
        QVERIFY(!second);
        QCOMPARE(second.refusal, std::string("the keyboard is taken by the macro recorder"));
        // A refused party has nothing to give back and cannot end the holder's capture.
        QVERIFY(!capture.release(second.token));
        // The refused release above returned false and left the first holder's capture in place.
        QVERIFY(capture.held());
        QVERIFY(capture.release(first.token));
        QVERIFY(!capture.held());
        // Once the holder gives its grant back, another party can take the keyboard again.
        QVERIFY(capture.acquire("the key capture", KeyScope::Window, &window, [](const KeyStroke&) {}));
    }

    // A holder that gives the capture back late (or twice) cannot end the capture of the
    // one who took it in between.
    void aStaleTokenReleasesNothing() {
        KeyboardCapture capture;
        capture.setSource(KeyScope::Window, std::make_unique<WindowKeySource>());
        QWidget window;
        const auto popUp = capture.acquire("the key capture", KeyScope::Window, &window, [](const KeyStroke&) {});
        QVERIFY(capture.release(popUp.token));
        const auto recorder = capture.acquire("the macro recorder", KeyScope::Window, &window, [](const KeyStroke&) {});
        // Each grant gets a token of its own, so a token from an earlier grant can never match the
        // current one.
        QVERIFY(recorder.token != popUp.token);
        // The pop-up's token is stale now, so releasing it fails and the recorder keeps the
        // keyboard.
        QVERIFY(!capture.release(popUp.token));
        QCOMPARE(capture.holderName(), std::string("the macro recorder"));
        QVERIFY(capture.release(recorder.token));
        // A second release of the same token finds nothing to end.
        QVERIFY(!capture.release(recorder.token));
    }

    void aScopeNeedsASource() {
        KeyboardCapture capture;
        QWidget window;
        // With no source set for a scope, acquire refuses, and the reason names the scope.
        QCOMPARE(capture.acquire("the key capture", KeyScope::Window, &window, [](const KeyStroke&) {}).refusal,
                 std::string("the keys of a window cannot be read here"));
        capture.setSource(KeyScope::Window, std::make_unique<WindowKeySource>());
        QVERIFY(capture.hasSource(KeyScope::Window));
        QVERIFY(!capture.hasSource(KeyScope::Desktop));
        // The desktop scope takes no window, so nullptr is passed; it is refused because only a
        // window source is set so far.
        const auto refused = capture.acquire("the macro recorder", KeyScope::Desktop, nullptr, [](const KeyStroke&) {});
        QVERIFY(!refused);
        QCOMPARE(refused.refusal, std::string("the keys of the whole desktop cannot be read on this desktop"));
        QVERIFY(!capture.held());

        // The raw pointer is kept before ownership moves into the capture, so the test can still
        // switch the source on and off and type through it.
        auto owned = std::make_unique<FakeDesktopSource>();
        FakeDesktopSource* source = owned.get();
        capture.setSource(KeyScope::Desktop, std::move(owned));
        // Set after setSource, so this only matters if start runs at acquire time.
        source->works = false;
        const auto failed = capture.acquire("the macro recorder", KeyScope::Desktop, nullptr, [](const KeyStroke&) {});
        QCOMPARE(failed.refusal, std::string("no raw input"));
        // A source that fails to start leaves the keyboard free.
        QVERIFY(!capture.held());

        source->works = true;
        std::vector<KeyStroke> keys;
        const auto grant = capture.acquire("the macro recorder", KeyScope::Desktop, nullptr,
                                           [&](const KeyStroke& k) { keys.push_back(k); });
        QVERIFY(grant);
        // released comes first, then the virtual key and the evdev code, in the same field order
        // as the strokes checked below.
        const KeyStroke a{false, 'A', keys::evdev::kA, 'a'};
        source->type(a);
        QCOMPARE(keys.size(), std::size_t(1));
        QVERIFY(keys[0] == a);
        QVERIFY(capture.release(grant.token));
        QCOMPARE(source->stops, 1);
        // The second keystroke leaves the count at one because stop emptied the source's sink.
        source->type(a); // a source that kept a key in flight delivers to nobody
        QCOMPARE(keys.size(), std::size_t(1));
    }

    void aSinkMayGiveTheCaptureBackWhileHandlingAKey() {
        KeyboardCapture capture;
        capture.setSource(KeyScope::Window, std::make_unique<WindowKeySource>());
        QWidget window;
        window.show();
        // The sink captures token by reference and reads it only when a key arrives, after the
        // assignment below has finished.
        KeyboardCapture::Token token = 0;
        int calls = 0;
        token = capture
                    .acquire("the macro recorder", KeyScope::Window, &window,
                             [&](const KeyStroke&) {
                                 ++calls;
                                 // Releases from inside the capture's own delivery; the capture
                                 // has to cope with its holder leaving in the middle of a key.
                                 capture.release(token);
                             })
                    .token;
        QTest::keyClick(&window, Qt::Key_Escape); // the press ends it; the release goes to the window
        // Only one call: the press releases the capture, so the release event never reaches the
        // sink.
        QCOMPARE(calls, 1);
        QVERIFY(!capture.held());
    }

    // The window source takes the keys of its window and its controls, and theirs only;
    // the controls do not see them meanwhile.
    void theWindowSourceTakesTheKeysOfItsWindowOnly() {
        KeyboardCapture capture;
        capture.setSource(KeyScope::Window, std::make_unique<WindowKeySource>());
        QWidget window;
        // A child of the window, so its keys count as the window's keys, while elsewhere is a
        // top-level of its own.
        auto* control = new KeyCounter(&window);
        KeyCounter elsewhere;
        window.show();
        elsewhere.show();
        std::vector<KeyStroke> keys;
        const auto grant = capture.acquire("the key capture", KeyScope::Window, &window,
                                           [&](const KeyStroke& k) { keys.push_back(k); });
        QVERIFY(grant);
        QVERIFY(QWidget::keyboardGrabber() == nullptr); // nothing is grabbed from the desktop

        // Sent to the child, not the window: the source catches keys for the window's controls
        // too, and control->presses stays 0.
        sendNativeKey(control, QEvent::KeyPress, Qt::Key_Shift, keys::evdev::kRightShift, keys::keysym::kShiftR);
        sendNativeKey(control, QEvent::KeyRelease, Qt::Key_Shift, keys::evdev::kRightShift, keys::keysym::kShiftR);
        // A different top-level, outside the capture, so its key is delivered normally.
        QTest::keyClick(&elsewhere, Qt::Key_A);
        QCOMPARE(control->presses, 0);
        QCOMPARE(elsewhere.presses, 1);
        QCOMPARE(keys.size(), std::size_t(2));
        // The press keeps the event's evdev code and keysym and comes out as virtual key 161.
        QVERIFY((keys[0] == KeyStroke{false, 161, keys::evdev::kRightShift, keys::keysym::kShiftR}));
        QVERIFY((keys[1] == KeyStroke{true, 161, keys::evdev::kRightShift, keys::keysym::kShiftR}));

        // A held key repeats its press; the repeats' releases are not keys of their own.
        sendNativeKey(&window, QEvent::KeyPress, Qt::Key_A, keys::evdev::kA, 'a', true);
        // The autorepeat release is dropped, so it adds no stroke.
        sendNativeKey(&window, QEvent::KeyRelease, Qt::Key_A, keys::evdev::kA, 'a', true);
        // Autorepeat press 2: two repeated presses make four strokes in all.
        sendNativeKey(&window, QEvent::KeyPress, Qt::Key_A, keys::evdev::kA, 'a', true);
        QCOMPARE(keys.size(), std::size_t(4));
        QVERIFY(!keys[2].released && !keys[3].released);

        QVERIFY(capture.release(grant.token));
        // After the release the control gets keys again, and the sink stays at four.
        QTest::keyClick(control, Qt::Key_A);
        QCOMPARE(control->presses, 1);
        QCOMPARE(keys.size(), std::size_t(4));
    }

    // What a Qt key event translates to: the position when the platform reports one,
    // else the keysym, else Qt's key code.
    void keyStrokesFromQtEvents_data() {
        // qtKey and modifiers feed QKeyEvent's key and modifiers, scanCode its native scan code,
        // nativeKey its native virtual key (the keysym); virtualKey is the expected result.
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<quint32>("scanCode");
        QTest::addColumn<quint32>("nativeKey");
        QTest::addColumn<int>("virtualKey");
        // The position decides: Qt reports Z, yet the scan code is kY plus 8 and the result is
        // 'Y'.
        QTest::newRow("German Z key") << int(Qt::Key_Z) << 0 << quint32(keys::evdev::kY + 8) << quint32('z')
                                      << int('Y');
        // Left and right Control share one Qt key; the position tells them apart (162 and 163).
        QTest::newRow("left Control") << int(Qt::Key_Control) << 0 << quint32(keys::evdev::kLeftCtrl + 8)
                                      << quint32(keys::keysym::kControlL) << 162;
        QTest::newRow("right Control") << int(Qt::Key_Control) << 0 << quint32(keys::evdev::kRightCtrl + 8)
                                       << quint32(keys::keysym::kControlR) << 163;
        // With Num Lock off, keypad 7 comes as Home plus the keypad modifier. Its position gives
        // 103, the same code as the Qt-only keypad 7 row and not Home's 36.
        QTest::newRow("keypad 7, Num Lock off")
            << int(Qt::Key_Home) << int(Qt::KeypadModifier) << quint32(keys::evdev::kKp7 + 8)
            << quint32(keys::keysym::kKpHome) << 103;
        QTest::newRow("Home") << int(Qt::Key_Home) << 0 << quint32(keys::evdev::kHome + 8)
                              << quint32(keys::keysym::kHome) << 36;
        QTest::newRow("mute") << int(Qt::Key_VolumeMute) << 0 << quint32(keys::evdev::kMute + 8)
                              << quint32(keys::keysym::kAudioMute) << 173;
        // A position is reported, but the expected code is 0: neither that position nor
        // Qt::Key_PowerOff yields one here.
        QTest::newRow("power: no code") << int(Qt::Key_PowerOff) << 0 << quint32(keys::evdev::kPower + 8) << quint32(0)
                                        << 0;
        QTest::newRow("keysym only") << int(Qt::Key_Shift) << 0 << quint32(0) << quint32(keys::keysym::kShiftR) << 161;
        // Qt's key code alone does not tell the sides apart, so Shift gives 160 here, not 161.
        QTest::newRow("Qt key only: Shift") << int(Qt::Key_Shift) << 0 << quint32(0) << quint32(0) << 160;
        // The keypad modifier turns the Qt-only 7 into 103; without it the digit gives 55.
        QTest::newRow("Qt key only: keypad 7")
            << int(Qt::Key_7) << int(Qt::KeypadModifier) << quint32(0) << quint32(0) << 103;
        QTest::newRow("Qt key only: digit 7") << int(Qt::Key_7) << 0 << quint32(0) << quint32(0) << 55;
        QTest::newRow("Qt key only: F13") << int(Qt::Key_F13) << 0 << quint32(0) << quint32(0) << 124;
        QTest::newRow("Qt key only: Escape") << int(Qt::Key_Escape) << 0 << quint32(0) << quint32(0) << 27;
        QTest::newRow("Qt key only: AltGr") << int(Qt::Key_AltGr) << 0 << quint32(0) << quint32(0) << 165;
    }
    void keyStrokesFromQtEvents() {
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        QFETCH(quint32, scanCode);
        QFETCH(quint32, nativeKey);
        QFETCH(int, virtualKey);
        const QKeyEvent event(QEvent::KeyPress, qtKey, Qt::KeyboardModifiers(modifiers), scanCode, nativeKey, 0);
        const KeyStroke stroke = keyStrokeFromQt(event);
        QCOMPARE(int(stroke.virtualKey), virtualKey);
        // The evdev code is the scan code minus 8, or 0 when there is no scan code. For example,
        // kY plus 8 in the German row gives back kY.
        QCOMPARE(stroke.evdevCode, scanCode == 0 ? 0u : scanCode - 8);
        // Every row builds a KeyPress, so the stroke is never a release.
        QVERIFY(!stroke.released);
    }
};

// QTEST_MAIN creates the application object that the widgets and key events need.
QTEST_MAIN(KeyboardCaptureTest)
#include "KeyboardCaptureTest.moc"
