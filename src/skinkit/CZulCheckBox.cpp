/*
 * A skinned check box that paints its face from the checked flag. A completed press turns the flag
 * over.
 */
#include "skinkit/CZulCheckBox.h"

#include <QPainter>

#include "skinkit/SkinControl.h"

namespace tira {

CZulCheckBox::CZulCheckBox(QWidget* parent, int id, const QString& caption) : SkinFaceButton(parent) {
    setControlId(this, id);
    setAccessibleControl(this, QAccessible::CheckBox, caption);
}

void CZulCheckBox::setChecked(bool checked) {
    if (checked == checked_) {
        return;
    }
    checked_ = checked;
    update();
}

// A release with wasPressed false leaves checked_ as it was.
void CZulCheckBox::released(bool wasPressed) {
    if (wasPressed) {
        checked_ = !checked_;
    }
}

void CZulCheckBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintFace(painter, checked_);
}

} // namespace tira
