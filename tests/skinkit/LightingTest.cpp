// The lighting preview's effects and colour cycle, and the colour picker panel.

#include <QtTest>

#include "SkinTestSupport.h"
#include "skinkit/ColorPanel.h"
#include "skinkit/ColorSwatchButton.h"
#include "skinkit/MousePicture.h"
#include "skinkit/SkinButton.h"

using namespace tira;
using namespace tira::test;

namespace {

// The colour button's faces come with the panel's picture, through setFacesAndPanel alone; the
// four-face setter of the plain buttons is not offered on it.
template <typename Button>
constexpr bool offersFourFaces = requires(Button& button, QImage face) {
    // The concept holds only if setFaces accepts four images on that type. The asserts below fail
    // the build if ColorSwatchButton gains such a setter or SkinButton loses it.
    button.setFaces(face, face, face, face);
};
static_assert(offersFourFaces<skinkit::SkinButton>);
static_assert(!offersFourFaces<skinkit::ColorSwatchButton>);

// The first zone's alpha is read as the preview's brightness; the effects drive it between 0 and
// 255.
int brightness(const skinkit::MousePicture& preview) { return qAlpha(preview.firstZoneColor()); }

// A mouse picture that is opaque grey except for transparent windows at the zones.
QImage mousePicture(const skinkit::MousePicture& preview) {
    // The picture is opaque grey 40,40,40. Each zone rectangle, edges included, is cleared to
    // fully transparent so the zone colours show through it.
    QImage picture(preview.size(), QImage::Format_ARGB32);
    picture.fill(qRgb(40, 40, 40));
    for (const QRect& zone : {preview.firstZoneRect(), preview.secondZoneRect()}) {
        for (int y = zone.top(); y <= zone.bottom(); ++y) {
            for (int x = zone.left(); x <= zone.right(); ++x) {
                picture.setPixel(x, y, qRgba(0, 0, 0, 0));
            }
        }
    }
    return picture;
}

// animation is declared before control, so it is built first and is still alive while control uses
// it. Other previews can be built on the same animation to share its counters.
struct Preview {
    skinkit::LightingAnimation animation;
    skinkit::MousePicture control{animation, nullptr, 1085, "Mouse"};
    // The preview is shown because a hidden one ignores effect ticks, as
    // colourCycleAndHiddenPreview checks.
    Preview() {
        control.resize(205, 212);
        control.show();
    }
};

} // namespace

class LightingTest : public QObject {
    Q_OBJECT
private slots:
    // Switching from Breathing to Steady must stop the effect timer and leave both zones fully
    // opaque.
    void steadyIsFullAndTimerless() {
        Preview p;
        p.control.setEffect(skinkit::MousePicture::kBreathing);
        p.control.setEffect(skinkit::MousePicture::kSteady);
        QCOMPARE(brightness(p.control), 255);
        QCOMPARE(qAlpha(p.control.secondZoneColor()), 255);
        QVERIFY(!p.control.effectTimerActive());
    }

    // The counter starts at 200, an even number: dark at the first tick, lit at the next.
    void blinkFromProgramStart() {
        Preview p;
        p.control.setEffect(skinkit::MousePicture::kBlink);
        QCOMPARE(p.control.effectTimerInterval(), 1000);
        std::vector<int> seen;
        // Each tick advances the shared counter from its starting 200. Odd counts (201, 203) come
        // out dark and even ones lit.
        for (int i = 0; i < 4; ++i) {
            p.control.effectTick();
            seen.push_back(brightness(p.control));
        }
        QCOMPARE(seen, (std::vector<int>{0, 255, 0, 255}));
    }

    void doublePulse() {
        Preview p;
        p.control.setEffect(skinkit::MousePicture::kDoublePulse);
        QCOMPARE(p.control.effectTimerInterval(), 100);
        // Thirty ticks run the counter from 201 to 230, so each remainder mod 15 comes up twice.
        // 210 and 225 give 0, and 213 and 228 give 3, making four dark ticks.
        int dark = 0;
        for (int i = 0; i < 30; ++i) {
            p.control.effectTick();
            const int counter = p.animation.effectCounter;
            const bool expectDark = counter % 15 == 0 || counter % 15 == 3;
            QCOMPARE(brightness(p.control), expectDark ? 0 : 255);
            dark += expectDark ? 1 : 0;
        }
        QCOMPARE(dark, 4);
    }

