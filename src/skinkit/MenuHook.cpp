/*
 * An application-wide event filter, aimed at one SkinMenu at a time. aim installs the filter and a
 * watch on the application state only once; remove takes both away and clears the target. A left
 * press outside the target and all its parent menus calls closeTree on the target. So does the
 * application leaving the active state. The target is a QPointer, so a destroyed menu reads as
 * null.
 */
#include "skinkit/MenuHook.h"

#include <QApplication>
#include <QMouseEvent>

#include "skinkit/SkinMenu.h"

namespace tira {

MenuHook::MenuHook(QObject* parent) : QObject(parent) {}

void MenuHook::aim(SkinMenu* menu) {
    target_ = menu;
    // Aiming again only swaps the target; installed_ keeps the filter and the connection from
    // being added twice.
    if (!installed_) {
        qApp->installEventFilter(this);
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive) {
                applicationDeactivated();
            }
        });
        installed_ = true;
    }
}

void MenuHook::remove() {
    if (installed_) {
        qApp->removeEventFilter(this);
        // Drops every connection from the application to this hook, the state watch among them.
        disconnect(qApp, nullptr, this, nullptr);
        installed_ = false;
    }
    target_ = nullptr;
}

void MenuHook::applicationDeactivated() {
    if (target_ && target_->isVisible()) {
        target_->closeTree();
    }
}

bool MenuHook::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress || !target_ || !target_->isVisible()) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) {
        return false;
    }
    const QPoint point = mouse->globalPosition().toPoint();
    // Walks up from the menu opened last, so a press on any open level of the tree keeps it open.
    for (const SkinMenu* menu = target_; menu != nullptr; menu = menu->parentMenu()) {
        if (menu->frameGeometry().contains(point)) {
            return false;
        }
    }
    // The press goes on to whatever it was aimed at; only the tree closes.
    target_->closeTree();
    return false;
}

} // namespace tira
