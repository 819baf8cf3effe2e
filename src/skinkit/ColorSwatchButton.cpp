/*
 * A skinned button that owns a ColorPanel, made on the first setFacesAndPanel. Releasing the
 * button opens or closes the panel, placed just under the button's bottom-left corner. While the
 * panel is open, key presses move its highlight, pick a swatch or close it. The panel's
 * notification comes back through event(). There the button stores the colour, repaints, announces
 * the colour's name and passes the value on to its parent.
 */
#include "skinkit/ColorSwatchButton.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

#include "skinkit/KeyboardFocus.h"
#include "skinkit/SkinAccessible.h"
#include "skinkit/SkinControl.h"

namespace tira::skinkit {

ColorSwatchButton::ColorSwatchButton(QWidget* parent, int id, const QString& caption) : SkinFaceButton(parent) {
    setControlId(this, id);
    setAccessibleControl(this, QAccessible::Button, caption);
}

void ColorSwatchButton::setFacesAndPanel(const QImage& normal, const QImage& hover, const QImage& pressed,
                                         const QImage& panelPicture) {
    // The disabled face goes in empty.
    setFaces(normal, hover, pressed, {});
    // Later calls only change the picture, so the one panel stays.
    if (panel_ == nullptr) {
        panel_ = new ColorPanel(this);
        panel_->hide();
    }
    panel_->setPicture(panelPicture);
}

void ColorSwatchButton::setSelected(bool selected) {
    if (selected != selected_) {
        selected_ = selected;
        update();
    }
}

void ColorSwatchButton::released(bool) {
    if (panel_ == nullptr) {
        return;
    }
    if (panel_->isVisible()) {
        panel_->hide();
        return;
    }
    // Maps the button's bottom-left corner to the screen; the panel's top-left goes there.
    const QPoint bottomLeft = mapToGlobal(QPoint(0, height()));
    panel_->showAt(bottomLeft.x(), bottomLeft.y());
}

void ColorSwatchButton::keyPressEvent(QKeyEvent* event) {
    // With the panel closed, the key goes to the base button. If the panel is open afterwards, the
    // highlight starts on the first swatch.
    if (panel_ == nullptr || !panel_->isVisible()) {
        SkinFaceButton::keyPressEvent(event);
        if (panel_ != nullptr && panel_->isVisible()) {
            panel_->setHighlighted(0);
        }
        return;
    }
    const int count = panel_->accessibleItemCount();
    // No highlight counts as swatch 0. Moves wrap around: with 20 swatches, Left from 0 gives (0 +
    // 19) % 20 = 19. Up from 2 gives (2 + 15) % 20 = 17, the same column in the last row.
    const int at = std::max(panel_->highlighted(), 0);
    switch (event->key()) {
    case Qt::Key_Left: panel_->setHighlighted((at + count - 1) % count); break;
    case Qt::Key_Right: panel_->setHighlighted((at + 1) % count); break;
    case Qt::Key_Up: panel_->setHighlighted((at + count - kSwatchesPerRow) % count); break;
    case Qt::Key_Down: panel_->setHighlighted((at + kSwatchesPerRow) % count); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // With no highlight this is pick(-1), which does nothing.
    case Qt::Key_Space: panel_->pick(panel_->highlighted()); break;
    case Qt::Key_Escape: panel_->hide(); break;
    default: SkinFaceButton::keyPressEvent(event); return;
    }
}

bool ColorSwatchButton::event(QEvent* event) {
    if (const NotifyEvent* note = asNotification(event)) {
        // Every notification is consumed here, but only one carrying the panel's id changes the
        // colour.
        if (panel_ != nullptr && note->id() == controlId(panel_)) {
            colour_ = static_cast<quint32>(note->value());
            update();
            announceValue(this, colourName(colour_));
            notifyParent(this, note->value());
        }
        return true;
    }
    return SkinFaceButton::event(event);
}

void ColorSwatchButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintFace(painter, selected_);
    paintFocusRing(painter, this);
}

} // namespace tira::skinkit
