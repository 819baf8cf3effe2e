/*
 * Draws a horizontal one-thumb slider from pictures and reports each new value to its parent.
 * Pointer input from SkinTrackControl reaches mapPoint, and keys go through keyedValue to moveTo.
 * Both snap to step_ and report only when the value differs from lastReported_. setValue is the
 * direct path, with no clamping or snapping. The thumb picture and its placement follow the state
 * kept by the base class.
 */
#include "skinkit/SkinSlider.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

#include "skinkit/KeyboardFocus.h"
#include "skinkit/SkinAccessible.h"
#include "skinkit/SkinControl.h"

namespace tira::skinkit {

SkinSlider::SkinSlider(QWidget* parent, int id, const QString& caption) : SkinTrackControl(parent) {
    setControlId(this, id);
    setAccessibleControl(this, QAccessible::Slider, caption);
    setFocusPolicy(Qt::StrongFocus);
}

void SkinSlider::setPictures(const QImage& track, const QImage& thumb, const QImage& activeThumb,
                             const QImage& disabledThumb) {
    track_ = track;
    thumb_ = thumb;
    activeThumb_ = activeThumb;
    disabledThumb_ = disabledThumb;
    update();
}

void SkinSlider::setValue(int value) {
    if (value == lastReported_) {
        return;
    }
    value_ = value;
    lastReported_ = value;
    update();
    announceValue(this, value);
    notifyParent(this, value);
}

void SkinSlider::moveTo(int value) {
    // Ordering the ends lets a reversed range such as 100..0 still clamp correctly.
    const int low = std::min(minimum_, maximum_);
    const int high = std::max(minimum_, maximum_);
    const int snapped = snapToStep(std::clamp(value, low, high), step_, minimum_, maximum_);
    if (snapped == lastReported_) {
        return;
    }
    setValue(snapped);
}

void SkinSlider::keyPressEvent(QKeyEvent* event) {
    const std::optional<int> target = keyedValue(*event, value_, minimum_, maximum_, step_);
    // Keys it does not use, and all keys while disabled, go to the base class, so combinations
    // such as Ctrl+Page Down can reach the window.
    if (!target || state() == kDisabled) {
        SkinTrackControl::keyPressEvent(event);
        return;
    }
    // Example: with a range of 0..100 and step 5, Page Up from 20 gives a page of 10, so the
    // target is 30.
    moveTo(*target);
}

void SkinSlider::setRange(int minimum, int maximum) {
    if (minimum == minimum_ && maximum == maximum_) {
        return;
    }
    minimum_ = minimum;
    maximum_ = maximum;
    update();
}

void SkinSlider::setStep(int step) { step_ = step; }

void SkinSlider::mapPoint(QPoint point) {
    const int thumbWidth = thumb_.width();
    // The pointer is read as the thumb's centre, over a travel of width minus thumb width. With
    // width 200, thumb 20 and range 0..100, x = 100 maps to 90 × 100 / 180 = 50.
    const int mapped = mapPointerToValue(point.x(), thumbWidth, 0, width() - thumbWidth, minimum_, maximum_);
    // No update() is needed here; the base class repaints after each press, drag and release.
    value_ = snapToStep(mapped, step_, minimum_, maximum_);
    if (value_ != lastReported_) {
        lastReported_ = value_;
        announceValue(this, value_);
        notifyParent(this, value_);
    }
}

const QImage& SkinSlider::shownThumb() const {
    switch (state()) {
    case kHovered:
    case kDragging: return activeThumb_;
    case kDisabled: return disabledThumb_;
    default: return thumb_;
    }
}

QRect SkinSlider::thumbRect() const {
    const QImage& thumb = shownThumb();
    if (thumb.isNull()) {
        return {};
    }
    // The thumb's travel is measured with the normal thumb; every state's picture is
    // centred on the same point.
    const int travel = thumb_.width();
    // With width 200, a normal thumb of 20 and value 50 in 0..100, the offset is 90 and the centre
    // is 100. A 24-pixel active thumb then starts at 88.
    const int centre = thumbOffset(value_, minimum_, maximum_, width() - travel) + travel / 2;
    return {QPoint(centre - thumb.width() / 2, 0), thumb.size()};
}

void SkinSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!track_.isNull()) {
        painter.drawImage(rect(), track_);
    }
    const QRect thumb = thumbRect();
    if (!thumb.isEmpty()) {
        painter.drawImage(thumb, shownThumb());
    }
    // The focus ring is drawn last, above the track and thumb.
    paintFocusRing(painter, this);
}

} // namespace tira::skinkit
