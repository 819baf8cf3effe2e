#pragma once
// The program's place in the desktop's tray: the icon with its tooltip (which also
// names the mouse's profile and why), a double-click or activation that shows the
// window, and the menu with "Config Mouse", the check item "Follow applications" and
// "Exit".
// Where a window can be placed at the pointer (X11) the menu is the skinned one with
// its bottom-right corner at the pointer; elsewhere (Wayland) it is the tray's own
// context menu with the same items. Without a tray the program stays reachable by a
// second start (which shows the window) and by `tira --quit`.

#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

#include <memory>

namespace tira::skinkit {
class SkinCascadeMenu;
}

namespace tira::app {

inline const QString kTrayTooltip = QStringLiteral(QT_TRANSLATE_NOOP("TrayIcon", "TIRA Optical Gaming Mouse"));
inline constexpr int kConfigMouseItem = 100;
inline constexpr int kExitItem = 101;
inline constexpr int kFollowItem = 102;

class TrayIcon : public QWidget {
    Q_OBJECT
public:
    // `skinnedMenu`: the menu is the skinned one at the pointer (false on Wayland).
    TrayIcon(const QIcon& icon, bool skinnedMenu, QWidget* parent = nullptr);
    ~TrayIcon() override;

    // Shows the icon; false when the desktop has no tray.
    bool showIcon();
    void removeIcon();
    bool visibleInTray() const { return tray_.isVisible(); }
    void setVirtualMouse(bool isVirtual);
    // A line under the product's name: the mouse's profile and why ("Profile3 - for
    // Steam game 570"); none when empty.
    void setStatus(const QString& status);
    QString toolTip() const { return tray_.toolTip(); }
    // Ticks "Follow applications" or not; the program says, the menu only asks.
    void setFollowing(bool on);
    bool following() const { return following_; }

    // Opens the skinned menu with its bottom-right corner at the screen point; the same
    // menu is used again at the next call.
    void popUpMenuAt(QPoint screenPoint);
    skinkit::SkinCascadeMenu* skinnedMenu() const { return menu_; }
    QMenu* contextMenu() { return &contextMenu_; }
    QSystemTrayIcon& tray() { return tray_; }

signals:
    void showRequested();
    void exitRequested();
    // "Follow applications" chosen: the user wants following `on`.
    void followingRequested(bool on);

protected:
    // The skinned menu reports the item chosen here.
    bool event(QEvent* event) override;

private:
    void activated(QSystemTrayIcon::ActivationReason reason);
    void showToolTip();
    // The menus' items and the tooltip in the shown language.
    void showTexts();

    QSystemTrayIcon tray_;
    QMenu contextMenu_;
    QAction* configAction_ = nullptr;
    QAction* followAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    bool following_ = true;
    bool virtualMouse_ = false;
    QString status_;
    bool skinned_;
    skinkit::SkinCascadeMenu* menu_ = nullptr;
};

} // namespace tira::app
