#pragma once
// The keyboard's way through a skinned window: the focus ring the kit's controls paint
// when the focus came by keyboard, and the Tab order in the order a person reads the
// window (rows from the top, each row from the left).

#include <QColor>
#include <QList>

class QPainter;
class QWidget;

namespace tira::skinkit {

// The ring's colours: a white band, and a dark line inside it that keeps it apart from
// light faces.
inline const QColor kFocusRingColor{255, 255, 255};
inline const QColor kFocusRingInnerColor{0, 0, 0};

// The control has the focus, and the focus came by keyboard (a click hides the ring).
bool showsFocusRing(const QWidget* control);
// Draws the ring along the control's edges when it shows; the control's paintEvent calls
// it last.
void paintFocusRing(QPainter& painter, const QWidget* control);

// The widgets sorted as a person reads them in the window: rows from the top (a widget
// whose middle lies within a row's first widget joins that row), each row from the left.
QList<QWidget*> inReadingOrder(QList<QWidget*> widgets, const QWidget* window);
// Sets the Tab order of every widget of the window that Tab reaches, in reading order.
void orderTabsByReading(QWidget* window);

} // namespace tira::skinkit
