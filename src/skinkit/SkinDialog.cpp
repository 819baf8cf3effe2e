#include "skinkit/SkinDialog.h"

#include <QHideEvent>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>
#include <utility>

#include "skinkit/KeyboardFocus.h"
#include "skinkit/SkinAccessible.h"

namespace tira::skinkit {

SkinDialog::SkinDialog(QWidget* parent) : QDialog(parent) {}

void SkinDialog::setBackground(const QImage& background) {
    background_ = background;
    windowRect_ = QRect(geometry().topLeft(), background_.size());
    setGeometry(windowRect_);
    // With a picture the whole area is painted; without one the dialog erases as usual.
    setAttribute(Qt::WA_OpaquePaintEvent, !background_.isNull());
    update();
}

void SkinDialog::setBackgroundLoader(QSize size, std::function<QImage()> load) {
    loadBackground_ = std::move(load);
    background_ = isVisible() ? loadBackground_() : QImage();
    windowRect_ = QRect(geometry().topLeft(), size);
    setGeometry(windowRect_);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    update();
}

void SkinDialog::placeOverOwner() {
    QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    if (!isWindow() || owner == nullptr) {
        return;
    }
    QRect frame = frameGeometry();
    frame.moveCenter(owner->frameGeometry().center());
    if (const QScreen* screen = owner->screen()) {
        const QRect area = screen->availableGeometry();
        // The top-left corner wins where the pop-up is larger than the screen.
        frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
        frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    }
    move(frame.topLeft());
}

void SkinDialog::setMessage(const QString& text, bool alert) {
    message_ = text;
    alert_ = alert;
}

void SkinDialog::showEvent(QShowEvent* event) {
    if (loadBackground_ && background_.isNull()) background_ = loadBackground_();
    // Before the window reaches the screen, so it appears where it belongs.
    if (!event->spontaneous()) {
        placeOverOwner();
        // A page shown inside the window brings its controls into the window's order.
        orderTabsByReading(window());
    }
    QDialog::showEvent(event);
    // A pop-up (a window with an owner) is announced as it opens.
    if (isWindow() && parentWidget() != nullptr && !event->spontaneous()) announceWindowOpened(this, alert_);
}

void SkinDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && loadBackground_) {
        // The pictures carry the words: the new language's ones.
        background_ = isVisible() ? loadBackground_() : QImage();
        if (reface_) reface_();
        update();
    }
    QDialog::changeEvent(event);
}

void SkinDialog::hideEvent(QHideEvent* event) {
    if (loadBackground_) background_ = QImage();
    QDialog::hideEvent(event);
}

void SkinDialog::paintEvent(QPaintEvent* event) {
    if (background_.isNull()) {
        QDialog::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), background_);
}

} // namespace tira::skinkit
