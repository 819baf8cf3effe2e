#pragma once
// The angle-snap drop-down: a SkinComboButton with a SkinFullWidthMenu.

#include "skinkit/SkinComboButton.h"

namespace tira::skinkit {

class SkinFullWidthDropDownButton : public SkinComboButton {
    Q_OBJECT
public:
    explicit SkinFullWidthDropDownButton(QWidget* parent = nullptr, int id = 0, const QString& caption = {})
        : SkinComboButton(SkinMenu::Variant::FullWidth, parent, id, caption) {}
};

} // namespace tira::skinkit
