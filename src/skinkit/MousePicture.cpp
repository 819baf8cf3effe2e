/*
 * Paints a lighting preview: a black fill, the two zone rectangles in their colours, then the
 * mouse picture stretched over the whole widget. Brightness is kept in the alpha byte of both zone
 * colours. The effect timer changes only that byte, through setBrightness, while the colour cycle
 * timer rewrites the red, green and blue bytes and keeps the current alpha. Both timers move
 * counters held in the shared LightingAnimation, so each tick goes on from values that another
 * preview or an earlier effect left. Every setter returns early when nothing changes and otherwise
 * schedules a repaint.
 */
#include "skinkit/MousePicture.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

#include "skinkit/ColorSwatch.h"
#include "skinkit/SkinAccessible.h"
#include "skinkit/SkinControl.h"

namespace tira::skinkit {

namespace {

// Keeps red, green and blue and replaces only alpha; for example qRgba(10, 20, 30, 255) with alpha
// 0 becomes qRgba(10, 20, 30, 0).
QRgb withAlpha(QRgb colour, int alpha) { return qRgba(qRed(colour), qGreen(colour), qBlue(colour), alpha); }

// One colour of the cycle: turn at the ends, move, stay within 0-255.
void cycle(int& value, bool& up, int stride) {
    // The direction flips only at an end, and before the step, so a value already at 255 moves
    // down in the same call. Example with stride 15 going up: 250 becomes 265 and is clamped to
    // 255; the next call flips to down and gives 240.
    if (value >= 255) {
        up = false;
    } else if (value <= 0) {
        up = true;
    }
    value = std::clamp(value + (up ? stride : -stride), 0, 255);
}

} // namespace

MousePicture::MousePicture(LightingAnimation& animation, QWidget* parent, int id, const QString& caption)
    : QWidget(parent), animation_(animation) {
    setControlId(this, id);
    setAccessibleControl(this, QAccessible::Graphic, caption);
    // paintEvent always fills the whole rect with black first, so Qt need not clear the background
    // before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The effect timer gets no interval here because setEffect picks one for each effect. The
    // cycle timer's period is fixed, so startColorCycle only has to start it.
    connect(&effectTimer_, &QTimer::timeout, this, &MousePicture::effectTick);
    cycleTimer_.setInterval(kColorCyclePeriodMs);
    connect(&cycleTimer_, &QTimer::timeout, this, &MousePicture::colorCycleTick);
}

void MousePicture::setZoneNames(const QString& first, const QString& second) {
    firstName_ = first;
    secondName_ = second;
}

QString MousePicture::accessibleItemText(int index) const {
    // Any index other than 0 is read as the second zone.
    const QString& name = index == 0 ? firstName_ : secondName_;
    const QRgb colour = index == 0 ? firstColor_ : secondColor_;
    // A hidden zone is read as unlit, with no colour.
    if (!(index == 0 ? firstShown_ : secondShown_)) {
        return QCoreApplication::translate("MousePicture", "%1: unlit").arg(name);
    }
    return QCoreApplication::translate("MousePicture", "%1: %2")
        .arg(name, colourName(windowsColour(qRed(colour), qGreen(colour), qBlue(colour))));
}

void MousePicture::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void MousePicture::setBrightness(int brightness) {
    // No repaint when both alphas already hold this brightness.
    if (qAlpha(firstColor_) == brightness && qAlpha(secondColor_) == brightness) {
        return;
    }
    firstColor_ = withAlpha(firstColor_, brightness);
    secondColor_ = withAlpha(secondColor_, brightness);
    update();
}

void MousePicture::setEffect(int effect) {
    // Stopping first means a change of effect never leaves the old interval running. An unknown
    // effect leaves the timer stopped and the brightness as it was.
    effectTimer_.stop();
    effect_ = effect;
    if (effect == kSteady) {
        // Steady sets full brightness once and needs no timer. Blink ticks once a second; double
        // pulse and breathing tick every 100 ms.
        setBrightness(255);
    } else if (effect == kBlink) {
        effectTimer_.start(1000);
    } else if (effect == kDoublePulse || effect == kBreathing) {
        effectTimer_.start(100);
    }
}

void MousePicture::setFirstZoneColor(QRgb argb) {
    if (argb == firstColor_) {
        return;
    }
    firstColor_ = argb;
    update();
}

void MousePicture::setSecondZoneColor(QRgb argb) {
    if (argb == secondColor_) {
        return;
    }
    secondColor_ = argb;
    update();
}

void MousePicture::setFirstZoneShown(bool shown) {
    if (shown == firstShown_) {
        return;
    }
    firstShown_ = shown;
    update();
}

void MousePicture::setSecondZoneShown(bool shown) {
    if (shown == secondShown_) {
        return;
    }
    secondShown_ = shown;
    update();
}

void MousePicture::startColorCycle() { cycleTimer_.start(); }

void MousePicture::stopColorCycle() { cycleTimer_.stop(); }

void MousePicture::effectTick() {
    // A hidden preview does not advance the shared counter, so the visible one keeps its phase.
    if (!isVisible()) {
        return;
    }
    int& counter = animation_.effectCounter;
    int brightness = 0;
    switch (effect_) {
    case kBlink:
        // The counter is tested before it is incremented: odd is lit, even is dark. With the
        // default start of 200, the first tick is dark.
        brightness = counter % 2 != 0 ? 255 : 0;
        ++counter;
        break;
    case kDoublePulse:
        // This one increments before the test; at 100 ms a tick, 15 ticks make the 1.5 s period.
        ++counter;
        // Two short dark beats 300 ms apart in every 1.5 s.
        brightness = counter % 15 == 0 || counter % 15 == 3 ? 0 : 255;
        break;
    case kBreathing:
        // The counter doubles as the brightness and flips direction when it is clamped at either
        // end. Example going up: 250 becomes 260, is clamped to 255 and turns down, and the next
        // tick gives 245. A larger value left by blink or double pulse is clamped to 255 on the
        // first tick.
        counter += animation_.breathingUp ? 10 : -10;
        if (counter >= 255) {
            counter = 255;
            animation_.breathingUp = false;
        } else if (counter <= 0) {
            counter = 0;
            animation_.breathingUp = true;
        }
        brightness = counter;
        break;
    // Steady or any unknown effect: stop ticking and leave the brightness alone.
    default: effectTimer_.stop(); return;
    }
    setBrightness(brightness);
}

void MousePicture::colorCycleTick() {
    // The three strides differ, so the channels drift out of step with each other.
    cycle(animation_.red, animation_.redUp, 15);
    cycle(animation_.green, animation_.greenUp, 10);
    cycle(animation_.blue, animation_.blueUp, 5);
    // Alpha comes from the first zone, so the current brightness holds. Both zones get the same
    // colour; the saved colours are not touched.
    const QRgb colour = qRgba(animation_.red, animation_.green, animation_.blue, qAlpha(firstColor_));
    firstColor_ = colour;
    secondColor_ = colour;
    update();
}

void MousePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // Blended over the black, so the alpha byte is the brightness.
    if (firstShown_) {
        painter.fillRect(firstRect_, QColor::fromRgba(firstColor_));
    }
    if (secondShown_) {
        painter.fillRect(secondRect_, QColor::fromRgba(secondColor_));
    }
    if (!picture_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Drawn last and stretched to the full widget rect, with no aspect ratio kept, so the zone
        // fills show only where the picture lets them through.
        painter.drawImage(rect(), picture_);
    }
}

} // namespace tira::skinkit
