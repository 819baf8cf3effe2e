/*
 * Keyboard helpers for skinned windows. One paints a two-line focus ring, but only when the
 * control has the focus and its window has noted a keyboard focus change. inReadingOrder sorts
 * widgets by their top edge, cuts them into rows, then sorts each row from the left.
 * orderTabsByReading gives it the window's Tab-reachable widgets and chains setTabOrder along the
 * result.
 */
#include "skinkit/KeyboardFocus.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace tira::skinkit {

bool showsFocusRing(const QWidget* control) {
    return control->hasFocus() && control->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void paintFocusRing(QPainter& painter, const QWidget* control) {
    if (!showsFocusRing(control)) {
        return;
    }
    painter.save();
    // Clipping is off so the ring also covers any area the paint event clipped away. save and
    // restore hand the caller's painter back unchanged.
    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kFocusRingColor, 2));
    // The 2-pixel white pen, on a rectangle one pixel in, covers the outer two pixels of the
    // control. The 1-pixel dark line sits just inside it, and width - 3 is there because a QRect's
    // right edge is inclusive.
    painter.drawRect(QRectF(control->rect()).adjusted(1, 1, -1, -1));
    painter.setPen(QPen(kFocusRingInnerColor, 1));
    painter.drawRect(control->rect().adjusted(2, 2, -3, -3));
    painter.restore();
}

QList<QWidget*> inReadingOrder(QList<QWidget*> widgets, const QWidget* window) {
    const auto place = [window](const QWidget* widget) {
        return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    };
    // The sort is stable, so widgets with equal tops keep their given order.
    std::stable_sort(widgets.begin(), widgets.end(),
                     [&](const QWidget* a, const QWidget* b) { return place(a).top() < place(b).top(); });
    QList<QWidget*> ordered;
    for (qsizetype start = 0; start < widgets.size();) {
        const QRect first = place(widgets[start]);
        qsizetype end = start + 1;
        while (end < widgets.size() && place(widgets[end]).center().y() <= first.bottom()) ++end;
        QList<QWidget*> row = widgets.mid(start, end - start);
        std::stable_sort(row.begin(), row.end(),
                         [&](const QWidget* a, const QWidget* b) { return place(a).left() < place(b).left(); });
        ordered += row;
        start = end;
    }
    return ordered;
}

void orderTabsByReading(QWidget* window) {
    QList<QWidget*> reachable;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Skips widgets in other windows such as pop-ups, widgets that Tab does not reach, and
        // widgets whose focus goes to a proxy.
        if (widget->window() == window && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            widget->focusProxy() == nullptr) {
            reachable.push_back(widget);
        }
    }
    const QList<QWidget*> ordered = inReadingOrder(reachable, window);
    // Chaining each pair of neighbours fixes the whole order; with fewer than two widgets nothing
    // changes.
    for (qsizetype i = 1; i < ordered.size(); ++i) QWidget::setTabOrder(ordered[i - 1], ordered[i]);
}

} // namespace tira::skinkit
