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
    line.ink = metrics.tightBoundingRect(line.shown).translated(laid.left(), laid.top() + metrics.ascent());
    return line;
}

void drawLine(QPainter& painter, const TextLine& line) { painter.drawText(line.box, TextLine::kFlags, line.shown); }

void setShownText(QWidget* control, const QString& text, bool shortened) {
    control->setToolTip(shortened ? text : QString());
    control->setAccessibleName(text.isEmpty() ? controlCaption(control) : text);
    control->setAccessibleDescription(text);
}

} // namespace tira::skinkit