    // From 0, 26 ticks reach full brightness (260 clamped to 255); then it goes down.
    void breathing() {
        Preview p;
        // Resetting the counter to 0 starts the ramp from dark. Each tick adds 10, so 25 ticks
        // give 250, and the step after the top takes 255 down to 245.
        p.animation.effectCounter = 0;
        p.control.setEffect(skinkit::MousePicture::kBreathing);
        for (int i = 0; i < 25; ++i) {
            p.control.effectTick();
        }
        QCOMPARE(brightness(p.control), 250);
        p.control.effectTick();
        QCOMPARE(brightness(p.control), 255);
        p.control.effectTick();
        QCOMPARE(brightness(p.control), 245);
    }

    // The counters belong to the program: a second preview goes on where the first
    // one left them.
    void countersAreShared() {
        Preview p;
        // other is built on p.animation, so both previews read and advance one counter.
        skinkit::MousePicture other(p.animation);
        other.resize(205, 212);
        other.show();
        p.control.setEffect(skinkit::MousePicture::kBlink);
        p.control.effectTick(); // counter 200 -> 201
        other.setEffect(skinkit::MousePicture::kBlink);
        // After p's tick the counter is 201. other's tick makes it 202, which is even, so other is
        // lit where a fresh counter would leave it dark.
        other.effectTick();
        QCOMPARE(qAlpha(other.firstZoneColor()), 255);
    }

    // Hidden, the preview ignores the effect timer; the colour cycle still advances.
    void colourCycleAndHiddenPreview() {
        Preview p;
        p.control.setEffect(skinkit::MousePicture::kBlink);
        p.control.setBrightness(77);
        p.control.hide();
        // While hidden, a tick changes neither the brightness set just above nor the counter,
        // which stays at its starting 200.
        p.control.effectTick();
        QCOMPARE(brightness(p.control), 77);
        QCOMPARE(p.animation.effectCounter, 200);

        p.control.startColorCycle();
        QVERIFY(p.control.colorCycleActive());
        // A colour-cycle tick still works on the hidden preview. Both zones take the same cycled
        // colour, with the alpha kept at the brightness 77.
        p.control.colorCycleTick();
        QCOMPARE(p.control.firstZoneColor(), qRgba(240, 135, 5, 77));
        QCOMPARE(p.control.secondZoneColor(), qRgba(240, 135, 5, 77));
        p.control.stopColorCycle();
        QVERIFY(!p.control.colorCycleActive());
    }

    void colourCycleTurnsAtTheEnds() {
        skinkit::LightingAnimation animation;
        // The two ticks show red stepping 15, green 10 and blue 5. On the first, red 10 - 15
        // clamps to 0, green 250 + 10 clamps to 255, and blue, at 255 going up, turns and drops to
        // 250.
        animation.red = 10;
        animation.green = 250;
        animation.blue = 255;
        animation.blueUp = true;
        skinkit::MousePicture preview(animation);
        preview.colorCycleTick();
        QCOMPARE(animation.red, 0); // clamped on the way down
        QCOMPARE(animation.green, 255);
        QCOMPARE(animation.blue, 250); // turned at 255
        preview.colorCycleTick();
        QCOMPARE(animation.red, 15); // turned at 0
        QCOMPARE(animation.green, 245);
    }

    // Zones shine through the picture's windows at their brightness; a zone that is
    // not shown leaves only the picture over black.
    void paintedZones() {
        Preview p;
        p.control.setPicture(mousePicture(p.control));
        // Full red and blue zones at brightness 128 appear as about 128 in their channel, with 1
        // allowed for rounding. The point (100, 200) shows the picture's own grey.
        p.control.setFirstZoneColor(qRgba(255, 0, 0, 255));
        p.control.setSecondZoneColor(qRgba(0, 0, 255, 255));
        p.control.setBrightness(128);
        const QPoint first = p.control.firstZoneRect().center();
        const QPoint second = p.control.secondZoneRect().center();
        QImage image = painted(&p.control);
        QVERIFY(qAbs(qRed(image.pixel(first)) - 128) <= 1);
        QCOMPARE(qGreen(image.pixel(first)), 0);
        QVERIFY(qAbs(qBlue(image.pixel(second)) - 128) <= 1);
        QCOMPARE(image.pixel(100, 200), qRgb(40, 40, 40));

        // With the first zone hidden, its transparent window shows black, while the second zone
        // still shines.
        p.control.setFirstZoneShown(false);
        image = painted(&p.control);
        QCOMPARE(image.pixel(first), qRgb(0, 0, 0));
        QVERIFY(qBlue(image.pixel(second)) > 100);
    }

