#include "skinkit/SkinTrackControl.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace tira::skinkit {

int mapPointerToValue(int coordinate, int thumbSize, int start, int length, int minimum, int maximum) {
    if (length <= 0) {
        return minimum;
    }
    float value = static_cast<float>(coordinate - thumbSize / 2 - start) * static_cast<float>(maximum - minimum) /
                      static_cast<float>(length) +
                  static_cast<float>(minimum);
    // Far outside the range the integer conversion would overflow; the clamp below
    // gives the same answer for anything beyond the ends.
    value = std::clamp(value, static_cast<float>(minimum) - 1.0f, static_cast<float>(maximum) + 1.0f);
    const int whole = static_cast<int>(value);
    const int rounded = value - static_cast<float>(whole) >= 0.5f ? whole + 1 : whole;
    return std::clamp(rounded, std::min(minimum, maximum), std::max(minimum, maximum));
}

int snapToStep(int value, int step, int minimum, int maximum) {
    if (step < 1) {
        return value;
    }
    const int remainder = value % step;
    int snapped = remainder > step / 2 ? value - remainder + step : value - remainder;
    // A range whose ends are not multiples of the step must not be left.
    if (snapped > maximum && snapped - step >= minimum) {
        snapped -= step;
    } else if (snapped < minimum && snapped + step <= maximum) {
        snapped += step;
    }
    return snapped;
}

int thumbOffset(int value, int minimum, int maximum, int length) {
    if (maximum == minimum) {
        return 0;
    }
    const float fraction = static_cast<float>(value - minimum) / static_cast<float>(maximum - minimum);
    const float offset = std::clamp(fraction * static_cast<float>(length), -1.0e6f, 1.0e6f);
    return static_cast<int>(offset);
}

std::optional<int> keyedValue(const QKeyEvent& event, int value, int minimum, int maximum, int step) {
    // With Ctrl or Alt the key is the window's (Ctrl+Page Down goes to the next page).
    if ((event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0) {
        return std::nullopt;
    }
    const int key = event.key();
    const int single = std::max(step, 1);
    const int tenth = (maximum - minimum) / 10;
    const int page = std::max(single, tenth - tenth % single);
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Down: return value - single;
    case Qt::Key_Right:
    case Qt::Key_Up: return value + single;
    case Qt::Key_PageDown: return value - page;
    case Qt::Key_PageUp: return value + page;
    case Qt::Key_Home: return minimum;
    case Qt::Key_End: return maximum;
    default: return std::nullopt;
    }
}

SkinTrackControl::SkinTrackControl(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void SkinTrackControl::setTrackState(int state) {
    if (state == state_) {
        return;
    }
    state_ = state;
    update();
}

void SkinTrackControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || state_ == kDisabled) {
        return;
    }
    // The pointer is over the control even when no move came first.
    hovering_ = true;
    state_ = kDragging;
    remembered_ = kDragging;
    pressed_ = true;
    trackPressed(event->position().toPoint());
    update();
}

void SkinTrackControl::mouseMoveEvent(QMouseEvent* event) {
    if (state_ == kDisabled) {
        return;
    }
    const QPoint point = event->position().toPoint();
    if (state_ == kDragging) {
        trackDragged(point);
        update();
    }
    if (!hovering_) {
        const bool leftDown = event->buttons().testFlag(Qt::LeftButton);
        hovering_ = true;
        pressed_ = leftDown;
        // Back over the control with the button still held, the drag goes on.
        state_ = leftDown ? remembered_ : kHovered;
        update();
    } else if (!rect().contains(point)) {
        remembered_ = state_;
        leave();
    }
}

void SkinTrackControl::mouseReleaseEvent(QMouseEvent* event) {
    // Once the pointer has left, the control no longer holds the mouse.
    if (event->button() != Qt::LeftButton || state_ == kDisabled || !hovering_) {
        return;
    }
    trackReleased(event->position().toPoint());
    pressed_ = false;
    state_ = kIdle;
    remembered_ = kIdle;
    update();
}

void SkinTrackControl::leaveEvent(QEvent*) {
    if (hovering_ && state_ != kDisabled && !pressed_) {
        remembered_ = state_;
        leave();
    }
}

void SkinTrackControl::focusInEvent(QFocusEvent*) { update(); }

void SkinTrackControl::focusOutEvent(QFocusEvent*) { update(); }

void SkinTrackControl::leave() {
    pressed_ = false;
    state_ = kIdle;
    hovering_ = false;
    update();
}

} // namespace tira::skinkit
