/*
 * Pushes Qt's override cursor at most once per holder and pops it exactly once.
 */
#include "desktop/BusyPointer.h"

#include <QApplication>

namespace tira::desktop {

void BusyPointer::set(bool busy) {
    // Repeated calls with the same value do nothing, which keeps the application-wide override
    // stack balanced.
    if (busy == busy_) return;
    busy_ = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

} // namespace tira::desktop
