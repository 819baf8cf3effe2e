/*
 * Builds the skinned modal pop-up for one kind number. The layout whose background element equals
 * the kind supplies the title, the background and the OK, Cancel and Close buttons, plus the time
 * and image labels, which start hidden. Each kind also gets a translated message and an alert flag
 * through setMessage. OK and Enter call onOk, which ends with 1 unless a derived class overrides
 * it, and a left press starts a window drag.
 */
#include "pages/dialogs/PopupDialog.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "desktop/WindowDrag.h"
#include "layout/WindowLayouts.h"
#include "skinkit/SkinButton.h"
#include "skinkit/SkinLabel.h"
#include "skinkit/SkinLayout.h"
#include "skinkit/SkinWindow.h"

namespace tira::pages {

using layout::idOf;
using layout::PopupControl;

// Returns the first layout in table order whose background element matches, or null when none
// does.
const layout::WindowLayout* popLayout(int kind) {
    // A kind is the element number of its background picture.
    for (const layout::WindowLayout& window : layout::kWindows) {
        if (window.backgroundElement == kind) return &window;
    }
    return nullptr;
}

namespace {

// What the kind's picture says, for assistive technology, and whether it warns or asks
// (an alert) rather than informs.
struct PopMessage {
    QString text;
    bool alert = false;
};

// A kind that is not listed gets an empty text and no alert.
PopMessage popMessage(int kind) {
    switch (kind) {
    case kPopLeftClickWarn: return {PopupDialog::tr("At least one button must keep the Left Click function."), true};
    case kPopDeleteMacro:
        return {PopupDialog::tr("Delete the selected macro? Buttons that use it go back to their default."), true};
    case kPopSurfaceStart:
        return {PopupDialog::tr(
            "Place the mouse on your mouse pad and move it slowly in circles, then start the analysis.")};
    case kPopSurfaceCountdown: return {PopupDialog::tr("Analysing the surface...")};
    case kPopSurfaceResult:
        return {PopupDialog::tr("Analysis complete. The result is shown on the Sensor Performance page.")};
    case kPopResetWarn:
        return {PopupDialog::tr("All five profiles go back to their defaults and are written to the mouse."), true};
    case kPopAssignKey: return {PopupDialog::tr("Press the key you want this button to send.")};
    default: return {};
    }
}

} // namespace

PopupDialog::PopupDialog(int kind, QWidget* owner, skinkit::SkinResources& skin)
    : skinkit::SkinDialog(owner), kind_(kind), skin_(skin) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    const layout::WindowLayout* window = popLayout(kind);
    // An unknown kind leaves a blank dialog: no title, message, background or buttons.
    if (window == nullptr) return;
    setWindowTitle(skinkit::translatedText(window->title));
    const PopMessage message = popMessage(kind);
    setMessage(message.text, message.alert);
    const skinkit::SkinWindow sheets(skin, *window);
    setBackground(sheets.background());
    ok_ = sheets.button(this, idOf(PopupControl::Ok));
    cancel_ = sheets.button(this, idOf(PopupControl::Cancel));
    close_ = sheets.button(this, idOf(PopupControl::Close));
    connect(ok_, &skinkit::SkinButton::clicked, this, [this] { onOk(); });
    connect(cancel_, &skinkit::SkinButton::clicked, this, [this] { onCancel(); });
    connect(close_, &skinkit::SkinButton::clicked, this, [this] { onCancel(); });
    // The keyboard starts on the answer Enter gives (a focused button takes Enter).
    for (skinkit::SkinButton* button : {ok_, cancel_, close_}) {
        // The order of the list sets precedence: if OK is null or hidden, Cancel is tried, then
        // Close.
        if (button != nullptr && !button->isHidden()) {
            button->setFocus();
            break;
        }
    }
    if (skinkit::findControl(window->controls, idOf(PopupControl::Time)) != nullptr) {
        time_ = sheets.label(this, idOf(PopupControl::Time), 13);
        // Made only when the layout has the control, and hidden at once; 13 is the font height
        // passed to the sheet.
        time_->hide();
    }
    if (skinkit::findControl(window->controls, idOf(PopupControl::Image)) != nullptr) {
        image_ = sheets.label(this, idOf(PopupControl::Image), 13);
        image_->hide();
    }
}

void PopupDialog::onOk() { done(1); }

void PopupDialog::onCancel() { done(2); }

void PopupDialog::keyPressEvent(QKeyEvent* event) {
    // A dialog that declines dialog keys accepts and drops every key here, so no key reaches the
    // base class.
    if (!acceptsDialogKeys()) {
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: onOk(); return;
    // Escape calls done(2) directly rather than onCancel, so an overridden onCancel does not run
    // for it.
    case Qt::Key_Escape: done(2); return;
    default: skinkit::SkinDialog::keyPressEvent(event);
    }
}

void PopupDialog::mousePressEvent(QMouseEvent* event) {
    // A left press that starts a drag is consumed here; any other press goes to the base class.
    if (event->button() == Qt::LeftButton && desktop::startWindowDrag(this)) return;
    skinkit::SkinDialog::mousePressEvent(event);
}

} // namespace tira::pages
