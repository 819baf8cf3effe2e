#include "pages/PageContract.h"

#include <QKeyEvent>

#include "skinkit/SkinControl.h"

namespace tira::pages {

Page::Page(QWidget* parent, MainWindowServices& services) : skinkit::SkinDialog(parent), services_(services) {
    // A page is a child of the main window, not a window of its own.
    setWindowFlags(Qt::Widget);
}

void Page::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: event->accept(); return;
    default: skinkit::SkinDialog::keyPressEvent(event);
    }
}

bool Page::event(QEvent* event) {
    if (const skinkit::NotifyEvent* note = skinkit::asNotification(event);
        note != nullptr && note->id() == skinkit::kNotifyMenuBracket) {
        services_.setTopmost(note->value() != 0);
        return true;
    }
    return skinkit::SkinDialog::event(event);
}

} // namespace tira::pages
