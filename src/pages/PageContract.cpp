#include "pages/PageContract.h"

#include <QKeyEvent>

#include "skinkit/SkinControl.h"

namespace tira::pages {

Page::Page(QWidget* parent, MainWindowServices& services) : SkinDialog(parent), services_(services) {
    // A page is a child of the main window, not a window of its own.
    setWindowFlags(Qt::Widget);
}

void Page::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: event->accept(); return;
    default: SkinDialog::keyPressEvent(event);
    }
}

bool Page::event(QEvent* event) {
    if (const NotifyEvent* note = asNotification(event); note != nullptr && note->id() == kNotifyMenuBracket) {
        services_.setTopmost(note->value() != 0);
        return true;
    }
    return SkinDialog::event(event);
}

} // namespace tira::pages
