// Sliders, the three-thumb slider and the scroll control: pointer to value, thumbs,
// reports and the end buttons.

#include <QPainter>
#include <QtTest>

#include "SkinTestSupport.h"
#include "skinkit/SkinScrollBar.h"
#include "skinkit/SkinSlider.h"
#include "skinkit/SkinTripleSlider.h"

using namespace tira;
using namespace tira::test;

namespace {

// Keeps only the second member of each notification, the reported value, in the order received, so
// a test can compare the sequence of values without the control's id.
std::vector<int> values(const std::vector<Notification>& notes) {
    std::vector<int> out;
    for (const auto& note : notes) {
        out.push_back(note.second);
    }
    return out;
}

// Hands the scroll control seven solid pictures: a 20 by 20 track, two thumb pictures of the thumb
// size and four button pictures of the button size. The sizes drive the layout, as scrollLayout
// shows: 16 by 16 buttons give 16 pixel ends and a 30 pixel thumb picture a 30 pixel thumb. Each
// picture has its own colour, so a painted pixel tells which one was drawn; a pressed second
// button paints cyan, the last picture.
void giveScrollPictures(skinkit::SkinScrollBar& scroll, QSize button, QSize thumb) {
    scroll.setPictures(solidPicture(QSize(20, 20), Qt::darkGray), solidPicture(thumb, Qt::green),
                       solidPicture(thumb, Qt::yellow), solidPicture(button, Qt::red),
                       solidPicture(button, Qt::magenta), solidPicture(button, Qt::blue),
                       solidPicture(button, Qt::cyan));
}

} // namespace

class SliderTest : public QObject {
    Q_OBJECT
private slots:
    // The rows show the mapping. Half the thumb, rounded down, and the track start are taken off
    // the coordinate, and the remainder over the travel length is scaled to the range, rounding to
    // the nearest value. In "thumb centre counts", 56 minus 6 minus 0 is 50 pixels of 100, so 50
    // of the range 0 to 100.
    void pointerToValue_data() {
        QTest::addColumn<int>("coordinate");
        QTest::addColumn<int>("thumb");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");

        QTest::newRow("at the start") << 6 << 12 << 0 << 100 << 0 << 100 << 0;
        QTest::newRow("thumb centre counts") << 56 << 12 << 0 << 100 << 0 << 100 << 50;
        // An 11 pixel thumb takes off 5, not 5.5, so 55 minus 5 is 50.
        QTest::newRow("odd thumb halves down") << 55 << 11 << 0 << 100 << 0 << 100 << 50;
        QTest::newRow("track start") << 30 << 10 << 20 << 100 << 0 << 100 << 5;
        // 2 minus 1 is 1 pixel of a 2 pixel travel over a range of 1, exactly 0.5, which rounds up
        // to 1.
        QTest::newRow("half goes up") << 2 << 2 << 0 << 2 << 0 << 1 << 1;
        // 37 of 100 pixels over a range of 4 is 1.48, which rounds down to 1; with a zero thumb
        // nothing is taken off.
        QTest::newRow("just below half goes down") << 37 << 0 << 0 << 100 << 0 << 4 << 1;
        // Coordinates outside the travel clamp to the range's ends: 10 here and 20 in the next
        // row.
        QTest::newRow("before the start") << -40 << 12 << 0 << 100 << 10 << 20 << 10;
        QTest::newRow("past the end") << 900 << 12 << 0 << 100 << 10 << 20 << 20;
        // A travel length of zero or less gives the minimum whatever the coordinate.
        QTest::newRow("no travel") << 50 << 120 << 0 << -20 << 3 << 9 << 3;
    }

    void pointerToValue() {
        QFETCH(int, coordinate);
        QFETCH(int, thumb);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QCOMPARE(skinkit::mapPointerToValue(coordinate, thumb, start, length, minimum, maximum), value);
    }

