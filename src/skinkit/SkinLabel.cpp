#include "skinkit/SkinLabel.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "skinkit/SkinControl.h"
#include "skinkit/SkinLayout.h"
#include "skinkit/SkinResources.h"

namespace tira::skinkit {

SkinLabel::SkinLabel(QWidget* parent, int id, const QString& caption)
    : QWidget(parent), font_(skinFont(QStringLiteral("Arial"), 15)) {
    setControlId(this, id);
    setAccessibleControl(this, QAccessible::StaticText, caption);
}

void SkinLabel::setBackground(const QImage& background) { background_ = background; }

void SkinLabel::addPicture(const QImage& picture) { pictures_.push_back(picture); }

void SkinLabel::setFontHeight(int pixelHeight) { font_ = skinFont(toQString(layout::kSkinFontFace), pixelHeight); }

void SkinLabel::setText(const QString& text) {
    if (!texts_.isEmpty() && texts_.first() == text && textIndex_ == 0) {
        return;
    }
    if (texts_.isEmpty()) {
        texts_.append(text);
    } else {
        texts_[0] = text;
    }
    textIndex_ = 0;
    setAccessibleDescription(text);
    update();
}

QString SkinLabel::text() const {
    return textIndex_ >= 0 && textIndex_ < texts_.size() ? texts_.at(textIndex_) : QString();
}

void SkinLabel::setPictureIndex(int index) {
    if (index == pictureIndex_) {
        return;
    }
    pictureIndex_ = index;
    update();
}

void SkinLabel::setTextIndex(int index) {
    if (index == textIndex_) {
        return;
    }
    textIndex_ = index;
    update();
}

void SkinLabel::setTextColor(QRgb argb) {
    if (argb == textColor_) {
        return;
    }
    textColor_ = argb;
    update();
}

void SkinLabel::setFillColor(QRgb argb) {
    if (argb == fillColor_) {
        return;
    }
    fillColor_ = argb;
    update();
}

void SkinLabel::setCentred(bool centred) {
    if (centred == centred_) {
        return;
    }
    centred_ = centred;
    update();
}

void SkinLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), QColor::fromRgba(fillColor_));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!background_.isNull()) {
        painter.drawImage(rect(), background_);
    }
    if (pictureIndex_ >= 0 && static_cast<std::size_t>(pictureIndex_) < pictures_.size()) {
        painter.drawImage(rect(), pictures_[static_cast<std::size_t>(pictureIndex_)]);
    }
    const QString shown = text();
    if (textIndex_ < 0 || textIndex_ >= texts_.size()) {
        return;
    }
    const QFont font = drawingFont();
    const QFontMetrics metrics(font);
    const int textWidth = metrics.horizontalAdvance(shown);
    const int top = (height() - metrics.height()) / 2;
    const int left = centred_ ? (width() - textWidth) / 2 : 0;
    painter.setFont(font);
    painter.setPen(QColor(qRed(textColor_), qGreen(textColor_), qBlue(textColor_)));
    painter.drawText(QRect(left, top, textWidth, metrics.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     shown);
}

void SkinLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        notifyParent(this, kNotifyStaticDoubleClick);
    }
    QWidget::mouseDoubleClickEvent(event);
}

} // namespace tira::skinkit
