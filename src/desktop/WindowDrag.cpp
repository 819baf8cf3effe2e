#include "desktop/WindowDrag.h"

#include <QWidget>
#include <QWindow>

namespace tira::desktop {

bool startWindowDrag(QWidget* widget) {
    QWidget* top = widget != nullptr ? widget->window() : nullptr;
    QWindow* handle = top != nullptr ? top->windowHandle() : nullptr;
    return handle != nullptr && handle->startSystemMove();
}

} // namespace tira::desktop
