/*
 * While set(true) is in force, an application-wide event filter swallows mouse, key, wheel and
 * shortcut events sent to any widget whose top-level window is the given one. Other windows keep
 * their input. set() changes the filter only when the blocked state really changes, and the
 * destructor always unblocks.
 */
#include "desktop/InputBlock.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace tira::desktop {

namespace {

bool isInputEvent(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    // Included so that key shortcuts cannot fire while input is blocked.
    case QEvent::ShortcutOverride: return true;
    default: return false;
    }
}

} // namespace

InputBlock::InputBlock(QWidget& window) : window_(window) {}

InputBlock::~InputBlock() { set(false); }

void InputBlock::set(bool blocked) {
    // Returning early keeps the filter from being installed twice or removed when it is absent.
    if (blocked == busy_.busy()) return;
    busy_.set(blocked);
    // The window's children and its pop-ups get their input before the window does.
    if (blocked) {
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
    }
}

bool InputBlock::eventFilter(QObject* watched, QEvent* event) {
    // Returning true drops the event before any widget sees it.
    return isInputEvent(event->type()) && watched->isWidgetType() &&
           static_cast<QWidget*>(watched)->window() == &window_;
}

} // namespace tira::desktop
