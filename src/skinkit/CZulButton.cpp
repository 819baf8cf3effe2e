/*
 * A skinned button that can write a one-line caption over its painted face in a 15-pixel Arial.
 * The caption's colour follows the button's state, and the pointer entering the button sends 0 to
 * its parent.
 */
#include "skinkit/CZulButton.h"

#include <QFontMetrics>
#include <QPainter>

#include "skinkit/SkinControl.h"
#include "skinkit/SkinResources.h"

namespace tira {

const QColor CZulButton::kTextColor(210, 210, 210);
const QColor CZulButton::kSelectedTextColor(179, 211, 53);

CZulButton::CZulButton(QWidget* parent, int id, const QString& caption)
    : SkinFaceButton(parent), font_(skinFont(QStringLiteral("Arial"), 15)) {
    setControlId(this, id);
    setAccessibleControl(this, QAccessible::Button, caption);
}

void CZulButton::setText(const QString& text) {
    // Setting the same text again returns early and costs no repaint.
    if (text == text_) {
        return;
    }
    text_ = text;
    update();
}

void CZulButton::setSelected(bool selected) {
    if (selected == selected_) {
        return;
    }
    selected_ = selected;
    update();
}

// The checks run in order of priority: disabled grey beats the selected green, and selected beats
// the white of hover. A selected button under the pointer therefore stays green.
QColor CZulButton::currentTextColor() const {
    if (!isEnabled()) {
        return {120, 120, 120};
    }
    if (selected_) {
        return kSelectedTextColor;
    }
    if (state() == kHover) {
        return Qt::white;
    }
    return kTextColor;
}

void CZulButton::entered() { notifyParent(this, 0); }

void CZulButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintFace(painter, selected_);
    if (text_.isEmpty()) {
        return;
    }
    painter.setFont(font_);
    painter.setPen(currentTextColor());
    const QFontMetrics metrics(font_);
    // This centres one line vertically, with integer division. For a 30-pixel button and a
    // 17-pixel line, top = (30 - 17) / 2 = 6. The text starts 5 pixels in from the left.
    const int top = (height() - metrics.height()) / 2;
    painter.drawText(QRect(5, top, width() - 5, metrics.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     text_);
}

} // namespace tira
