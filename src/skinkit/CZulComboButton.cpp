/*
 * Passes submenu items on to the button's menu, treated as a CZulMenu.
 */
#include "skinkit/CZulComboButton.h"

namespace tira {

void CZulComboButton::addSubmenuItem(int parentItemId, int id, const QString& text) {
    static_cast<CZulMenu*>(ensureMenu())->addSubmenuItem(parentItemId, id, text, 0, true);
}

} // namespace tira
