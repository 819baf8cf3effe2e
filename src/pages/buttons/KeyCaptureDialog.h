#pragma once
// The key-capture pop-up ("AssignKey"): it shows the name of the last key pressed or
// released while it is open, and OK puts that key on the mouse page's drop-down that
// asked for it (caption = the key's name, chosen id 13, value = the key's code). Cancel
// and Close leave the drop-down alone. Keys reach the pop-up through the program's
// keyboard capture, which it holds from set-up until it ends; they do not reach its
// buttons, so Enter and Escape do not close it. The page vetoes the drop-down's own
// change before it opens the pop-up, so the pop-up only ever sets the drop-down.

#include <QPointer>

#include <cstdint>

#include "desktop/keys/KeyboardCapture.h"
#include "pages/dialogs/PopupDialog.h"

namespace tira::skinkit {
class SkinDropDownButton;
class UiSeams;
} // namespace tira::skinkit

namespace tira::pages {

inline constexpr int kKeyDisplayFontHeight = 14;
// The message when the keys cannot be had (the reason follows on the next line).
inline const QString kSetHookFailed = QStringLiteral(QT_TRANSLATE_NOOP("KeyCaptureDialog", "set hook failed."));

class KeyCaptureDialog final : public PopupDialog {
    Q_OBJECT
public:
    // Takes the keyboard capture at once; when it is refused, says so through `seams`
    // and stays usable (OK then assigns key 0).
    KeyCaptureDialog(QWidget* owner, skinkit::SkinResources& skin, desktop::KeyboardCapture& keyboard,
                     skinkit::UiSeams& seams, skinkit::SkinDropDownButton* target);
    ~KeyCaptureDialog() override;

    // The code of the last key event; 0 before any.
    std::uint16_t capturedKey() const { return captured_; }
    bool capturing() const { return token_ != 0; }

    void done(int result) override;

protected:
    void onOk() override;
    bool acceptsDialogKeys() const override { return false; }
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void keyEvent(const desktop::KeyStroke& stroke);
    void showCapturedKey();
    void nameDisplay();
    void giveBackKeyboard();

    desktop::KeyboardCapture& keyboard_;
    desktop::KeyboardCapture::Token token_ = 0;
    QPointer<skinkit::SkinDropDownButton> target_;
    std::uint16_t captured_ = 0;
};

} // namespace tira::pages
