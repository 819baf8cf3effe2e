#pragma once
// The rename dialog: a new name for one of the five profiles. OK (or Enter) hands the
// editor's text to the owner, which stores it as the profile's name and its button's
// caption; Cancel, Close and Escape change nothing.

#include <functional>
#include <string>

#include "layout/ControlIds.h"
#include "skinkit/SkinDialog.h"

namespace tira::skinkit {
class SkinButton;
class SkinEdit;
class SkinResources;
} // namespace tira::skinkit

namespace tira::pages {

class RenameDialog : public skinkit::SkinDialog {
    Q_OBJECT
public:
    // Receives profile number 1-5 and the new name.
    using Rename = std::function<void(int profileNumber, const std::u16string& name)>;

    // Without `rename` OK ends the dialog and changes nothing.
    RenameDialog(int profileNumber, QWidget* owner, skinkit::SkinResources& skin, Rename rename);

    int profileNumber() const { return profileNumber_; }
    skinkit::SkinEdit* editor() const { return editor_; }
    skinkit::SkinButton* okButton() const { return ok_; }
    skinkit::SkinButton* cancelButton() const { return cancel_; }
    skinkit::SkinButton* closeButton() const { return close_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void accept() override;

    int profileNumber_;
    Rename rename_;
    skinkit::SkinEdit* editor_ = nullptr;
    skinkit::SkinButton* ok_ = nullptr;
    skinkit::SkinButton* cancel_ = nullptr;
    skinkit::SkinButton* close_ = nullptr;
};

} // namespace tira::pages
