/*
 * Paints the bar by stretching the empty picture over the whole widget and then drawing, unscaled,
 * the slice of the full picture that matches the position's share of the range. Vertical bars fill
 * from the bottom. Each setter repaints only when its value changes, and setPosition tells
 * assistive technology only when the position moves into another tenth.
 */
#include "skinkit/SkinProgressBar.h"

#include <QPainter>

#include <algorithm>

#include "skinkit/SkinAccessible.h"
#include "skinkit/SkinControl.h"

namespace tira::skinkit {

SkinProgressBar::SkinProgressBar(QWidget* parent, int id, const QString& caption) : QWidget(parent) {
    setControlId(this, id);
    setAccessibleControl(this, QAccessible::ProgressBar, caption);
    // Qt does not clear the background before paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SkinProgressBar::setPictures(const QImage& empty, const QImage& full) {
    empty_ = empty;
    full_ = full;
    update();
}

void SkinProgressBar::setRange(int minimum, int maximum) {
    if (minimum == minimum_ && maximum == maximum_) {
        return;
    }
    minimum_ = minimum;
    maximum_ = maximum;
    update();
}

void SkinProgressBar::setPosition(int position) {
    if (position == position_) {
        return;
    }
    // The tenth is taken before the change, so a move inside one tenth stays silent: on 0..100, 42
    // to 48 stays in tenth 4, while 48 to 51 moves to tenth 5 and is announced.
    const int before = tenth();
    position_ = position;
    update();
    if (tenth() != before) {
        announceValue(this, position_);
    }
}

int SkinProgressBar::tenth() const {
    if (maximum_ == minimum_) {
        return 0;
    }
    // The 64-bit difference keeps extreme bounds from overflowing. The clamp turns any far-off
    // position into -1 or 11: 150 on 0..100 gives 15, clamped to 11.
    const qint64 part = static_cast<qint64>(position_ - minimum_) * 10 / (static_cast<qint64>(maximum_) - minimum_);
    return static_cast<int>(std::clamp<qint64>(part, -1, 11));
}

void SkinProgressBar::setVertical(bool vertical) {
    if (vertical == vertical_) {
        return;
    }
    vertical_ = vertical;
    update();
}

int SkinProgressBar::filledLength(int length) const {
    // An empty range has no fraction: the bar stays empty.
    if (maximum_ == minimum_) {
        return -1;
    }
    // For example, range 0..200, position 50 and a length of 120 give 0.25 × 120 = 30 pixels.
    const float fraction = static_cast<float>(position_ - minimum_) / static_cast<float>(maximum_ - minimum_);
    const float filled = fraction * static_cast<float>(length);
    // A position far outside the range must not overflow the conversion.
    if (!(filled > -1.0f && filled < static_cast<float>(length) + 1.0f)) {
        return -1;
    }
    return static_cast<int>(filled);
}

SkinProgressBar::Fill SkinProgressBar::fill() const {
    const int filled = filledLength(vertical_ ? height() : width());
    const QRect source = vertical_ ? QRect(0, 0, width(), filled) : QRect(0, 0, filled, height());
    // A region outside the full picture draws nothing: a position past the maximum
    // shows the empty bar.
    if (filled <= 0 || full_.isNull() || !full_.rect().contains(source)) {
        return {};
    }
    // A vertical bar takes the full picture's top rows and draws them at the bottom: with height
    // 100 and 30 filled, rows 0..29 go to rows 70..99.
    const QRect target = vertical_ ? QRect(0, height() - filled, width(), filled) : source;
    return {source, target};
}

void SkinProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!empty_.isNull()) {
        painter.drawImage(rect(), empty_);
    }
    const Fill part = fill();
    if (!part.target.isEmpty()) {
        painter.drawImage(part.target, full_, part.source);
    }
}

} // namespace tira::skinkit
