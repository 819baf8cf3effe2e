#include "skinkit/SkinDialog.h"

#include <QPainter>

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
