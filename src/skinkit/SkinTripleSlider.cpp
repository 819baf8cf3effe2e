/*
 * Draws a slider with three thumbs on one track and reports each thumb's value to its parent.
 * Thumbs are numbered 1 to 3, and each has its own value and last reported value. The pointer
 * drags the thumb pressed, through trackPressed and mapPoint. The keyboard moves keyboardThumb_,
 * and Tab steps between thumbs before focus leaves the control. report packs the thumb number with
 * the value, so the parent can tell the thumbs apart.
 */
#include "skinkit/SkinTripleSlider.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

#include "skinkit/KeyboardFocus.h"
#include "skinkit/SkinAccessible.h"
#include "skinkit/SkinControl.h"

namespace tira::skinkit {

SkinTripleSlider::SkinTripleSlider(QWidget* parent, int id, const QString& caption) : SkinTrackControl(parent) {
    setControlId(this, id);
    setAccessibleControl(this, QAccessible::Slider, caption);
    setFocusPolicy(Qt::StrongFocus);
}

void SkinTripleSlider::setPictures(const QImage& track, const QImage& first, const QImage& second,
                                   const QImage& third) {
    track_ = track;
    thumbs_ = {first, second, third};
    update();
}

void SkinTripleSlider::setValue(int thumb, int value, bool reportIt) {
    // Thumb numbers outside 1..3 are ignored.
    if (thumb < 1 || thumb > kThumbs) {
        return;
    }
    // When maximum is below minimum, every value becomes minimum.
    value = std::clamp(value, minimum_, std::max(minimum_, maximum_));
    if (value == lastReported_[index(thumb)]) {
        return;
    }
    values_[index(thumb)] = value;
    lastReported_[index(thumb)] = value;
    update();
    announceValue(this, value, thumb - 1);
    // With reportIt false, the value is still stored and announced, but the parent is not told.
    if (reportIt) {
        report(thumb);
    }
}

void SkinTripleSlider::setRange(int minimum, int maximum) {
    if (minimum == minimum_ && maximum == maximum_) {
        return;
    }
    minimum_ = minimum;
    maximum_ = maximum;
    update();
}

void SkinTripleSlider::setStep(int step) { step_ = step; }

void SkinTripleSlider::moveThumbTo(int thumb, int value) {
    if (thumb < 1 || thumb > kThumbs) {
        return;
    }
    // The value is clamped to the range before snapping, so the snapped value stays inside it.
    const int inRange = std::clamp(value, std::min(minimum_, maximum_), std::max(minimum_, maximum_));
    setValue(thumb, snapToStep(inRange, step_, minimum_, maximum_), true);
}

void SkinTripleSlider::keyPressEvent(QKeyEvent* event) {
    const std::optional<int> target = keyedValue(*event, value(keyboardThumb_), minimum_, maximum_, step_);
    if (!target || state() == kDisabled) {
        SkinTrackControl::keyPressEvent(event);
        return;
    }
    moveThumbTo(keyboardThumb_, *target);
}

void SkinTripleSlider::focusInEvent(QFocusEvent* event) {
    if (event->reason() == Qt::TabFocusReason) {
        // Tab into the control starts at the first thumb and Backtab at the last. Other ways of
        // gaining focus keep the earlier thumb.
        keyboardThumb_ = 1;
    } else if (event->reason() == Qt::BacktabFocusReason) {
        keyboardThumb_ = kThumbs;
    }
    SkinTrackControl::focusInEvent(event);
}

bool SkinTripleSlider::focusNextPrevChild(bool next) {
    const int thumb = keyboardThumb_ + (next ? 1 : -1);
    // Past the first or last thumb, or without focus, Tab moves focus on as usual. Otherwise
    // returning true keeps focus here.
    if (!hasFocus() || thumb < 1 || thumb > kThumbs) {
        return SkinTrackControl::focusNextPrevChild(next);
    }
    keyboardThumb_ = thumb;
    update();
    announceFocusedChild(this, thumb - 1);
    return true;
}

// The thumb number goes in the upper 16 bits: thumb 2 at value 30 reports 2 × 65536 + 30 = 131102.
void SkinTripleSlider::report(int thumb) { notifyParent(this, values_[index(thumb)] + thumb * 0x10000); }

QRect SkinTripleSlider::thumbRect(int thumb) const {
    const QImage& picture = thumbs_[index(thumb)];
    // Centres are placed with the first thumb's width for all three.
    const int travel = thumbs_[0].width();
    const int centre = thumbOffset(values_[index(thumb)], minimum_, maximum_, width() - travel) + travel / 2;
    // Thumbs are centred vertically on the third thumb's height, and horizontally on their value.
    QRect rect(centre - picture.width() / 2, (thumbs_[2].height() - picture.height()) / 2, picture.width(),
               picture.height());
    // Near the ends a wider thumb would stick out, so it is pushed back inside the widget.
    if (rect.left() < 0) {
        rect.moveLeft(0);
    } else if (rect.left() + rect.width() > width()) {
        rect.moveLeft(width() - rect.width());
    }
    return rect;
}

int SkinTripleSlider::thumbAt(QPoint point) const {
    // The first thumb is tested first, matching the painting, where it lies on top.
    for (int thumb = 1; thumb <= kThumbs; ++thumb) {
        if (thumbRect(thumb).contains(point)) {
            return thumb;
        }
    }
    return 0;
}

void SkinTripleSlider::trackPressed(QPoint point) {
    // A press that hits no thumb sets 0, so mapPoint moves nothing and no thumb jumps to the
    // pointer.
    activeThumb_ = thumbAt(point);
    mapPoint(point);
}

void SkinTripleSlider::trackReleased(QPoint point) {
    mapPoint(point);
    activeThumb_ = 0;
}

void SkinTripleSlider::mapPoint(QPoint point) {
    if (activeThumb_ == 0) {
        return;
    }
    const std::size_t k = index(activeThumb_);
    const int thumbWidth = thumbs_[k].width();
    // Each thumb is mapped with its own width, unlike thumbRect, which uses the first thumb's
    // width.
    const int mapped = mapPointerToValue(point.x(), thumbWidth, 0, width() - thumbWidth, minimum_, maximum_);
    values_[k] = snapToStep(mapped, step_, minimum_, maximum_);
    if (values_[k] != lastReported_[k]) {
        lastReported_[k] = values_[k];
        announceValue(this, values_[k], activeThumb_ - 1);
        report(activeThumb_);
    }
}

void SkinTripleSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!track_.isNull()) {
        painter.drawImage(rect(), track_);
    }
    // The first thumb lies on top.
    for (int thumb = kThumbs; thumb >= 1; --thumb) {
        if (!thumbs_[index(thumb)].isNull()) {
            painter.drawImage(thumbRect(thumb), thumbs_[index(thumb)]);
        }
    }
    // The ring goes round the thumb the keyboard moves.
    if (showsFocusRing(this)) {
        painter.setPen(QPen(kFocusRingColor, 2));
        painter.drawRect(QRectF(thumbRect(keyboardThumb_)).adjusted(1, 1, -1, -1));
    }
}

} // namespace tira::skinkit
