#pragma once
// The configuration program's drop-down (function, profile menu and language buttons):
// a SkinComboButton with a SkinCascadeMenu that can hold submenus.

#include "skinkit/SkinCascadeMenu.h"
#include "skinkit/SkinComboButton.h"

namespace tira::skinkit {

class SkinDropDownButton : public SkinComboButton {
    Q_OBJECT
public:
    explicit SkinDropDownButton(QWidget* parent = nullptr, int id = 0, const QString& caption = {})
        : SkinComboButton(SkinMenu::Variant::Cascade, parent, id, caption) {}
    void addSubmenuItem(int parentItemId, int id, const QString& text);
    SkinCascadeMenu* cascadeMenu() const { return static_cast<SkinCascadeMenu*>(menu()); }
};

} // namespace tira::skinkit
