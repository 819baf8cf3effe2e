#pragma once
// The configuration program's drop-down menu: SkinMenu with submenus that open only
// when they hold items, and the bottom-right show mode.

#include <QString>

#include "skinkit/SkinMenu.h"

namespace tira::skinkit {

class SkinCascadeMenu : public SkinMenu {
    Q_OBJECT
public:
    SkinCascadeMenu(QWidget* owner, int id, int width) : SkinMenu(Variant::Cascade, owner, id, width) {}
    // Adds an item to the submenu of the item with the parent id, marking that item as
    // having one.
    void addSubmenuItem(int parentItemId, int id, const QString& text, int tag, bool enabled);
};

} // namespace tira::skinkit
