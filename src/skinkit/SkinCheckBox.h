#pragma once
// The skinned on/off box: its label is part of its faces; the pressed face doubles as
// the checked face. It toggles before its owner hears the click.

#include <QString>

#include "skinkit/SkinFaceButton.h"

namespace tira::skinkit {

class SkinCheckBox : public SkinFaceButton {
    Q_OBJECT
public:
    explicit SkinCheckBox(QWidget* parent = nullptr, int id = 0, const QString& caption = {});

    // Normal, hover, pressed (also the checked face) and disabled faces; any may be null.
    using SkinFaceButton::setFaces;

    void setChecked(bool checked);
    bool checked() const { return checked_; }

protected:
    void released(bool wasPressed) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool checked_ = false;
};

} // namespace tira::skinkit
