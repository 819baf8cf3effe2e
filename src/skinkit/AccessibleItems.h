#pragma once
// What a control that draws its own rows (menu items, list rows, the colour panel's
// swatches, the macro events) tells assistive technology about them. The kit's
// accessibility factory gives such a control one child per row, so a screen reader
// reads and picks them like the rows of a standard list or menu.

#include <QAccessible>
#include <QRect>
#include <QString>

class QWidget;

namespace tira::skinkit {

class AccessibleItems {
public:
    virtual ~AccessibleItems() = default;

    virtual int accessibleItemCount() const = 0;
    // What the row says, as a person would read it aloud.
    virtual QString accessibleItemText(int index) const = 0;
    // Where the row is drawn, in the control's coordinates.
    virtual QRect accessibleItemRect(int index) const = 0;
    // The row the control has chosen or highlighted now.
    virtual bool accessibleItemSelected(int index) const = 0;
    virtual bool accessibleItemEnabled(int) const { return true; }
    // The row opens a submenu (a menu item's arrow).
    virtual bool accessibleItemHasPopup(int) const { return false; }
    // Does what a click on the row does.
    virtual void activateAccessibleItem(int index) = 0;
    // Whether a click on a row does anything (a row that only shows something does not,
    // and offers no action).
    virtual bool accessibleItemsAct() const { return true; }
    // The submenu the row opens, when one is made.
    virtual QWidget* accessibleItemPopup(int) const { return nullptr; }
    // MenuItem, ListItem, ...
    virtual QAccessible::Role accessibleItemRole() const = 0;
};

} // namespace tira::skinkit
