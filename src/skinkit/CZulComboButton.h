#pragma once
// The configuration program's drop-down (function, profile menu and language buttons):
// a SkinComboButton with a CZulMenu that can hold submenus.

#include "skinkit/CZulMenu.h"
#include "skinkit/SkinComboButton.h"

namespace tira {

class CZulComboButton : public SkinComboButton {
    Q_OBJECT
public:
    explicit CZulComboButton(QWidget* parent = nullptr, int id = 0, const QString& caption = {})
        : SkinComboButton(SkinMenu::Variant::Zul, parent, id, caption) {}
    void addSubmenuItem(int parentItemId, int id, const QString& text);
    CZulMenu* zulMenu() const { return static_cast<CZulMenu*>(menu()); }
};

} // namespace tira