    // The rows round to the nearest step with exact halves going down, unlike the pointer mapping
    // above, where halves go up; a step of 0 or 1 leaves the value as it is.
    void stepSnapping_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("snapped");
        QTest::newRow("530 goes up to 600") << 530 << 200 << 200 << 1400 << 600;
        QTest::newRow("450 stays at 400, 50 is not above 100") << 450 << 200 << 200 << 1400 << 400;
        QTest::newRow("exactly half a step goes down") << 500 << 200 << 200 << 1400 << 400;
        QTest::newRow("on a multiple") << 3200 << 50 << 50 << 7000 << 3200;
        // 95 would round to 100, above the maximum 95, so the result drops to the step below, 80.
        QTest::newRow("never past a maximum that is no multiple") << 95 << 20 << 0 << 95 << 80;
        QTest::newRow("step 1 changes nothing") << 7 << 1 << 1 << 10 << 7;
        QTest::newRow("no step") << 7 << 0 << 1 << 10 << 7;
    }

    void stepSnapping() {
        QFETCH(int, value);
        QFETCH(int, step);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, snapped);
        QCOMPARE(skinkit::snapToStep(value, step, minimum, maximum), snapped);
    }

    // Range 200 to 1400 in steps of 200: dragged to the point for 530 it reports 600,
    // to the point for 450 it reports 400. The travel is 1200 pixels, a value a pixel.
    void doubleClickSliderSnaps() {
        // The recorder stands in as the parent that receives the slider's reports; each one pairs
        // the id given here, 1014, with a value.
        NotificationRecorder page;
        skinkit::SkinSlider slider(&page, 1014, "Double Click");
        // A width of 1212 less the 12 pixel thumb leaves the 1200 pixel travel.
        slider.resize(1212, 17);
        slider.setPictures({}, solidPicture(QSize(12, 17), Qt::white), {}, {});
        slider.setRange(200, 1400);
        slider.setStep(200);
        slider.setValue(800);
        // Drops the reports from setting up, so only the drag's values are checked.
        page.received.clear();

        // x 336 less half the thumb, 6, is 330 pixels past the start, so 200 plus 330 is 530,
        // which snaps to 600.
        moveTo(&slider, {336, 8});
        pressAt(&slider, {336, 8});
        QCOMPARE(slider.value(), 600);
        // 256 less 6 is 250, the value 450, which snaps down to 400.
        moveTo(&slider, {256, 8}, Qt::LeftButton);
        QCOMPARE(slider.value(), 400);
        releaseAt(&slider, {256, 8});
        // Releasing where the value already is adds no report.
        QCOMPARE(values(page.received), (std::vector<int>{600, 400}));
        QCOMPARE(page.received.front().first, 1014);
    }

    void dragReportsEachValueOnce() {
        NotificationRecorder page;
        skinkit::SkinSlider slider(&page, 1015);
        slider.resize(112, 17); // travel 100 for the range 1 to 6: 20 pixels a value
        slider.setPictures({}, solidPicture(QSize(12, 17), Qt::white), {}, {});
        slider.setRange(1, 6);
        moveTo(&slider, {6, 8});
        pressAt(&slider, {6, 8});
        // Moves of 3 pixels land several times in each 20 pixel band, yet each value is reported
        // once, because only changes are reported.
        for (int x = 6; x <= 106; x += 3) {
            moveTo(&slider, {x, 8}, Qt::LeftButton);
        }
        releaseAt(&slider, {106, 8});
        QCOMPARE(values(page.received), (std::vector<int>{1, 2, 3, 4, 5, 6}));

        // Leaving the control while dragging stops the drag; coming back with the
        // button held goes on with it.
        page.received.clear();
        moveTo(&slider, {50, 8});
        // Pressing at 50 maps 44 of 100 pixels to 2.2 values, so the value becomes 1 plus 2, which
        // is 3.
        pressAt(&slider, {50, 8});
        moveTo(&slider, {50, 80}, Qt::LeftButton);
        // Moving off the control with the button held ends the drag, so the state goes back to 0.
        QCOMPARE(slider.state(), 0);
        moveTo(&slider, {20, 80}, Qt::LeftButton);
        moveTo(&slider, {20, 8}, Qt::LeftButton);
        QCOMPARE(slider.state(), 2);
        moveTo(&slider, {30, 8}, Qt::LeftButton);
        // At x 30 the drag maps 24 of 100 pixels, 1.2 values, to 1 plus 1, which is 2.
        QCOMPARE(slider.value(), 2);
    }

    // setValue reports only when the value differs from the current one, and a value outside the
    // range, 42 here, is kept and reported without clamping.
    void setValueReportsOnlyChanges() {
        NotificationRecorder page;
        skinkit::SkinSlider slider(&page, 1024);
        slider.setRange(1, 10);
        slider.setValue(6);
        slider.setValue(6);
        slider.setValue(42); // the owner's value is taken as it is
        QCOMPARE(values(page.received), (std::vector<int>{6, 42}));
    }

    // State 3 draws the thumb with the fourth picture, gray, and makes the slider ignore the
    // pointer. The press at 100 would map 94 of 100 pixels to the value 3, yet nothing is
    // reported, the value stays 2 and the state stays 3.
    void disabledSliderIgnoresTheMouse() {
        NotificationRecorder page;
        skinkit::SkinSlider slider(&page, 1016);
        slider.resize(112, 15);
        const QImage track = solidPicture(QSize(112, 15), Qt::black);
        slider.setPictures(track, solidPicture(QSize(12, 15), Qt::white), solidPicture(QSize(12, 15), Qt::green),
                           solidPicture(QSize(12, 15), Qt::gray));
        slider.setRange(1, 3);
        slider.setValue(2);
        page.received.clear();
        slider.setState(3);
        QCOMPARE(painted(&slider).pixel(slider.thumbRect().center()), QColor(Qt::gray).rgb());
        moveTo(&slider, {100, 7});
        pressAt(&slider, {100, 7});
        releaseAt(&slider, {100, 7});
        QVERIFY(page.received.empty());
        QCOMPARE(slider.value(), 2);
        QCOMPARE(slider.state(), 3);

        // Given no fourth picture, the slider in state 3 paints the track alone, with no thumb.
        slider.setPictures(track, solidPicture(QSize(12, 15), Qt::white), {}, {});
        QVERIFY(samePixels(painted(&slider), track));
    }

    // The painted slider is its track with the thumb at the value's place: a hovered
    // thumb is the active picture.
    void sliderPixels() {
        skinkit::SkinSlider slider;
        slider.resize(112, 17);
        const QImage track = taggedPicture(QSize(112, 17), 9);
        slider.setPictures(track, solidPicture(QSize(12, 17), Qt::white), solidPicture(QSize(12, 17), Qt::green), {});
        slider.setRange(0, 100);
        slider.setValue(50);
        // Travel is 112 less 12, which is 100, so the value 50 of 0 to 100 puts the thumb's left
        // edge at 50.
        QCOMPARE(slider.thumbRect(), QRect(50, 0, 12, 17));
        QImage expected = track;
        {
            QPainter painter(&expected);
            painter.fillRect(QRect(50, 0, 12, 17), Qt::white);
        }
        QVERIFY(samePixels(painted(&slider), expected));
        // The pointer at x 5 is off the thumb, which spans 50 to 61, yet pixel 55 turns to the
        // green active picture, so hovering anywhere on the slider is enough.
        moveTo(&slider, {5, 5});
        QCOMPARE(painted(&slider).pixel(55, 8), qRgb(0, 255, 0));
    }

    void threeThumbValues() {
        NotificationRecorder page;
        skinkit::SkinTripleSlider slider(&page, 1022, "Xaxis");
        slider.setRange(50, 7000);
        slider.setStep(50);
        // The third argument chooses whether the change is reported: true here, and false for
        // thumb 1 below, which changes silently.
        slider.setValue(2, 1600, true);
        // 9000 is past the maximum and is clamped to 7000, which is reported, unlike
        // SkinSlider::setValue, which keeps values outside the range.
        slider.setValue(3, 9000, true);
        slider.setValue(3, 7000, true); // the last reported value: nothing happens
        slider.setValue(1, 400, false);
        QCOMPARE(slider.value(3), 7000);
        QCOMPARE(slider.value(1), 400);
        // Each report adds the thumb's number times 0x10000 to its value: 1600 plus 0x20000 for
        // thumb 2 and 7000 plus 0x30000 for thumb 3.
        QCOMPARE(page.received, (std::vector<Notification>{{1022, 1600 + 0x20000}, {1022, 7000 + 0x30000}}));
    }

    // Where thumbs overlap the first wins the hit test and is drawn on top; a drag
    // moves only the thumb that was hit.
    void threeThumbHitTestAndOrder() {
        NotificationRecorder page;
        skinkit::SkinTripleSlider slider(&page, 1023);
        // The width is 595 pixels of travel plus the 11 pixel thumb.
        slider.resize(595 + 11, 16);
        slider.setPictures(solidPicture(QSize(606, 16), Qt::black), solidPicture(QSize(11, 16), Qt::red),
                           solidPicture(QSize(11, 16), Qt::green), solidPicture(QSize(11, 16), Qt::blue));
        slider.setRange(50, 7000);
        slider.setStep(50);
        // With all three thumbs at 3500 they lie on top of each other.
        for (int thumb = 1; thumb <= 3; ++thumb) {
            slider.setValue(thumb, 3500, false);
        }
        const QRect first = slider.thumbRect(1);
        QCOMPARE(slider.thumbAt(first.center()), 1);
        // Red is the first thumb picture, so thumb 1 is drawn over the others.
        QCOMPARE(painted(&slider).pixel(first.center()), qRgb(255, 0, 0));

        slider.setValue(3, 7000, false);
        // At the maximum the thumb's right edge is the control's last pixel, 605.
        QCOMPARE(slider.thumbRect(3).right(), slider.width() - 1);
        const QPoint third = slider.thumbRect(3).center();
        moveTo(&slider, third);
        pressAt(&slider, third);
        QCOMPARE(slider.activeThumb(), 3);
        // x 5 less half the 11 pixel thumb, 5, is the start of the travel, so thumb 3 goes to the
        // minimum 50 while thumb 1 keeps 3500.
        moveTo(&slider, {5, 8}, Qt::LeftButton);
        releaseAt(&slider, {5, 8});
        // Releasing clears the active thumb to 0.
        QCOMPARE(slider.activeThumb(), 0);
        QCOMPARE(slider.value(3), 50);
        QCOMPARE(slider.value(1), 3500);
        QCOMPARE(page.received.back(), (Notification{1023, 50 + 0x30000}));

        // A press beside every thumb moves nothing.
        page.received.clear();
        moveTo(&slider, {300, 8});
        pressAt(&slider, {300, 8});
        releaseAt(&slider, {300, 8});
        QVERIFY(page.received.empty());
    }

    // A control is vertical when it is at least as tall as it is wide, as the square row shows.
    // The buttons take the button picture's 16 pixels at each end and the track takes what lies
    // between. The thumb sits at the track's start with the thumb picture's 30 pixels, even where
    // the 60 pixel square leaves a track of only 28.
    void scrollLayout_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<QRect>("first");
        QTest::addColumn<QRect>("second");
        QTest::addColumn<QRect>("track");
        QTest::addColumn<QRect>("thumb");
        QTest::newRow("tall") << QSize(20, 200) << true << QRect(0, 0, 20, 16) << QRect(0, 184, 20, 16)
                              << QRect(0, 16, 20, 168) << QRect(0, 16, 20, 30);
        QTest::newRow("wide") << QSize(200, 20) << false << QRect(0, 0, 16, 20) << QRect(184, 0, 16, 20)
                              << QRect(16, 0, 168, 20) << QRect(16, 0, 30, 20);
        QTest::newRow("square is vertical") << QSize(60, 60) << true << QRect(0, 0, 60, 16) << QRect(0, 44, 60, 16)
                                            << QRect(0, 16, 60, 28) << QRect(0, 16, 60, 30);
    }

    void scrollLayout() {
        QFETCH(QSize, size);
        QFETCH(bool, vertical);
        QFETCH(QRect, first);
        QFETCH(QRect, second);
        QFETCH(QRect, track);
        QFETCH(QRect, thumb);
        skinkit::SkinScrollBar scroll;
        scroll.resize(size);
        giveScrollPictures(scroll, QSize(16, 16), QSize(30, 30));
        QCOMPARE(scroll.vertical(), vertical);
        QCOMPARE(scroll.firstButtonRect(), first);
        QCOMPARE(scroll.secondButtonRect(), second);
        QCOMPARE(scroll.trackRect(), track);
        QCOMPARE(scroll.thumbRect(), thumb);
    }

    void endButtonsJumpToTheEnds() {
        NotificationRecorder list;
        skinkit::SkinScrollBar scroll(&list, 100);
        // 23 by 199 is taller than it is wide, so the control is vertical.
        scroll.resize(23, 199);
        giveScrollPictures(scroll, QSize(23, 16), QSize(23, 56));
        scroll.setRange(11, 30);
        scroll.setPosition(15);
        list.received.clear();

        const QPoint second = scroll.secondButtonRect().center();
        moveTo(&scroll, second);
        pressAt(&scroll, second);
        // While pressed, the second button is the pressed part and paints its pressed picture,
        // cyan.
        QCOMPARE(scroll.pressedPart(), int(skinkit::SkinScrollBar::kSecondButton));
        QCOMPARE(painted(&scroll).pixel(second), qRgb(0, 255, 255));
        releaseAt(&scroll, second);
        // Releasing the second button jumps to the maximum, 30, rather than one step past 15.
        QCOMPARE(scroll.position(), 30);
        // The jump is reported twice with the same value, 30.
        QCOMPARE(list.received, (std::vector<Notification>{{100, 30}, {100, 30}}));
        // At the maximum the thumb ends where the track ends.
        QCOMPARE(scroll.thumbRect().bottom(), scroll.trackRect().bottom());

        list.received.clear();
        const QPoint first = scroll.firstButtonRect().center();
        pressAt(&scroll, first);
        releaseAt(&scroll, first);
        // The first button likewise reports the minimum, 11, twice and puts the thumb at the
        // track's start.
        QCOMPARE(values(list.received), (std::vector<int>{11, 11}));
        QCOMPARE(scroll.thumbRect().top(), scroll.trackRect().top());
    }

    void setPositionClampsAndAlwaysReports() {
        NotificationRecorder list;
        skinkit::SkinScrollBar scroll(&list, 100);
        scroll.resize(23, 199);
        giveScrollPictures(scroll, QSize(23, 16), QSize(23, 56));
        scroll.setRange(11, 12);
        // Unlike the slider, setPosition reports every call, including the repeated 11, and clamps
        // 40 to the maximum 12 before reporting it.
        scroll.setPosition(11);
        scroll.setPosition(11);
        scroll.setPosition(40);
        QCOMPARE(values(list.received), (std::vector<int>{11, 11, 12}));

        // An empty range keeps the thumb at the track's start.
        scroll.setRange(11, 11);
        scroll.setPosition(11);
        QCOMPARE(scroll.thumbRect().top(), scroll.trackRect().top());
    }

    // Track 200 long with a 20 thumb over the range 0 to 90: half a value a pixel, so
    // the pixel after the start maps to exactly 0.5, which gives 1, in both shapes.
    void trackClickRoundsHalvesUp_data() {
        QTest::addColumn<bool>("vertical");
        QTest::newRow("vertical") << true;
        QTest::newRow("horizontal") << false;
    }

    void trackClickRoundsHalvesUp() {
        QFETCH(bool, vertical);
        NotificationRecorder list;
        skinkit::SkinScrollBar scroll(&list, 100);
        // Either shape has 10 pixel buttons at both ends of 220, which leaves a 200 pixel track
        // starting at 10; the 20 pixel thumb leaves 180 pixels of travel over 90 values.
        scroll.resize(vertical ? QSize(20, 220) : QSize(220, 20));
        giveScrollPictures(scroll, QSize(10, 10), QSize(20, 20));
        scroll.setRange(0, 90);
        // 21 less half the thumb, 10, less the track start, 10, is 1 pixel, half a value, which
        // rounds up to 1.
        const QPoint point = vertical ? QPoint(10, 21) : QPoint(21, 10);
        // 40 less 20 is 20 pixels, which is 10 values.
        const QPoint further = vertical ? QPoint(10, 40) : QPoint(40, 10);
        moveTo(&scroll, point);
        pressAt(&scroll, point);
        QCOMPARE(scroll.position(), 1);
        moveTo(&scroll, further, Qt::LeftButton);
        // A second move to the same place brings no report, so the list holds only 1 and 10; the
        // release adds none either.
        moveTo(&scroll, further, Qt::LeftButton);
        releaseAt(&scroll, further);
        QCOMPARE(scroll.position(), 10);
        QCOMPARE(values(list.received), (std::vector<int>{1, 10}));
    }
};

QTEST_MAIN(SliderTest)
#include "SliderTest.moc"
