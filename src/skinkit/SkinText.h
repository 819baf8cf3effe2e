#pragma once
// Texts the controls write themselves: what cannot fit its room is shortened at its end
// with "...", visibly, never cut off mid-letter, and the control keeps the full text as
// its tooltip and its accessible name.

#include <QFontMetrics>
#include <QString>

class QWidget;

namespace tira::skinkit {

// The text as it is when it fits `width` pixels, else its start followed by "...".
QString fittedText(const QFontMetrics& metrics, const QString& text, int width);
// Whether the text needs shortening to fit `width` pixels.
bool needsShortening(const QFontMetrics& metrics, const QString& text, int width);

// Tells the control's tooltip and accessible name what it shows: the full text is the
// tooltip while the control shows it shortened, and the accessible name while it is not
// empty (the dialog template's caption, given with setAccessibleControl, otherwise).
void setShownText(QWidget* control, const QString& text, bool shortened);

} // namespace tira::skinkit
