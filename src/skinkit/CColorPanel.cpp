/*
 * Provides a colour button whose release drops a frameless panel of colour swatches below it, and
 * that panel itself. The button creates its panel once, when its faces are set, and toggles it on
 * each release. The panel polls the cursor and hides once the cursor leaves both panel and button.
 * A left release on a swatch sends that swatch's colour to the button as a notification with id
 * kPanelControlId. The button stores the colour, repaints and passes the value on to its own
 * parent.
 */
#include "skinkit/CColorPanel.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

#include "skinkit/SkinComboButton.h"
#include "skinkit/SkinControl.h"

namespace tira {

namespace {
// The panel is a window of its own and carries no control id.
constexpr int kPanelControlId = 0;
} // namespace

CColorPanel::CColorPanel(QWidget* owner, int identifier)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), identifier_(identifier),
      owner_(owner), cursor_([] { return QCursor::pos(); }) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("panel"));
    setControlId(this, kPanelControlId);
    setAccessibleControl(this, QAccessible::Pane, QStringLiteral("panel"));
    // A placeholder size until ShowAt sizes the panel to its picture.
    setGeometry(0, 0, 50, 50);
    timer_.setInterval(kLeaveCheckMs);
    connect(&timer_, &QTimer::timeout, this, &CColorPanel::leaveTick);
}

void CColorPanel::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void CColorPanel::ShowAt(int x, int y) {
    // The panel takes the picture's size, so paintEvent's drawImage into rect() draws it unscaled.
    setGeometry(x, y, picture_.width(), picture_.height());
    show();
    timer_.start();
}

void CColorPanel::leaveTick() {
    const QPoint cursor = cursor_();
    const QRect button(owner_->mapToGlobal(QPoint(0, 0)), owner_->size());
    // The panel stays open while the cursor is over it or over the owner button, both compared in
    // global coordinates, so moving between the two does not close it.
    if (frameGeometry().contains(cursor) || button.contains(cursor)) {
        return;
    }
    timer_.stop();
    hide();
}

void CColorPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
    }
}

void CColorPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint point = event->position().toPoint();
    for (const CColorButton& swatch : swatches_) {
        if (swatch.contains(point)) {
            // Only the first swatch containing the point is used. A release outside every swatch
            // leaves the panel open.
            sendNotification(owner_, kPanelControlId, static_cast<int>(swatch.colour));
            hide();
            break;
        }
    }
    pressed_ = false;
}

void CColorPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), picture_);
    }
}

CZulCbnColorButton::CZulCbnColorButton(QWidget* parent, int id, const QString& caption) : SkinFaceButton(parent) {
    setControlId(this, id);
    setAccessibleControl(this, QAccessible::Button, caption);
}

void CZulCbnColorButton::SetFaces(const QImage& normal, const QImage& hover, const QImage& pressed,
                                  const QImage& panelPicture) {
    setFaces(normal, hover, pressed, {});
    // The panel is created once; later calls only replace its picture.
    if (panel_ == nullptr) {
        panel_ = new CColorPanel(this, static_cast<int>(steadyTicks()()));
        panel_->hide();
    }
    panel_->setPicture(panelPicture);
}

void CZulCbnColorButton::setSelected(bool selected) {
    if (selected != selected_) {
        selected_ = selected;
        update();
    }
}

void CZulCbnColorButton::released(bool) {
    if (panel_ == nullptr) {
        return;
    }
    // A release while the panel is open closes it instead of reopening it.
    if (panel_->isVisible()) {
        panel_->hide();
        return;
    }
    const QPoint bottomLeft = mapToGlobal(QPoint(0, height()));
    panel_->ShowAt(bottomLeft.x(), bottomLeft.y());
}

bool CZulCbnColorButton::event(QEvent* event) {
    if (const NotifyEvent* note = asNotification(event)) {
        // Only the panel's notification changes the colour. Every notification is consumed either
        // way and never reaches SkinFaceButton.
        if (panel_ != nullptr && note->id() == controlId(panel_)) {
            colour_ = static_cast<quint32>(note->value());
            update();
            notifyParent(this, note->value());
        }
        return true;
    }
    return SkinFaceButton::event(event);
}

void CZulCbnColorButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintFace(painter, selected_);
}

} // namespace tira
