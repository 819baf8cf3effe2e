#pragma once
// A skinned window's controls placed from its layout table: each control at its
// rectangle, with its faces cut from the window's sheets. The windows of both programs
// build their controls through this, so the table stays the one place that says where
// a control sits and which pictures it shows.

#include <QImage>
#include <QRect>
#include <QString>

#include "layout/WindowLayouts.h"
#include "skinkit/SkinFaceButton.h"

class QWidget;

namespace tira::skinkit {

class SkinButton;
class SkinCheckBox;
class SkinDialog;
class SkinDropDownButton;
class SkinEdit;
class SkinLabel;
class SkinListBox;
class SkinResources;

// The skin's scroll bar pictures (its scroll elements), as every list takes them: the
// whole track, then the thumb, the top and the bottom button, each normal and pressed.
struct ScrollPictures {
    QImage track;
    QImage thumb;
    QImage thumbPressed;
    QImage firstButton;
    QImage firstButtonPressed;
    QImage secondButton;
    QImage secondButtonPressed;
};
ScrollPictures scrollPictures(SkinResources& skin);

class SkinWindow {
public:
    SkinWindow(SkinResources& skin, const layout::WindowLayout& window) : skin_(skin), window_(window) {}

    const layout::WindowLayout& window() const { return window_; }
    SkinResources& skin() const { return skin_; }

    // The row of the control; every id asked for is in the window's table.
    const layout::Control& control(int id) const;
    QRect rect(int id) const;
    // The window's background: its first sheet as a whole.
    QImage background() const;
    // The dialog shows that background, read anew each time it is shown (see
    // SkinDialog::setBackgroundLoader).
    void loadBackgroundWhenShown(SkinDialog& dialog) const;
    // The control's faces for its states; none for a control without a rectangle.
    SkinFaces faces(int id) const;
    // The normal sheet cut at a rectangle (the field behind a label or an editor).
    QImage cutNormal(const QRect& rect) const;

    // Controls at their place with their faces, hidden when the table says so or when they
    // have no place. The caption of the dialog template is the accessible name.
    SkinButton* button(QWidget* parent, int id) const;
    SkinCheckBox* checkBox(QWidget* parent, int id) const;
    SkinDropDownButton* comboButton(QWidget* parent, int id) const;
    // A label whose field is cut from the normal sheet at its rectangle.
    SkinLabel* label(QWidget* parent, int id, int fontHeight) const;
    SkinEdit* edit(QWidget* parent, int id, int fontHeight) const;
    // A list over the field cut from the normal sheet, with the skin's scroll bar.
    SkinListBox* listBox(QWidget* parent, int id) const;

    // Cuts the faces and fields of the parent's controls made from this table anew (the
    // pictures of another language), and names them in it where they still carry the
    // name the table gave them.
    void refaceControls(QWidget& parent) const;

private:
    void place(QWidget* widget, int id) const;

    SkinResources& skin_;
    const layout::WindowLayout& window_;
};

} // namespace tira::skinkit
