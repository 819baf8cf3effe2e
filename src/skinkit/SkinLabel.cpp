/*
 * A label that paints a fill colour, an optional background, one picture chosen by pictureIndex_
 * and one text chosen by textIndex_. A single line is shortened with "..." to fit, placed by
 * lineBox and limited by lineRoom; a word-wrapped text is drawn in the whole rectangle. Each
 * change of text, index, font, width or wrapping runs showTextState, which tells setShownText
 * whether the text was shortened and refreshes the accessible name. A left double-click notifies
 * the parent window.
 */
#include "skinkit/SkinLabel.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "skinkit/SkinControl.h"
#include "skinkit/SkinLayout.h"
#include "skinkit/SkinResources.h"
#include "skinkit/SkinText.h"

namespace tira::skinkit {

SkinLabel::SkinLabel(QWidget* parent, int id, const QString& caption)
    : QWidget(parent), font_(skinFont(QStringLiteral("Arial"), 15)) {
    setControlId(this, id);
    setAccessibleControl(this, QAccessible::StaticText, caption);
}

void SkinLabel::setBackground(const QImage& background) { background_ = background; }

void SkinLabel::addPicture(const QImage& picture) { pictures_.push_back(picture); }

void SkinLabel::setFontHeight(int pixelHeight) {
    font_ = skinFont(toQString(layout::kSkinFontFace), pixelHeight);
    showTextState();
    update();
}

namespace {
// Shared by painting, ink measuring and the shortening test, so the three agree on where wrapped
// text goes.
constexpr int kWrapFlags = Qt::AlignVCenter | Qt::TextWordWrap;
}

// Whether the text is shortened is judged the way paintEvent draws it: by the wrapped height
// against the label's height, or by the single line against lineRoom.
void SkinLabel::showTextState() {
    const QString shown = text();
    const QFontMetrics metrics(drawingFont());
    const bool shortened = wordWrap_ ? metrics.boundingRect(rect(), kWrapFlags, shown).height() > height()
                                     : needsShortening(metrics, shown, lineRoom(metrics));
    setShownText(this, shown, shortened);
    // Example: form "Installed firmware %1" with text "2.1" gives the name "Installed firmware
    // 2.1"; an empty form or text leaves the name unchanged.
    if (!spokenForm_.isEmpty() && !shown.isEmpty()) setAccessibleName(spokenForm_.arg(shown));
}

void SkinLabel::setSpokenForm(const QString& form) {
    spokenForm_ = form;
    showTextState();
}

void SkinLabel::setWordWrap(bool wrap) {
    if (wrap == wordWrap_) {
        return;
    }
    wordWrap_ = wrap;
    showTextState();
    update();
}

QRect SkinLabel::textInkRect() const {
    // An index out of the list or an empty text has no ink, so the rectangle is empty.
    if (textIndex_ < 0 || textIndex_ >= texts_.size() || text().isEmpty()) {
        return {};
    }
    const QFontMetrics metrics(drawingFont());
    if (wordWrap_) {
        const int align = centred_ ? Qt::AlignHCenter : Qt::AlignLeft;
        return metrics.boundingRect(rect(), kWrapFlags | align, text());
    }
    const QRect line = lineBox(metrics);
    // The tight box is relative to the baseline, so adding the ascent to the line box's top puts
    // it in label coordinates.
    return metrics.tightBoundingRect(fittedText(metrics, text(), lineRoom(metrics)))
        .translated(line.left(), line.top() + metrics.ascent());
}

// A first letter reaching left of its origin takes room away from the line.
int SkinLabel::lineRoom(const QFontMetrics& metrics) const { return width() - leftOverhang(metrics, text()); }

QRect SkinLabel::lineBox(const QFontMetrics& metrics) const {
    // Centred vertically always, horizontally when asked; halves round down. A first
    // letter that reaches left of its origin keeps inside the label.
    const int textWidth = metrics.horizontalAdvance(fittedText(metrics, text(), lineRoom(metrics)));
    // Example: height 20 with a font 17 high gives top 1; width 100 with text 61 wide gives left
    // 19 when centred.
    const int top = (height() - metrics.height()) / 2;
    const int overhang = leftOverhang(metrics, text());
    const int left = centred_ ? std::max(overhang, (width() - textWidth) / 2) : overhang;
    return {left, top, textWidth, metrics.height()};
}

void SkinLabel::resizeEvent(QResizeEvent*) { showTextState(); }

void SkinLabel::setText(const QString& text) {
    // Writing the same text while it is already shown does nothing, not even a repaint.
    if (!texts_.isEmpty() && texts_.first() == text && textIndex_ == 0) {
        return;
    }
    if (texts_.isEmpty()) {
        texts_.append(text);
    } else {
        texts_[0] = text;
    }
    textIndex_ = 0;
    showTextState();
    update();
}

QString SkinLabel::text() const {
    // Any text index, even a negative one or one past the list, is allowed; such an index shows no
    // text.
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
    showTextState();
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
    // Source mode makes the fill replace what is under the label, so a transparent fill colour
    // clears it; later layers blend normally.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), QColor::fromRgba(fillColor_));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!background_.isNull()) {
        painter.drawImage(rect(), background_);
    }
    if (pictureIndex_ >= 0 && static_cast<std::size_t>(pictureIndex_) < pictures_.size()) {
        painter.drawImage(rect(), pictures_[static_cast<std::size_t>(pictureIndex_)]);
    }
    // An index outside the list draws no text, leaving the fill and pictures.
    if (textIndex_ < 0 || textIndex_ >= texts_.size()) {
        return;
    }
    const QFont font = drawingFont();
    const QFontMetrics metrics(font);
    painter.setFont(font);
    // The alpha of the text colour is dropped; the text is always drawn opaque.
    painter.setPen(QColor(qRed(textColor_), qGreen(textColor_), qBlue(textColor_)));
    if (wordWrap_) {
        painter.drawText(rect(), kWrapFlags | (centred_ ? Qt::AlignHCenter : Qt::AlignLeft), text());
        return;
    }
    // What does not fit is shortened with "...", the full text being the tooltip.
    painter.drawText(lineBox(metrics), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     fittedText(metrics, text(), lineRoom(metrics)));
}

void SkinLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // The event is still passed on to QWidget after the parent is notified.
        notifyParent(this, kNotifyStaticDoubleClick);
    }
    QWidget::mouseDoubleClickEvent(event);
}

void SkinLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The font is only updated here; the shortened state is refreshed on the next text or size
        // change.
        font_ = withLanguageFont(font_);
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace tira::skinkit
