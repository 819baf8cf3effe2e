#include "skinkit/ColorSwatchButton.h"

#include <QPainter>

#include "skinkit/SkinAccessible.h"
#include "skinkit/SkinControl.h"

namespace tira::skinkit {

ColorSwatchButton::ColorSwatchButton(QWidget* parent, int id, const QString& caption) : SkinFaceButton(parent) {
    setControlId(this, id);
    setAccessibleControl(this, QAccessible::Button, caption);
}

void ColorSwatchButton::setFacesAndPanel(const QImage& normal, const QImage& hover, const QImage& pressed,
                                         const QImage& panelPicture) {
    setFaces(normal, hover, pressed, {});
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
    const QPoint bottomLeft = mapToGlobal(QPoint(0, height()));
    panel_->showAt(bottomLeft.x(), bottomLeft.y());
}

bool ColorSwatchButton::event(QEvent* event) {
    if (const NotifyEvent* note = asNotification(event)) {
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
}

} // namespace tira::skinkit
