#pragma once
// What the self-drawn drop-down menus share (SkinCascadeMenu and its twin SkinFullWidthMenu are the
// two kinds): a frameless pop-up listing MenuItem records, with cascading submenus. A
// left click anywhere outside an open tree closes it (MenuHook, below), and so does
// the application losing activation; every menu that hides is bracketed by 2234
// notifications to its owner.

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

#include "skinkit/AccessibleItems.h"

namespace tira::skinkit {

// One menu entry, owned by its menu.
struct MenuItem {
    int id = 0;
    QRect rect;
    QString text;
    int tag = 0;
    bool enabled = true;
    bool hasSubmenu = false;
    bool checked = false; // a check item that is on: a tick before its text
};

class MenuHook;

class SkinMenu : public QWidget, public AccessibleItems {
    Q_OBJECT
public:
    enum class Variant { Cascade, FullWidth };
    enum ShowMode : int { kTopLeft = 0, kBottomLeft = 2, kBottomRight = 3 };

    static constexpr int kSubmenuWidth = 50;

    // The owner receives the notifications and owns the menu window; parentMenu is
    // set for submenus.
    SkinMenu(Variant variant, QWidget* owner, int id, int width, SkinMenu* parentMenu = nullptr);
    ~SkinMenu() override;

    // Appends an item unless one with the id is already there.
    void addItem(int id, const QString& text, int tag, bool enabled, bool hasSubmenu);
    // This menu's items first, then each submenu in order, depth first.
    MenuItem* findItem(int id);
    // Ticks the item with that id, or not (a check item).
    void setItemChecked(int id, bool checked);
    // Deletes this menu's own items; submenus stay.
    void clearItems();
    // The submenu of the item with that id, created on first use.
    SkinMenu* submenuFor(int itemId);
    // The submenu of the item, or nullptr when none was made.
    SkinMenu* existingSubmenu(int itemId) const;

    // Lays the menu out and shows it with the chosen corner at the screen point.
    void showAt(int mode, QPoint screenPoint);
    // Hides this menu and every menu above it; the top one removes the outside-click
    // watch.
    void closeTree();
    // Hides the open submenus (deepest first) and aims the watch back at this menu.
    void closeSubmenus();

    int id() const { return id_; }
    int hoveredIndex() const { return hoveredIndex_; }
    const std::vector<std::unique_ptr<MenuItem>>& items() const { return items_; }
    SkinMenu* parentMenu() const { return parentMenu_; }
    const QFont& itemFont() const { return font_; }
    // Items in every language (each language by its own name): a font for all of them.
    void setEveryLanguage(bool every);
    // The watch of this tree (kept by its top menu).
    MenuHook* hook();

    // The item under a point in client coordinates, or -1.
    int itemAt(QPoint point) const;
    // Whether the item gets a submenu arrow and opens its submenu.
    bool opensSubmenu(const MenuItem& item) const;
    // Where the item's text is written: 10 pixels in, clear of the submenu arrow, inside
    // the frame. A text wider than this is shown shortened with "...".
    QRect textRect(const MenuItem& item) const;
    // Where the letters of the item's text fall as drawn now.
    QRect textInkRect(const MenuItem& item) const;
    // The part of the item's row that shows in the window (what a person clicks).
    QRect visibleItemRect(const MenuItem& item) const;
    // Whether a person can tell the item where it shows: at least half a line of its row
    // shows, and its text room holds the whole text or its first letters and the "...".
    bool showsReadably(const MenuItem& item) const;

    // The keyboard while the tree is open (the outside-click watch hands keys to the
    // menu it is aimed at): Up and Down move the highlight, Right (or Enter) opens the
    // highlighted item's submenu, Left goes back to the parent menu, Enter or Space
    // chooses the highlighted item as a click does, Escape closes the tree. False for
    // other keys.
    bool handleKey(int key);

    // The items as assistive technology reads and picks them.
    int accessibleItemCount() const override { return static_cast<int>(items_.size()); }
    QString accessibleItemText(int index) const override;
    QRect accessibleItemRect(int index) const override;
    bool accessibleItemSelected(int index) const override { return index == hoveredIndex_; }
    bool accessibleItemEnabled(int index) const override;
    bool accessibleItemHasPopup(int index) const override;
    void activateAccessibleItem(int index) override;
    QWidget* accessibleItemPopup(int index) const override;
    QAccessible::Role accessibleItemRole() const override { return QAccessible::MenuItem; }

    static const QColor kTextColor;
    static const QColor kHighlightColor;
    static const QColor kBackgroundColor;
    static const QColor kBorderColor;

protected:
    // The shown language's font for the letters the face lacks.
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void layOutItems();
    // Hides this menu after its submenus, bracketed for the owner.
    void hideMenu();
    void setHovered(int index);
    // Opens the item's submenu beside it (closing any other) when it has one to open.
    void openSubmenu(const MenuItem& item);
    // The item chosen (by a click or Enter): an enabled one without a submenu tells the
    // owner; the tree closes unless the item heads a submenu.
    void choose(MenuItem item);

    Variant variant_;
    int id_;
    int hoveredIndex_ = -1;
    QFont font_;
    bool everyLanguage_ = false;
    QPointer<QWidget> owner_;
    SkinMenu* parentMenu_;
    std::vector<std::unique_ptr<MenuItem>> items_;
    std::vector<std::pair<int, SkinMenu*>> submenus_;
    std::unique_ptr<MenuHook> hook_;
};

// The outside-click watch of one menu tree, kept by its top menu: an application-wide
// input filter, aimed at the menu opened last. A left click outside every open menu of
// the tree closes it, and so does the application going to the background.
class MenuHook : public QObject {
    Q_OBJECT
public:
    explicit MenuHook(QObject* parent = nullptr);
    void aim(SkinMenu* menu);
    void remove();
    SkinMenu* target() const { return target_; }
    bool installed() const { return installed_; }
    // The application went to the background: the open tree closes.
    void applicationDeactivated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<SkinMenu> target_;
    bool installed_ = false;
};

} // namespace tira::skinkit
