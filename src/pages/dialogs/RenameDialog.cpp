/*
 * A modal frameless dialog for renaming one profile. It uses the layout named ReName, sets a
 * message naming the profile number, and builds the skin background, the buttons and a name
 * editor, which takes the focus. OK or Enter passes the editor's text as UTF-16 to the rename
 * callback and ends with 1. Cancel, Close and Escape end with 2 without calling it.
 */
#include "pages/dialogs/RenameDialog.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "desktop/WindowDrag.h"
#include "layout/WindowLayouts.h"
#include "skinkit/SkinButton.h"
#include "skinkit/SkinEdit.h"
#include "skinkit/SkinLayout.h"
#include "skinkit/SkinWindow.h"

namespace tira::pages {

using layout::idOf;
using layout::RenameControl;

namespace {
// Falls back to the first layout in the table when none is named ReName, so a reference is always
// returned.
const layout::WindowLayout& renameLayout() {
    for (const layout::WindowLayout& window : layout::kWindows) {
        if (window.name == "ReName") return window;
    }
    return layout::kWindows.front();
}
} // namespace

RenameDialog::RenameDialog(int profileNumber, QWidget* owner, skinkit::SkinResources& skin, Rename rename)
    : skinkit::SkinDialog(owner), profileNumber_(profileNumber), rename_(std::move(rename)) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    const layout::WindowLayout& window = renameLayout();
    setWindowTitle(skinkit::translatedText(window.title));
    setMessage(tr("Type the new name of profile %1.").arg(profileNumber), false);
    const skinkit::SkinWindow sheets(skin, window);
    setBackground(sheets.background());
    ok_ = sheets.button(this, idOf(RenameControl::Ok));
    cancel_ = sheets.button(this, idOf(RenameControl::Cancel));
    close_ = sheets.button(this, idOf(RenameControl::Close));
    editor_ = sheets.edit(this, idOf(RenameControl::Name), 13);
    connect(ok_, &skinkit::SkinButton::clicked, this, [this] { accept(); });
    connect(cancel_, &skinkit::SkinButton::clicked, this, [this] { done(2); });
    connect(close_, &skinkit::SkinButton::clicked, this, [this] { done(2); });
    editor_->setFocus();
}

void RenameDialog::accept() {
    // An empty callback is skipped, but the dialog still ends with 1.
    if (rename_) rename_(profileNumber_, editor_->text().toStdU16String());
    done(1);
}

void RenameDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    // When Return or Enter reaches the dialog, it takes the same path as the OK button.
    case Qt::Key_Enter: accept(); return;
    case Qt::Key_Escape: done(2); return;
    default: skinkit::SkinDialog::keyPressEvent(event);
    }
}

void RenameDialog::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && desktop::startWindowDrag(this)) return;
    skinkit::SkinDialog::mousePressEvent(event);
}

} // namespace tira::pages
