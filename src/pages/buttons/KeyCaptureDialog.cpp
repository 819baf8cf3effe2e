#include "skinkit/SkinLayout.h"
#include "pages/buttons/KeyCaptureDialog.h"

#include <QCoreApplication>
#include <QShowEvent>

#include "pages/PageContract.h"
#include "pages/ShownKeyName.h"
#include "profiles/Profile.h"
#include "skinkit/SkinDropDownButton.h"
#include "skinkit/SkinLabel.h"
#include "skinkit/UiSeams.h"

namespace tira::pages {

KeyCaptureDialog::KeyCaptureDialog(QWidget* owner, skinkit::SkinResources& skin, desktop::KeyboardCapture& keyboard,
                                   skinkit::UiSeams& seams, skinkit::SkinDropDownButton* target)
    : PopupDialog(kPopAssignKey, owner, skin), keyboard_(keyboard), target_(target) {
    if (skinkit::SkinLabel* display = timeText()) {
        display->setFontHeight(kKeyDisplayFontHeight);
        display->setText(QString());
        display->show();
    }
    nameDisplay();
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
    showCapturedKey();
}

void KeyCaptureDialog::showCapturedKey() {
    if (skinkit::SkinLabel* display = timeText()) display->setText(shownKeyName(captured_));
}

// The template calls the key's field "Time"; before the first key a screen reader
// hears what the field is for, then the key's name.
void KeyCaptureDialog::nameDisplay() {
    if (skinkit::SkinLabel* display = timeText()) {
        nameControl(display, QCoreApplication::translate("KeyCaptureDialog", "Key to assign"));
        showCapturedKey();
    }
}

void KeyCaptureDialog::changeEvent(QEvent* event) {
    // The window gives its controls the template's captions anew; the names and the
    // key's name in the new language come after.
    PopupDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) nameDisplay();
}

void KeyCaptureDialog::onOk() {
    if (target_) {
        target_->setCaption(shownKeyName(captured_), static_cast<int>(profiles::ButtonFunction::SingleKey), captured_);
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
