/*
 * Puts the program's icon in the system tray with three choices: show the window, follow
 * applications and exit. Without skinning, the choices live in a plain QMenu handed to the tray.
 * With skinning, a SkinCascadeMenu is made on the first context click and reports a choice as a
 * notification event caught in event(). following_ holds the state that both menus show, and only
 * setFollowing changes it. The tooltip is rebuilt from the translated base text, the status and
 * the virtual-mouse line whenever one of them or the language changes.
 */
#include "skinkit/SkinLayout.h"
#include "app/TrayIcon.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>

#include "skinkit/SkinCascadeMenu.h"
#include "skinkit/SkinControl.h"

namespace tira::app {

namespace {
constexpr int kMenuWidth = 150;
const char* const kFollowText = QT_TRANSLATE_NOOP("TrayIcon", "Follow applications");
const char* const kConfigMouseText = QT_TRANSLATE_NOOP("TrayIcon", "Config Mouse");
const char* const kExitText = QT_TRANSLATE_NOOP("TrayIcon", "Exit");
} // namespace

TrayIcon::TrayIcon(const QIcon& icon, bool skinnedMenu, QWidget* parent)
    : QWidget(parent), tray_(icon), skinned_(skinnedMenu) {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    tray_.setToolTip(skinkit::translatedConstant("TrayIcon", kTrayTooltip));
    connect(&tray_, &QSystemTrayIcon::activated, this, &TrayIcon::activated);
    configAction_ = contextMenu_.addAction(QCoreApplication::translate("TrayIcon", kConfigMouseText));
    connect(configAction_, &QAction::triggered, this, &TrayIcon::showRequested);
    followAction_ = contextMenu_.addAction(QCoreApplication::translate("TrayIcon", kFollowText));
    followAction_->setCheckable(true);
    followAction_->setChecked(following_);
    // The action ticks itself when chosen; the program's answer (setFollowing) decides.
    connect(followAction_, &QAction::triggered, this, [this] {
        // Qt toggles a checkable action before triggered fires, so the tick is first put back to
        // following_. Example: with following_ false, a click ticks the action, this line clears
        // it and followingRequested(true) goes out. The tick appears only when setFollowing(true)
        // comes back.
        followAction_->setChecked(following_);
        emit followingRequested(!following_);
    });
    exitAction_ = contextMenu_.addAction(QCoreApplication::translate("TrayIcon", kExitText));
    connect(exitAction_, &QAction::triggered, this, &TrayIcon::exitRequested);
    // With skinning the tray gets no context menu, so a Context activation reaches activated() and
    // the skinned menu is shown there.
    if (!skinned_) tray_.setContextMenu(&contextMenu_);
}

TrayIcon::~TrayIcon() { removeIcon(); }

bool TrayIcon::showIcon() {
    // Without a system tray the icon is not shown, and the caller learns this from the false
    // result.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return false;
    tray_.show();
    return true;
}

void TrayIcon::removeIcon() { tray_.hide(); }

void TrayIcon::setVirtualMouse(bool isVirtual) {
    virtualMouse_ = isVirtual;
    showToolTip();
}

void TrayIcon::setStatus(const QString& status) {
    // An unchanged status leaves the tooltip as it is.
    if (status == status_) return;
    status_ = status;
    showToolTip();
}

void TrayIcon::showToolTip() {
    QString text = skinkit::translatedConstant("TrayIcon", kTrayTooltip);
    // Example: status "Profile 2" on the virtual mouse gives three lines: the base text, Profile 2
    // and the virtual TIRA line.
    if (!status_.isEmpty()) text += QLatin1Char('\n') + status_;
    if (virtualMouse_) text += QCoreApplication::translate("TrayIcon", "\nVirtual TIRA (no TIRA mouse connected)");
    tray_.setToolTip(text);
}

void TrayIcon::setFollowing(bool on) {
    following_ = on;
    followAction_->setChecked(on);
    if (menu_ != nullptr) menu_->setItemChecked(kFollowItem, on);
}

void TrayIcon::activated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::DoubleClick:
    case QSystemTrayIcon::Trigger: emit showRequested(); break;
    // Without skinning, Qt opens the plain menu for a context click itself, so nothing is done
    // here.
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
        menu_->addItem(kConfigMouseItem, QCoreApplication::translate("TrayIcon", kConfigMouseText), 0, true, false);
        menu_->addItem(kFollowItem, QCoreApplication::translate("TrayIcon", kFollowText), 0, true, false);
        menu_->addItem(kExitItem, QCoreApplication::translate("TrayIcon", kExitText), 0, true, false);
        menu_->setItemChecked(kFollowItem, following_);
    }
    // The stay-on-top flag is set before every showing, not only when the menu is made.
    menu_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    menu_->showAt(skinkit::SkinMenu::kBottomRight, screenPoint);
}

void TrayIcon::showTexts() {
    configAction_->setText(QCoreApplication::translate("TrayIcon", kConfigMouseText));
    followAction_->setText(QCoreApplication::translate("TrayIcon", kFollowText));
    exitAction_->setText(QCoreApplication::translate("TrayIcon", kExitText));
    // The skinned menu is retranslated only once it exists. A menu made later takes the current
    // translations when it is built.
    if (menu_ != nullptr) {
        for (const auto& [item, text] : {std::pair{kConfigMouseItem, kConfigMouseText}, std::pair{kFollowItem, kFollowText},
                                         std::pair{kExitItem, kExitText}}) {
            if (skinkit::MenuItem* entry = menu_->findItem(item)) entry->text = QCoreApplication::translate("TrayIcon", text);
        }
    }
    showToolTip();
}

bool TrayIcon::event(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) showTexts();
    if (const skinkit::NotifyEvent* note = skinkit::asNotification(event)) {
        if (menu_ != nullptr && note->id() == menu_->id()) {
            if (note->value() == kConfigMouseItem) emit showRequested();
            if (note->value() == kExitItem) emit exitRequested();
            if (note->value() == kFollowItem) emit followingRequested(!following_);
        }
        // Every notification is consumed here, including one whose id is not the menu's.
        return true;
    }
    return QWidget::event(event);
}

} // namespace tira::app
