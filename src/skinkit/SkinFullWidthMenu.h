#pragma once
// The twin of SkinCascadeMenu the angle-snap drop-down uses: items as wide as the menu, and
// a submenu opens wherever an item is marked as having one.

#include "skinkit/SkinMenu.h"

namespace tira::skinkit {

class SkinFullWidthMenu : public SkinMenu {
    Q_OBJECT
public:
    SkinFullWidthMenu(QWidget* owner, int id, int width) : SkinMenu(Variant::FullWidth, owner, id, width) {}
};

} // namespace tira::skinkit
