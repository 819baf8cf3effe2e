/*
 * A frameless tool window that stretches the swatch picture over its whole area. A left release on
 * a swatch, a key from the owner button, or an accessibility action each go through pick. pick
 * sends the swatch's colour to the owner as a notification with id 0, then hides the panel. showAt
 * starts a two-second timer, and leaveTick hides the panel once the pointer is off both the panel
 * and the button. A keyboard highlight stops that timer and outlines its swatch in the focus ring
 * colour. Showing and hiding are announced as a pop-up.
 */
#include "skinkit/ColorPanel.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

#include "skinkit/KeyboardFocus.h"
#include "skinkit/SkinAccessible.h"
#include "skinkit/SkinControl.h"

namespace tira::skinkit {

namespace {
// The panel is a window of its own and carries no control id.
constexpr int kPanelControlId = 0;
} // namespace

ColorPanel::ColorPanel(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), owner_(owner),
      cursor_([] { return QCursor::pos(); }) {
    // Together with WindowDoesNotAcceptFocus, this keeps the keyboard focus on the owner button,
    // whose keyPressEvent steers the panel.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("panel"));
    setControlId(this, kPanelControlId);
    setAccessibleControl(this, QAccessible::PopupMenu, QStringLiteral("panel"));
    // A 50 by 50 start; showAt sets the picture's own size.
    setGeometry(0, 0, 50, 50);
    timer_.setInterval(kLeaveCheckMs);
    connect(&timer_, &QTimer::timeout, this, &ColorPanel::leaveTick);
}

void ColorPanel::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void ColorPanel::showAt(int x, int y) {
    setGeometry(x, y, picture_.width(), picture_.height());
    // Each opening starts with no highlight, so no highlight carries over from the last one.
    highlighted_ = -1;
    show();
    timer_.start();
    announcePopup(this, true);
}

void ColorPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    announcePopup(this, false);
}

QString ColorPanel::accessibleItemText(int index) const {
    return colourName(swatches_.at(static_cast<std::size_t>(index)).colour);
}

QRect ColorPanel::accessibleItemRect(int index) const {
    const ColorSwatch& swatch = swatches_.at(static_cast<std::size_t>(index));
    // A QRect built from two corners includes both of them, so right - 1 and bottom - 1 keep the
    // swatch's outer edges out. Swatch 0, (1,1)-(21,21), becomes 20 by 20 at (1,1).
    return {QPoint(swatch.left, swatch.top), QPoint(swatch.right - 1, swatch.bottom - 1)};
}

void ColorPanel::setHighlighted(int index) {
    // Accepts -1 (no highlight) up to count - 1. Repeating the current index does nothing, so
    // nothing is announced twice.
    if (index == highlighted_ || index < -1 || index >= accessibleItemCount()) {
        return;
    }
    highlighted_ = index;
    // The keyboard is in the panel: where the pointer rests no longer closes it.
    if (index >= 0) {
        timer_.stop();
    }
    update();
    announceCurrentItem(this, index);
}

void ColorPanel::pick(int index) {
    if (index < 0 || index >= accessibleItemCount()) {
        return;
    }
    // The colour travels as an int. windowsColour puts at most 0x00FFFFFF into it, so the value
    // stays positive.
    sendNotification(owner_, kPanelControlId, static_cast<int>(swatches_[static_cast<std::size_t>(index)].colour));
    hide();
}

void ColorPanel::leaveTick() {
    const QPoint cursor = cursor_();
    // The owner's rectangle in screen coordinates, matching the screen position the cursor source
    // gives.
    const QRect button(owner_->mapToGlobal(QPoint(0, 0)), owner_->size());
    if (frameGeometry().contains(cursor) || button.contains(cursor)) {
        return;
    }
    timer_.stop();
    hide();
}

void ColorPanel::mousePressEvent(QMouseEvent* event) {
    // Taken here, so the release that picks a swatch comes back to the panel.
    event->accept();
}

// A release on the one-pixel lines between swatches, or off every swatch, picks nothing. The
// swatches do not overlap, so at most one of them matches.
void ColorPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint point = event->position().toPoint();
    for (std::size_t i = 0; i < swatches_.size(); ++i) {
        if (swatches_[i].contains(point)) {
            pick(static_cast<int>(i));
            break;
        }
    }
}

void ColorPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), picture_);
    }
    // The swatch the keyboard is on.
    if (highlighted_ >= 0) {
        painter.setPen(QPen(kFocusRingColor, 2));
        painter.drawRect(QRectF(accessibleItemRect(highlighted_)).adjusted(1, 1, 0, 0));
    }
}

} // namespace tira::skinkit
