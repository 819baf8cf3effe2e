/*
 * A skinned check box: the pressed face doubles as the checked face, a completed click toggles it,
 * and each toggle is announced as a checked-state change.
 */
#include "skinkit/SkinCheckBox.h"

#include <QPainter>

#include "skinkit/KeyboardFocus.h"
#include "skinkit/SkinAccessible.h"
#include "skinkit/SkinControl.h"

namespace tira::skinkit {

SkinCheckBox::SkinCheckBox(QWidget* parent, int id, const QString& caption) : SkinFaceButton(parent) {
    setControlId(this, id);
    setAccessibleControl(this, QAccessible::CheckBox, caption);
}

void SkinCheckBox::setChecked(bool checked) {
    // Setting the same value neither repaints nor announces.
    if (checked == checked_) {
        return;
    }
    checked_ = checked;
    update();
    QAccessible::State changed;
    changed.checked = true;
    announceState(this, changed);
}

void SkinCheckBox::released(bool wasPressed) {
    // Toggles only when the base class reports that the release ended a press.
    if (wasPressed) {
        setChecked(!checked_);
    }
}

void SkinCheckBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintFace(painter, checked_);
    paintFocusRing(painter, this);
}

} // namespace tira::skinkit
