#pragma once
// The twin of CZulMenu the angle-snap drop-down uses: items as wide as the menu, and
// a submenu opens wherever an item is marked as having one.

#include "skinkit/SkinMenu.h"

namespace tira {

class CQelMenu : public SkinMenu {
    Q_OBJECT
public:
    CQelMenu(QWidget* owner, int id, int width) : SkinMenu(Variant::Qel, owner, id, width) {}
};

} // namespace tira
