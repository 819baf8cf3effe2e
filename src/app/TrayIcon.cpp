#include "app/TrayIcon.h"

#include <QCursor>
#include <QDateTime>

#include "skinkit/SkinCascadeMenu.h"
#include "skinkit/SkinControl.h"

namespace tira::app {

namespace {
constexpr int kMenuWidth = 105;
}

TrayIcon::TrayIcon(const QIcon& icon, bool skinnedMenu, QWidget* parent)
    : QWidget(parent), tray_(icon), skinned_(skinnedMenu) {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    tray_.setToolTip(kTrayTooltip);
    connect(&tray_, &QSystemTrayIcon::activated, this, &TrayIcon::activated);
    connect(contextMenu_.addAction(QStringLiteral("Config Mouse")), &QAction::triggered, this,
            &TrayIcon::showRequested);
    connect(contextMenu_.addAction(QStringLiteral("Exit")), &QAction::triggered, this, &TrayIcon::exitRequested);
    if (!skinned_) tray_.setContextMenu(&contextMenu_);
}

TrayIcon::~TrayIcon() { removeIcon(); }

bool TrayIcon::showIcon() {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return false;
    tray_.show();
    return true;
}

void TrayIcon::removeIcon() { tray_.hide(); }

void TrayIcon::setVirtualMouse(bool isVirtual) {
    tray_.setToolTip(isVirtual ? kTrayTooltip + QStringLiteral("\nVirtual TIRA (no TIRA mouse connected)")
                               : kTrayTooltip);
}

void TrayIcon::activated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::DoubleClick:
    case QSystemTrayIcon::Trigger: emit showRequested(); break;
    case QSystemTrayIcon::Context:
        if (skinned_) popUpMenuAt(QCursor::pos());
        break;
    default: break;
    }
}

void TrayIcon::popUpMenuAt(QPoint screenPoint) {
    if (menu_ == nullptr) {
        // The menu's id is the tick count at its making, as any number would do.
        menu_ = new skinkit::SkinCascadeMenu(this, static_cast<int>(QDateTime::currentMSecsSinceEpoch() & 0x3FFFFFFF),
                                             kMenuWidth);
        menu_->addItem(kConfigMouseItem, QStringLiteral("Config Mouse"), 0, true, false);
        menu_->addItem(kExitItem, QStringLiteral("Exit"), 0, true, false);
    }
    menu_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    menu_->showAt(skinkit::SkinMenu::kBottomRight, screenPoint);
}

bool TrayIcon::event(QEvent* event) {
    if (const skinkit::NotifyEvent* note = skinkit::asNotification(event)) {
        if (menu_ != nullptr && note->id() == menu_->id()) {
            if (note->value() == kConfigMouseItem) emit showRequested();
            if (note->value() == kExitItem) emit exitRequested();
        }
        return true;
    }
    return QWidget::event(event);
}

} // namespace tira::app
