/*
 * A QLineEdit that draws its own field, text, selection and caret instead of Qt's, scrolling the
 * text sideways by scroll_ so the caret stays visible. Each text change or caret move runs
 * followCaret before a repaint, and each text change also notifies the parent window. Giving the
 * field a number range turns on a second mode: number() reads the text clamped into the range,
 * setNumber writes it back and announces it, and Up and Down step it by one through those two.
 */
#include "skinkit/SkinEdit.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpressionValidator>

#include <algorithm>

#include "skinkit/KeyboardFocus.h"
#include "skinkit/SkinAccessible.h"
#include "skinkit/SkinControl.h"
#include "skinkit/SkinResources.h"

namespace tira::skinkit {

const QColor SkinEdit::kOutlineColor(150, 150, 150);
const QColor SkinEdit::kSelectionColor(70, 90, 20);

SkinEdit::SkinEdit(QWidget* parent, int id, const QString& caption) : QLineEdit(parent) {
    setControlId(this, id);
    setAccessibleControl(this, QAccessible::EditableText, caption);
    setFont(skinFont(QStringLiteral("Arial"), 14));
    setFrame(false);
    // The scroll is redone before the repaint so the new text is drawn at its new offset.
    connect(this, &QLineEdit::textChanged, this, [this] {
        followCaret();
        update();
        notifyParent(this, kNotifyEditChanged);
    });
    connect(this, &QLineEdit::cursorPositionChanged, this, &SkinEdit::followCaret);
}

void SkinEdit::followCaret() {
    const QFontMetrics metrics(font());
    const int caret = metrics.horizontalAdvance(text().left(cursorPosition()));
    // Example: a field 100 pixels wide leaves 97 pixels of room for text.
    const int room = std::max(0, width() - 3); // a pixel each side, and the caret's own
    // Worked case with room 97: text 150 wide, caret at 120, scroll 0 gives 120 > 97, so scroll
    // becomes 23; moving the caret to 10 then gives 10 < 23, so scroll becomes 10.
    if (metrics.horizontalAdvance(text()) <= room) {
        scroll_ = 0;
    } else if (caret - scroll_ > room) {
        scroll_ = caret - room;
    } else if (caret < scroll_) {
        scroll_ = caret;
    }
    update();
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
        // Each call makes a new validator owned by the field; the pattern also accepts an empty
        // text.
        setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    } else {
        setValidator(nullptr);
    }
}

void SkinEdit::setNumberRange(int minimum, int maximum) {
    numberMinimum_ = minimum;
    numberMaximum_ = maximum;
}

int SkinEdit::number() const {
    bool ok = false;
    const int value = text().toInt(&ok);
    // std::max keeps clamp's upper bound at or above the lower one, so a field with no range
    // (maximum -1) returns 0 instead of misusing clamp. Example in 1..10: text "abc" fails to
    // parse, becomes 0, and is clamped to 1.
    return std::clamp(ok ? value : 0, numberMinimum_, std::max(numberMinimum_, numberMaximum_));
}

void SkinEdit::setNumber(int value) {
    const int shown = std::clamp(value, numberMinimum_, std::max(numberMinimum_, numberMaximum_));
    // Setting the number already shown neither changes the text nor announces it; Up at the
    // maximum lands here, since 10 + 1 is clamped back to 10.
    if (text() == QString::number(shown)) return;
    setText(QString::number(shown));
    // The caret goes after the last digit, as after typing.
    setCursorPosition(static_cast<int>(text().size()));
    announceValue(this, shown);
}

void SkinEdit::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Only plain Up and Down are taken, and only in a number field; anything else goes to
    // QLineEdit's own handling.
    if (holdsNumber() && event->modifiers() == Qt::NoModifier && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        setNumber(number() + (key == Qt::Key_Up ? 1 : -1));
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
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
    // The text starts one pixel in and is moved left by the scroll, so its hidden head falls
    // outside the field.
    const QRect textRect = rect().adjusted(1 - scroll_, 0, 0, 0);
    if (hasSelectedText()) {
        // The selected letters on the highlight, so the user sees that typing replaces them.
        const QFontMetrics metrics = fontMetrics();
        // Both edges come from the advance of the text up to each selection end, so the highlight
        // lines up with the drawn glyphs.
        const int left = textRect.left() + metrics.horizontalAdvance(text().left(selectionStart()));
        const int right = textRect.left() + metrics.horizontalAdvance(text().left(selectionEnd()));
        painter.fillRect(QRect(left, 1, right - left, qMin(height() - 2, metrics.height())), kSelectionColor);
    }
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text());
    if (hasFocus()) {
        // The caret, so the user sees where typing goes.
        const int x = 1 - scroll_ + fontMetrics().horizontalAdvance(text().left(cursorPosition()));
        painter.drawLine(x, 1, x, qMin(height() - 2, fontMetrics().height()));
    }
    // Drawn last so the focus ring lies over the field and the text.
    paintFocusRing(painter, this);
}

void SkinEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setFont(withLanguageFont(font()));
        update();
    }
    QLineEdit::changeEvent(event);
}

} // namespace tira::skinkit
