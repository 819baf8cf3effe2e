#include "skinkit/SkinText.h"

#include <QWidget>

#include "skinkit/SkinControl.h"

namespace tira::skinkit {

bool needsShortening(const QFontMetrics& metrics, const QString& text, int width) {
    return metrics.horizontalAdvance(text) > width;
}

QString fittedText(const QFontMetrics& metrics, const QString& text, int width) {
    if (!needsShortening(metrics, text, width)) return text;
    return metrics.elidedText(text, Qt::ElideRight, std::max(width, 0));
}

void setShownText(QWidget* control, const QString& text, bool shortened) {
    control->setToolTip(shortened ? text : QString());
    control->setAccessibleName(text.isEmpty() ? controlCaption(control) : text);
    control->setAccessibleDescription(text);
}

} // namespace tira::skinkit
