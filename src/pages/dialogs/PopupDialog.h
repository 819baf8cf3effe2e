#pragma once
// The pop-up dialog: one skinned confirmation, warning or progress screen of several
// kinds, chosen by a kind number (the number of its background picture). The plain
// kinds end with 1 on OK (button or Enter) and 2 on Cancel, Close or Escape; the
// pages that open the other kinds give them their own OK (surface analysis, key
// capture) by deriving from this.

#include "layout/ControlIds.h"
#include "skinkit/SkinDialog.h"

namespace tira::skinkit {
class SkinButton;
class SkinLabel;
class SkinResources;
} // namespace tira::skinkit

namespace tira::layout {
struct WindowLayout;
}

namespace tira::pages {

enum PopKind : int {
    kPopLeftClickWarn = 145,
    kPopDeleteMacro = 148,
    kPopSurfaceStart = 152,
    kPopSurfaceCountdown = 156,
    kPopSurfaceResult = 162,
    kPopResetWarn = 165,
    kPopAssignKey = 169,
};

// The layout of a kind's window; null for a number that is no kind.
const layout::WindowLayout* popLayout(int kind);

class PopupDialog : public skinkit::SkinDialog {
    Q_OBJECT
public:
    PopupDialog(int kind, QWidget* owner, skinkit::SkinResources& skin);

    int kind() const { return kind_; }
    skinkit::SkinButton* okButton() const { return ok_; }
    skinkit::SkinButton* cancelButton() const { return cancel_; }
    skinkit::SkinButton* closeButton() const { return close_; }
    // The time text (1079) and the image (1080) of the kinds that have them; null otherwise.
    skinkit::SkinLabel* timeText() const { return time_; }
    skinkit::SkinLabel* image() const { return image_; }

protected:
    // OK: the button, or Enter. The plain kinds end with 1.
    virtual void onOk();
    // Cancel and Close: end with 2.
    virtual void onCancel();
    // Whether Enter and Escape act (they do not where keys are what the dialog is for).
    virtual bool acceptsDialogKeys() const { return true; }

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    skinkit::SkinResources& skin() const { return skin_; }

private:
    int kind_;
    skinkit::SkinResources& skin_;
    skinkit::SkinButton* ok_ = nullptr;
    skinkit::SkinButton* cancel_ = nullptr;
    skinkit::SkinButton* close_ = nullptr;
    skinkit::SkinLabel* time_ = nullptr;
    skinkit::SkinLabel* image_ = nullptr;
};

} // namespace tira::pages
