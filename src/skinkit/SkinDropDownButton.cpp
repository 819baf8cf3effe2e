/*
 * Adds submenu items through the menu from ensureMenu(), cast to SkinCascadeMenu because the
 * constructor asks for the Cascade variant.
 */
#include "skinkit/SkinDropDownButton.h"

namespace tira::skinkit {

void SkinDropDownButton::addSubmenuItem(int parentItemId, int id, const QString& text) {
    static_cast<SkinCascadeMenu*>(ensureMenu())->addSubmenuItem(parentItemId, id, text, 0, true);
}

} // namespace tira::skinkit
