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

void SkinButton::showTextState() {
    setShownText(this, text_, needsShortening(QFontMetrics(font_), text_, width() - kTextLeft));
}

void SkinButton::resizeEvent(QResizeEvent*) { showTextState(); }

QRect SkinButton::textInkRect() const {
    if (text_.isEmpty()) {
        return {};
    }
    const QFontMetrics metrics(font_);
    const int top = (height() - metrics.height()) / 2;
    return metrics.tightBoundingRect(fittedText(metrics, text_, width() - kTextLeft))
        .translated(kTextLeft, top + metrics.ascent());
}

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
    const QFontMetrics metrics(font_);
    const int top = (height() - metrics.height()) / 2;
    const int room = width() - kTextLeft;
    painter.drawText(QRect(kTextLeft, top, room, metrics.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     fittedText(metrics, text_, room));
}

} // namespace tira::skinkit
