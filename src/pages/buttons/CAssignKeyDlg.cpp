/*
 * The key-capture pop-up: construction clears and shows the key display, then takes the
 * window-scoped keyboard capture with a callback into keyEvent. Each stroke replaces the captured
 * code and its shown name, and OK writes that code to the target drop-down as a single-key
 * function. Both done and the destructor hand the capture back.
 */
#include "pages/buttons/CAssignKeyDlg.h"

#include <QShowEvent>

#include "keys/KeyNames.h"
#include "profiles/Profile.h"
#include "skinkit/CZulComboButton.h"
#include "skinkit/CZulStatic.h"
#include "skinkit/UiSeams.h"

namespace tira::pages {

namespace {
// The name comes as a UTF-16 view and is copied by its explicit length, so no terminating null is
// needed.
QString keyName(std::uint16_t code) {
    const std::u16string_view name = GetKeyName(code);
    return QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size()));
}
} // namespace

CAssignKeyDlg::CAssignKeyDlg(QWidget* owner, SkinResources& skin, desktop::KeyboardCapture& keyboard, UiSeams& seams,
                             CZulComboButton* target)
    : CPopDlg(kPopAssignKey, owner, skin), keyboard_(keyboard), target_(target) {
    if (CZulStatic* display = timeText()) {
        display->setFontHeight(kKeyDisplayFontHeight);
        display->setText(QString());
        display->show();
    }
    const desktop::KeyboardCapture::Grant grant =
        keyboard_.acquire("the key capture", desktop::KeyScope::Window, this,
                          [this](const desktop::KeyStroke& stroke) { keyEvent(stroke); });
    // The token is kept before the refusal check, so giveBackKeyboard releases whatever the grant
    // carried.
    token_ = grant.token;
    if (!grant) seams.showMessage(kSetHookFailed + QLatin1Char('\n') + QString::fromStdString(grant.refusal));
}

// This covers a pop-up destroyed without done; after done the token is already 0.
CAssignKeyDlg::~CAssignKeyDlg() { giveBackKeyboard(); }

void CAssignKeyDlg::keyEvent(const desktop::KeyStroke& stroke) {
    // Press or release alike: the last key event wins.
    captured_ = stroke.virtualKey;
    if (CZulStatic* display = timeText()) display->setText(keyName(captured_));
}

void CAssignKeyDlg::onOk() {
    // With no target the key is dropped. Without any stroke the caption is the name of code 0.
    if (target_) {
        target_->setCaption(keyName(captured_), static_cast<int>(ButtonFunction::SingleKey), captured_);
    }
    done(1);
}

void CAssignKeyDlg::done(int result) {
    // The keys go back to the desktop as soon as the pop-up has ended.
    giveBackKeyboard();
    CPopDlg::done(result);
}

void CAssignKeyDlg::giveBackKeyboard() {
    keyboard_.release(token_);
    token_ = 0;
}

// Activation and focus come after the base show so the pop-up is the active window as soon as it
// appears.
void CAssignKeyDlg::showEvent(QShowEvent* event) {
    CPopDlg::showEvent(event);
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

} // namespace tira::pages
