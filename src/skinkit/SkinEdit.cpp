#include "skinkit/SkinEdit.h"

#include <QPainter>
#include <QRegularExpressionValidator>

#include "skinkit/SkinControl.h"
#include "skinkit/SkinResources.h"

namespace tira::skinkit {

const QColor SkinEdit::kOutlineColor(150, 150, 150);

SkinEdit::SkinEdit(QWidget* parent, int id, const QString& caption) : QLineEdit(parent) {
    setControlId(this, id);
    setAccessibleControl(this, QAccessible::EditableText, caption);
    setFont(skinFont(QStringLiteral("Arial"), 14));
    setFrame(false);
    connect(this, &QLineEdit::textChanged, this, [this] {
        update();
        notifyParent(this, kNotifyEditChanged);
    });
}

void SkinEdit::setFontHeight(int pixelHeight) {
    const QFont font = skinFont(QStringLiteral("Arial"), pixelHeight);
    if (font == this->font()) {
        return;
    }
    setFont(font);
    update();
}

void SkinEdit::setBackground(const QImage& background) {
    background_ = background;
    update();
}

void SkinEdit::setDigitsOnly(bool digitsOnly) {
    if (digitsOnly) {
        setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    } else {
        setValidator(nullptr);
    }
}

void SkinEdit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (background_.isNull()) {
        painter.fillRect(rect(), Qt::black);
        painter.setPen(kOutlineColor);
        painter.drawRect(QRect(0, 0, width() - 1, height() - 1));
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), background_);
    }
    painter.setFont(font());
    painter.setPen(Qt::white);
    const QRect textRect = rect().adjusted(1, 0, 0, 0);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text());
    if (hasFocus()) {
        // The caret, so the user sees where typing goes.
        const int x = 1 + fontMetrics().horizontalAdvance(text().left(cursorPosition()));
        painter.drawLine(x, 1, x, qMin(height() - 2, fontMetrics().height()));
    }
}

} // namespace tira::skinkit
