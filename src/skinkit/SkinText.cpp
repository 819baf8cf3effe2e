/*
 * Fits one line of text into a room, shrinking a caption's font a little first and then shortening
 * the text with an ellipsis. layOutCaption picks the size and calls layOutLine, which shifts the
 * box past any left overhang and records the shown text and its ink. drawLine paints the result.
 * setShownText keeps the control's tooltip and accessible texts in step with what is shown.
 */
#include "skinkit/SkinText.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

#include "skinkit/SkinControl.h"

namespace tira::skinkit {

bool needsShortening(const QFontMetrics& metrics, const QString& text, int width) {
    return metrics.horizontalAdvance(text) > width;
}

QString fittedText(const QFontMetrics& metrics, const QString& text, int width) {
    if (!needsShortening(metrics, text, width)) return text;
    // The overhang can make the width negative, so it is clamped to 0 for elidedText.
    return metrics.elidedText(text, Qt::ElideRight, std::max(width, 0));
}

int leftOverhang(const QFontMetrics& metrics, const QString& text) {
    // The shaped line's ink, not its first letter's: a script that draws a sign before
    // the letter it follows (Devanagari's short i) reaches further left.
    return text.isEmpty() ? 0 : std::max(0, -metrics.tightBoundingRect(text).left());
}

TextLine layOutLine(const QFontMetrics& metrics, const QString& text, const QRect& room) {
    TextLine line;
    line.box = room.adjusted(leftOverhang(metrics, text), 0, 0, 0);
    if (text.isEmpty()) return line;
    line.shortened = needsShortening(metrics, text, line.box.width());
    line.shown = fittedText(metrics, text, line.box.width());
    // The line box Qt lays the text in, and the letters' ink in it.
    const QRect laid = metrics.boundingRect(line.box, TextLine::kFlags, line.shown);
    // The tight rectangle is measured from the baseline. Adding the laid-out box's top plus the
    // ascent moves it onto where Qt draws the baseline.
    line.ink = metrics.tightBoundingRect(line.shown).translated(laid.left(), laid.top() + metrics.ascent());
    return line;
}

TextLine layOutCaption(const QFont& font, const QString& text, const QRect& room) {
    const int size = font.pixelSize();
    // At 16 px the floor is max(10, 12) = 12. At 8 px it is min(8, 10) = 8, so nothing shrinks. A
    // font sized in points reports −1 here, so the loop and the resize below are skipped.
    const int smallest = std::min(size, std::max(kSmallestTextPixels, (size * 3 + 3) / 4));
    QFont smaller = font;
    int pixels = size;
    // The smallest size is never measured here; at that size layOutLine shortens the text if it
    // still does not fit.
    while (pixels > smallest) {
        smaller.setPixelSize(pixels);
        const QFontMetrics metrics(smaller);
        if (!needsShortening(metrics, text, room.width() - leftOverhang(metrics, text))) break;
        --pixels;
    }
    if (pixels > 0) smaller.setPixelSize(pixels);
    TextLine line = layOutLine(QFontMetrics(smaller), text, room);
    line.font = smaller;
    line.ownFont = pixels != size;
    return line;
}

void drawLine(QPainter& painter, const TextLine& line) {
    if (!line.ownFont) {
        painter.drawText(line.box, TextLine::kFlags, line.shown);
        return;
    }
    // The painter's font is restored afterwards, so lines drawn next are not affected.
    const QFont before = painter.font();
    painter.setFont(line.font);
    painter.drawText(line.box, TextLine::kFlags, line.shown);
    painter.setFont(before);
}

void setShownText(QWidget* control, const QString& text, bool shortened) {
    control->setToolTip(shortened ? text : QString());
    // An empty text falls back to the control's caption, so the control still has a name.
    control->setAccessibleName(text.isEmpty() ? controlCaption(control) : text);
    control->setAccessibleDescription(text);
}

} // namespace tira::skinkit
