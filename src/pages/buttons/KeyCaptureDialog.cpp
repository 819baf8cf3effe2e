#include "skinkit/SkinLayout.h"
#include "pages/buttons/KeyCaptureDialog.h"

#include <QCoreApplication>
#include <QShowEvent>

#include "keys/KeyNames.h"
#include "profiles/Profile.h"
#include "skinkit/SkinDropDownButton.h"
#include "skinkit/SkinLabel.h"
#include "skinkit/UiSeams.h"

namespace tira::pages {

namespace {
QString keyName(std::uint16_t code) {
    const std::u16string_view name = keys::getKeyName(code);
    return QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size()));
}
} // namespace

KeyCaptureDialog::KeyCaptureDialog(QWidget* owner, skinkit::SkinResources& skin, desktop::KeyboardCapture& keyboard,
                                   skinkit::UiSeams& seams, skinkit::SkinDropDownButton* target)
    : PopupDialog(kPopAssignKey, owner, skin), keyboard_(keyboard), target_(target) {
    if (skinkit::SkinLabel* display = timeText()) {
        display->setFontHeight(kKeyDisplayFontHeight);
        display->setText(QString());
        display->show();
    }
    const desktop::KeyboardCapture::Grant grant =
        keyboard_.acquire("the key capture", desktop::KeyScope::Window, this,
                          [this](const desktop::KeyStroke& stroke) { keyEvent(stroke); });
    token_ = grant.token;
    if (!grant) seams.showMessage(skinkit::translatedConstant("KeyCaptureDialog", kSetHookFailed) + QLatin1Char('\n') + QString::fromStdString(grant.refusal));
}

KeyCaptureDialog::~KeyCaptureDialog() { giveBackKeyboard(); }

void KeyCaptureDialog::keyEvent(const desktop::KeyStroke& stroke) {
    // Press or release alike: the last key event wins.
    captured_ = stroke.virtualKey;
    if (skinkit::SkinLabel* display = timeText()) display->setText(keyName(captured_));
}

void KeyCaptureDialog::onOk() {
    if (target_) {
        target_->setCaption(keyName(captured_), static_cast<int>(profiles::ButtonFunction::SingleKey), captured_);
    }
    done(1);
}

void KeyCaptureDialog::done(int result) {
    // The keys go back to the desktop as soon as the pop-up has ended.
    giveBackKeyboard();
    PopupDialog::done(result);
}

void KeyCaptureDialog::giveBackKeyboard() {
    keyboard_.release(token_);
    token_ = 0;
}

void KeyCaptureDialog::showEvent(QShowEvent* event) {
    PopupDialog::showEvent(event);
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

} // namespace tira::pages
