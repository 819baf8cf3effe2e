/*
 * Draws a scroll bar from seven pictures and turns presses and drags on it into positions that it
 * reports to its parent. layOut splits the widget into two end buttons with a track between them,
 * and sizes the thumb from its picture. placeThumb then moves the thumb along the track for
 * position_. The press, drag and release handlers of SkinTrackControl all go through moveThumbTo.
 * pressedPart_, set on press, picks the pressed pictures in paintEvent and decides on release
 * whether an end button jumps to the range's end.
 */
#include "skinkit/SkinScrollBar.h"

#include <QPainter>

#include <algorithm>

#include "skinkit/SkinControl.h"

namespace tira::skinkit {

SkinScrollBar::SkinScrollBar(QWidget* parent, int id, const QString& caption) : SkinTrackControl(parent) {
    setControlId(this, id);
    setAccessibleControl(this, QAccessible::ScrollBar, caption);
}

void SkinScrollBar::setPictures(const QImage& track, const QImage& thumb, const QImage& thumbPressed,
                                const QImage& firstButton, const QImage& firstButtonPressed, const QImage& secondButton,
                                const QImage& secondButtonPressed) {
    trackPicture_ = track;
    thumbPicture_ = thumb;
    thumbPressedPicture_ = thumbPressed;
    firstPicture_ = firstButton;
    firstPressedPicture_ = firstButtonPressed;
    secondPicture_ = secondButton;
    secondPressedPicture_ = secondButtonPressed;
    layOut();
    update();
}

void SkinScrollBar::layOut() {
    const int w = width();
    const int h = height();
    // A square widget counts as vertical: 16×200 and 100×100 are both vertical, and 200×16 is
    // horizontal.
    vertical_ = !(w > h);
    if (vertical_) {
        // Each end button takes its picture's length along the bar, so before any pictures are set
        // both buttons and the thumb have zero length.
        firstButton_ = QRect(0, 0, w, firstPicture_.height());
        secondButton_ = QRect(0, h - secondPicture_.height(), w, secondPicture_.height());
        // The track is exactly the gap between the buttons. With h = 200 and 16-pixel buttons it
        // runs from y = 16 to y = 183, a height of 168.
        track_ = QRect(0, firstButton_.bottom() + 1, w, secondButton_.top() - firstButton_.bottom() - 1);
        thumb_ = QRect(0, track_.top(), w, thumbPicture_.height());
    } else {
        firstButton_ = QRect(0, 0, firstPicture_.width(), h);
        secondButton_ = QRect(w - secondPicture_.width(), 0, secondPicture_.width(), h);
        track_ = QRect(firstButton_.right() + 1, 0, secondButton_.left() - firstButton_.right() - 1, h);
        thumb_ = QRect(track_.left(), 0, thumbPicture_.width(), h);
    }
    placeThumb();
}

void SkinScrollBar::resizeEvent(QResizeEvent*) { layOut(); }

void SkinScrollBar::placeThumb() {
    if (vertical_) {
        // The thumb travels over the track minus its own length. With a track of 168, a thumb of
        // 20, a range of 0..100 and a position of 50, that is thumbOffset(50, 0, 100, 148) = 74,
        // so the thumb's top is at 16 + 74 = 90.
        const int length = track_.height() - thumb_.height();
        thumb_.moveTop(track_.top() + thumbOffset(position_, minimum_, maximum_, length));
    } else {
        const int length = track_.width() - thumb_.width();
        thumb_.moveLeft(track_.left() + thumbOffset(position_, minimum_, maximum_, length));
    }
}

void SkinScrollBar::setPosition(int position) {
    // When maximum is below minimum, the upper bound becomes minimum, so every position collapses
    // to minimum.
    position_ = std::clamp(position, minimum_, std::max(minimum_, maximum_));
    placeThumb();
    // Recording the position here keeps a following drag from reporting this position a second
    // time.
    lastReported_ = position_;
    notifyParent(this, position_);
}

void SkinScrollBar::setRange(int minimum, int maximum) {
    if (minimum == minimum_ && maximum == maximum_) {
        return;
    }
    minimum_ = minimum;
    maximum_ = maximum;
    placeThumb();
    update();
}

void SkinScrollBar::moveThumbTo(QPoint point) {
    // Points on an end button are outside the track, so pressing a button does not move the thumb;
    // only the release acts on it.
    if (!track_.contains(point)) {
        return;
    }
    // The pointer is taken as the thumb's centre. With the track at 16, a thumb of 20, a length of
    // 148 and a range of 0..100, y = 100 maps to (100 − 10 − 16) × 100 / 148 = 50.
    const int mapped = vertical_ ? mapPointerToValue(point.y(), thumb_.height(), track_.top(),
                                                     track_.height() - thumb_.height(), minimum_, maximum_)
                                 : mapPointerToValue(point.x(), thumb_.width(), track_.left(),
                                                     track_.width() - thumb_.width(), minimum_, maximum_);
    position_ = mapped;
    placeThumb();
    if (position_ != lastReported_) {
        lastReported_ = position_;
        notifyParent(this, position_);
    }
}

void SkinScrollBar::trackPressed(QPoint point) {
    if (firstButton_.contains(point)) {
        pressedPart_ = kFirstButton;
    } else if (secondButton_.contains(point)) {
        pressedPart_ = kSecondButton;
    } else if (thumb_.contains(point)) {
        pressedPart_ = kThumb;
    } else {
        pressedPart_ = kNoPart;
    }
    // A press on the thumb also re-maps the value, so the thumb re-centres under the pointer.
    moveThumbTo(point);
}

void SkinScrollBar::trackDragged(QPoint point) { moveThumbTo(point); }

void SkinScrollBar::trackReleased(QPoint point) {
    moveThumbTo(point);
    // The end buttons jump to the ends; the parent hears of it once here and once
    // more from setPosition.
    if (pressedPart_ == kFirstButton) {
        notifyParent(this, minimum_);
        setPosition(minimum_);
    } else if (pressedPart_ == kSecondButton) {
        notifyParent(this, maximum_);
        setPosition(maximum_);
    }
    // Clearing the part makes the next paint use the normal pictures again.
    pressedPart_ = kNoPart;
}

void SkinScrollBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto draw = [&painter](const QRect& rect, const QImage& picture) {
        if (!picture.isNull() && !rect.isEmpty()) {
            painter.drawImage(rect, picture);
        }
    };
    // The track picture is stretched over the whole widget, under the buttons as well, and drawn
    // first so the other parts cover it.
    draw(rect(), trackPicture_);
    draw(firstButton_, pressedPart_ == kFirstButton ? firstPressedPicture_ : firstPicture_);
    draw(secondButton_, pressedPart_ == kSecondButton ? secondPressedPicture_ : secondPicture_);
    draw(thumb_, pressedPart_ == kThumb ? thumbPressedPicture_ : thumbPicture_);
}

} // namespace tira::skinkit
