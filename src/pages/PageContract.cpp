/*
 * Gives each page what the main window relies on. A pop-up runs modally between a menu-bracket
 * notification with value 1 and one with 0. Bracket notifications that reach a page go on to its
 * parent window. Enter and Escape are swallowed, and controls are renamed after each language
 * change. Two free helpers name a control for screen readers and find a window's layout by name.
 */
#include "pages/PageContract.h"

#include <QDialog>
#include <QKeyEvent>

#include "desktop/AppSeams.h"
#include "layout/WindowLayouts.h"
#include "skinkit/SkinControl.h"

namespace tira::pages {

Page::Page(QWidget* parent, skinkit::SkinResources& skin) : skinkit::SkinDialog(parent), skin_(skin) {
    // A page is a child of the main window, not a window of its own.
    setWindowFlags(Qt::Widget);
}

int Page::runPopUp(QDialog& popUp, desktop::AppSeams& seams) {
    skinkit::sendNotification(this, skinkit::kNotifyMenuBracket, 1);
    // The bracket is closed after the modal run whatever the pop-up returns, and the result is
    // passed back unchanged.
    const int result = seams.runModal(popUp);
    skinkit::sendNotification(this, skinkit::kNotifyMenuBracket, 0);
    return result;
}

void Page::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // Accepting the key keeps the base dialog from treating it as accept or reject, which would
    // close the page.
    case Qt::Key_Escape: event->accept(); return;
    default: skinkit::SkinDialog::keyPressEvent(event);
    }
}

bool Page::event(QEvent* event) {
    if (const skinkit::NotifyEvent* note = skinkit::asNotification(event);
        note != nullptr && note->id() == skinkit::kNotifyMenuBracket) {
        // With no parent the bracket is dropped but still reported as handled.
        if (QWidget* window = parentWidget()) skinkit::sendNotification(window, note->id(), note->value());
        return true;
    }
    return skinkit::SkinDialog::event(event);
}

void Page::changeEvent(QEvent* event) {
    skinkit::SkinDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) nameControls();
}

void nameControl(QWidget* control, const QString& name) {
    // The comparison uses the old caption, so only a control whose accessible name matched it
    // follows the new name.
    const bool readByCaption = control->accessibleName() == skinkit::controlCaption(control);
    skinkit::setControlCaption(control, name);
    if (readByCaption) control->setAccessibleName(name);
}

const layout::WindowLayout& pageLayout(std::string_view windowName) {
    for (const layout::WindowLayout& window : layout::kWindows) {
        if (window.name == windowName) return window;
    }
    // An unknown name falls back to the first entry, so kWindows must not be empty.
    return layout::kWindows.front();
}

} // namespace tira::pages
