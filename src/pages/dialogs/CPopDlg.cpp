/*
 * A modal frameless pop-up whose kind number picks its window layout. The constructor builds the
 * background and the OK, Cancel and Close buttons from that layout's skin sheets, and makes the
 * hidden time and image labels only when the layout has those controls. OK and Enter end the
 * dialog with 1; Cancel, Close and Escape end it with 2; a left press drags the window.
 */
#include "pages/dialogs/CPopDlg.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "desktop/WindowDrag.h"
#include "layout/WindowLayouts.h"
#include "skinkit/CZulButton.h"
#include "skinkit/CZulStatic.h"
#include "skinkit/SkinLayout.h"
#include "skinkit/SkinWindow.h"

namespace tira::pages {

// Linear search of the layout table: the first layout whose background element equals the kind
// wins, and a number that no layout uses gives null.
const layout::WindowLayout* PopLayout(int kind) {
    // A kind is the element number of its background picture.
    for (const layout::WindowLayout& window : layout::kWindows) {
        if (window.backgroundElement == kind) return &window;
    }
    return nullptr;
}

CPopDlg::CPopDlg(int kind, QWidget* owner, SkinResources& skin) : CZulImageDialog(owner), kind_(kind), skin_(skin) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    const layout::WindowLayout* window = PopLayout(kind);
    // Without a layout the dialog stays bare, with no title, background or buttons.
    if (window == nullptr) return;
    setWindowTitle(toQString(window->title));
    const SkinWindow sheets(skin, *window);
    setBackground(sheets.background());
    ok_ = sheets.button(this, kPopOkId);
    cancel_ = sheets.button(this, kPopCancelId);
    close_ = sheets.button(this, kPopCloseId);
    connect(ok_, &CZulButton::clicked, this, [this] { onOk(); });
    connect(cancel_, &CZulButton::clicked, this, [this] { onCancel(); });
    connect(close_, &CZulButton::clicked, this, [this] { onCancel(); });
    if (findControl(window->controls, kPopTimeId) != nullptr) {
        time_ = sheets.label(this, kPopTimeId, 13);
        time_->hide();
    }
    if (findControl(window->controls, kPopImageId) != nullptr) {
        image_ = sheets.label(this, kPopImageId, 13);
        image_->hide();
    }
}

void CPopDlg::onOk() { done(1); }

void CPopDlg::onCancel() { done(2); }

void CPopDlg::keyPressEvent(QKeyEvent* event) {
    // When dialog keys are declined, every key is accepted here and dropped, so none reaches the
    // base class.
    if (!acceptsDialogKeys()) {
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: onOk(); return;
    case Qt::Key_Escape: done(2); return;
    default: CZulImageDialog::keyPressEvent(event);
    }
}

void CPopDlg::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && desktop::StartWindowDrag(this)) return;
    CZulImageDialog::mousePressEvent(event);
}

} // namespace tira::pages