    void swatchPicks_data() {
        QTest::addColumn<QPoint>("point");
        // reported is the notification value a click at point should send, or -1 when the click
        // must send nothing and leave the panel open.
        QTest::addColumn<int>("reported"); // -1: nothing
        QTest::newRow("first swatch is red") << QPoint(10, 10) << 0x000000FF;
        QTest::newRow("row 4, swatch 2") << QPoint(30, 70) << 0x00A000C8;
        QTest::newRow("last swatch") << QPoint(100, 80) << 0x000A0AFF;
        QTest::newRow("the line between swatches") << QPoint(21, 10) << -1;
        QTest::newRow("the top edge") << QPoint(10, 0) << -1;
    }

    void swatchPicks() {
        QFETCH(QPoint, point);
        QFETCH(int, reported);
        NotificationRecorder page;
        page.setGeometry(100, 100, 300, 300);
        auto* button = new skinkit::ColorSwatchButton(&page, 1034, "1");
        button->setGeometry(73, 145, 17, 16);
        button->setFacesAndPanel({}, {}, {}, taggedPicture(QSize(102, 82), 1));
        page.show();
        // Before any pick the button's colour is 255.
        QCOMPARE(button->colour(), quint32{255});
        clickAt(button, {5, 5});
        skinkit::ColorPanel* panel = button->panel();
        QVERIFY(panel->isVisible());
        // The panel opens just under the 16-high button at its left edge, sized to the 102 by 82
        // panel picture.
        QCOMPARE(panel->geometry(), QRect(button->mapToGlobal(QPoint(0, 16)), QSize(102, 82)));
        // Opened by mouse, the panel runs its leave timer.
        QVERIFY(panel->leaveTimerActive());

        pressAt(panel, point);
        releaseAt(panel, point);
        if (reported < 0) {
            QVERIFY(page.received.empty());
            QVERIFY(panel->isVisible());
        } else {
            QCOMPARE(page.received, (std::vector<Notification>{{1034, reported}}));
            QVERIFY(!panel->isVisible());
            QCOMPARE(button->colour(), static_cast<quint32>(reported));
        }
    }

    void panelOpensClosesAndLeaves() {
        NotificationRecorder page;
        page.setGeometry(100, 100, 300, 300);
        auto* button = new skinkit::ColorSwatchButton(&page, 1037, "4");
        button->setGeometry(73, 166, 17, 16);
        button->setFacesAndPanel({}, {}, {}, taggedPicture(QSize(102, 82), 1));
        page.show();
        skinkit::ColorPanel* panel = button->panel();
        QPoint cursor = panel->mapToGlobal(QPoint(5, 5));
        // The cursor source is replaced by a lambda that reads this local, so each leaveTick sees
        // whatever point the test last stored in cursor.
        panel->setCursorSource([&cursor] { return cursor; });

        clickAt(button, {5, 5});
        QVERIFY(panel->isVisible());
        clickAt(button, {5, 5}); // a second click closes it without a report
        QVERIFY(!panel->isVisible());
        QVERIFY(page.received.empty());

        clickAt(button, {5, 5});
        cursor = panel->mapToGlobal(QPoint(50, 40));
        // leaveTick keeps the panel open while the cursor is on the panel or on the button.
        // Anywhere else it closes the panel and stops the leave timer.
        panel->leaveTick();
        QVERIFY(panel->isVisible());
        cursor = button->mapToGlobal(QPoint(3, 3)); // back on the button
        panel->leaveTick();
        QVERIFY(panel->isVisible());
        cursor = QPoint(0, 0);
        panel->leaveTick();
        QVERIFY(!panel->isVisible());
        QVERIFY(!panel->leaveTimerActive());
    }
};

// QTEST_MAIN supplies a main that creates the application and runs every private slot, with each
// _data slot feeding rows to its test.
QTEST_MAIN(LightingTest)
#include "LightingTest.moc"
