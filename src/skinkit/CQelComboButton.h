#pragma once
// The angle-snap drop-down: a SkinComboButton with a CQelMenu.

#include "skinkit/SkinComboButton.h"

namespace tira {

class CQelComboButton : public SkinComboButton {
    Q_OBJECT
public:
    explicit CQelComboButton(QWidget* parent = nullptr, int id = 0, const QString& caption = {})
        : SkinComboButton(SkinMenu::Variant::Qel, parent, id, caption) {}
};

} // namespace tira
