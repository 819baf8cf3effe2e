/*
 * Holds the faces and the mouse-state machine the skinned push buttons build on. chooseSkinFace
 * picks a face from enabled, selected and the state, and paintFace stretches it over the control.
 * tracking_ is set when the pointer enters (on a move or a press) and cleared when it leaves;
 * pressed_ is set by a left press or by entering with the left button held. A left release while
 * tracking emits clicked only if pressed_ is still set, after giving subclasses released() and, on
 * entering, entered().
 */
#include "skinkit/SkinFaceButton.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace tira::skinkit {

const QImage* chooseSkinFace(const SkinFaces& faces, bool enabled, bool selected, int state) {
    if (!enabled && !faces.disabled.isNull()) {
        return &faces.disabled;
    }
    if (selected && !faces.pressed.isNull()) {
        return &faces.pressed;
    }
    const QImage* face = nullptr;
    switch (state) {
    case SkinFaceButton::kPressed: face = &faces.pressed; break;
    case SkinFaceButton::kNormal: face = &faces.normal; break;
    case SkinFaceButton::kHover: face = &faces.hover; break;
    default: return nullptr;
    }
    // A missing face for the state yields null, and paintFace then draws nothing.
    return face->isNull() ? nullptr : face;
}

QImage dimmedFace(const QImage& face) {
    QImage dimmed = face.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < dimmed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(dimmed.scanLine(y));
        for (int x = 0; x < dimmed.width(); ++x) {
            // Example: a pixel with grey level 200 becomes 200 * 45 / 100 = 90 in each channel;
            // alpha is kept.
            const int grey = qGray(line[x]) * 45 / 100;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    return dimmed;
}

SkinFaceButton::SkinFaceButton(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void SkinFaceButton::setFaces(QImage normal, QImage hover, QImage pressed, QImage disabled) {
    faces_ = {std::move(normal), std::move(hover), std::move(pressed), std::move(disabled)};
    update();
}

bool SkinFaceButton::paintFace(QPainter& painter, bool selected) const {
    const QImage* face = chooseSkinFace(faces_, isEnabled(), selected, state_);
    if (face == nullptr) {
        return false;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), *face);
    return true;
}

void SkinFaceButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // A press means the pointer is over the control even when no move came first.
    if (!tracking_) {
        // Runs the entering step first so the hover bookkeeping and entered() happen before the
        // press is recorded.
        enter(false);
    }
    pressed_ = true;
    state_ = kPressed;
    update();
}

void SkinFaceButton::mouseReleaseEvent(QMouseEvent* event) {
    // After the pointer has left, the control no longer holds the mouse and a
    // release elsewhere is not its business.
    if (event->button() != Qt::LeftButton || !tracking_) {
        return;
    }
    const bool wasPressed = pressed_;
    pressed_ = false;
    state_ = kNormal;
    // The subclass hook runs before clicked is emitted, so its own state is settled when listeners
    // react.
    released(wasPressed);
    update();
    if (wasPressed) {
        emit clicked();
    }
}

void SkinFaceButton::mouseMoveEvent(QMouseEvent* event) {
    if (!tracking_) {
        // Coming in with the left button already held counts as pressed, so releasing here still
        // clicks.
        enter(event->buttons().testFlag(Qt::LeftButton));
    } else if (!rect().contains(event->position().toPoint())) {
        // While a button is held the control keeps getting moves outside itself, so leaving is
        // detected here as well as in leaveEvent.
        leave();
    }
}

void SkinFaceButton::leaveEvent(QEvent*) {
    if (tracking_) {
        leave();
    }
}

void SkinFaceButton::focusInEvent(QFocusEvent*) { update(); }

void SkinFaceButton::focusOutEvent(QFocusEvent*) { update(); }

void SkinFaceButton::enter(bool leftButtonDown) {
    tracking_ = true;
    pressed_ = leftButtonDown;
    state_ = kHover;
    update();
    entered();
}

void SkinFaceButton::leave() {
    pressed_ = false;
    state_ = kNormal;
    tracking_ = false;
    update();
}

} // namespace tira::skinkit
