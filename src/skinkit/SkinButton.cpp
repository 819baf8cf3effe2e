#include "skinkit/SkinButton.h"

#include <QFontMetrics>
#include <QPainter>

#include "skinkit/SkinControl.h"
#include "skinkit/SkinResources.h"
#include "skinkit/SkinText.h"

namespace tira::skinkit {

const QColor SkinButton::kTextColor(210, 210, 210);
const QColor SkinButton::kSelectedTextColor(179, 211, 53);

SkinButton::SkinButton(QWidget* parent, int id, const QString& caption)
    : SkinFaceButton(parent), font_(skinFont(QStringLiteral("Arial"), 15)) {
    setControlId(this, id);
    setAccessibleControl(this, QAccessible::Button, caption);
}

void SkinButton::setText(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    showTextState();
    update();
}

TextLine SkinButton::textLine() const {
    const QFontMetrics metrics(font_);
    const int top = (height() - metrics.height()) / 2;
    return layOutLine(metrics, text_, QRect(kTextLeft, top, width() - kTextLeft, metrics.height()));
}

void SkinButton::showTextState() { setShownText(this, text_, textLine().shortened); }

void SkinButton::resizeEvent(QResizeEvent*) { showTextState(); }

QRect SkinButton::textInkRect() const { return textLine().ink; }

void SkinButton::setSelected(bool selected) {
    if (selected == selected_) {
        return;
    }
    selected_ = selected;
    update();
}

QColor SkinButton::currentTextColor() const {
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

void SkinButton::entered() { notifyParent(this, 0); }

void SkinButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintFace(painter, selected_);
    if (text_.isEmpty()) {
        return;
    }
    painter.setFont(font_);
    painter.setPen(currentTextColor());
    drawLine(painter, textLine());
}

} // namespace tira::skinkit
