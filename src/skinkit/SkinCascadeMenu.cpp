/*
 * Lets a cascade menu item carry a submenu by marking it and filling the submenu made for its id.
 */
#include "skinkit/SkinCascadeMenu.h"

namespace tira::skinkit {

void SkinCascadeMenu::addSubmenuItem(int parentItemId, int id, const QString& text, int tag, bool enabled) {
    MenuItem* parentItem = findItem(parentItemId);
    // An unknown parent id adds nothing.
    if (parentItem == nullptr) {
        return;
    }
    parentItem->hasSubmenu = true;
    submenuFor(parentItemId)->addItem(id, text, tag, enabled, false);
}

} // namespace tira::skinkit
