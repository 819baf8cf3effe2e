/*
 * Draws a skinned push button: the face from SkinFaceButton, then its own text from kTextLeft,
 * centred vertically, in a colour chosen by enabled, selected and hover state, then the focus
 * ring. textLine() gives the painted layout, the ink box and the shortened flag passed to
 * setShownText, which is refreshed on each text change and resize. A change of selection is
 * announced to assistive technology as a checked-state change. A button given a choice group
 * answers the arrow keys by moving focus among its sibling buttons of that group and activating
 * the one it lands on; hover entry notifies the parent with value 0.
 */
#include "skinkit/SkinButton.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include "skinkit/KeyboardFocus.h"
#include "skinkit/SkinAccessible.h"
#include "skinkit/SkinControl.h"
#include "skinkit/SkinResources.h"
#include "skinkit/SkinText.h"

namespace tira::skinkit {

const QColor SkinButton::kTextColor(210, 210, 210);
const QColor SkinButton::kSelectedTextColor(179, 211, 53);

SkinButton::SkinButton(QWidget* parent, int id, const QString& caption)
    : SkinFaceButton(parent), font_(skinFont(QStringLiteral("Arial"), 15)) {
    setControlId(this, id);
    setAccessibleControl(this, QAccessible::Button, caption);
}

void SkinButton::setText(const QString& text) {
    // An unchanged text skips the relayout and repaint.
    if (text == text_) {
        return;
    }
    text_ = text;
    showTextState();
    update();
}

TextLine SkinButton::textLine() const {
    const QFontMetrics metrics(font_);
    // Centring example: a button 30 high with a font 18 high puts the line's top at 6.
    const int top = (height() - metrics.height()) / 2;
    return layOutCaption(font_, text_, QRect(kTextLeft, top, width() - kTextLeft, metrics.height()));
}

void SkinButton::showTextState() { setShownText(this, text_, textLine().shortened); }

void SkinButton::resizeEvent(QResizeEvent*) { showTextState(); }

QRect SkinButton::textInkRect() const { return textLine().ink; }

void SkinButton::setSelected(bool selected) {
    if (selected == selected_) {
        return;
    }
    selected_ = selected;
    update();
    // Only the checked flag is set, so the announcement names just that state as changed.
    QAccessible::State changed;
    changed.checked = true;
    announceState(this, changed);
}

QColor SkinButton::currentTextColor() const {
    // Disabled wins over selected, and selected wins over hover.
    if (!isEnabled()) {
        return {120, 120, 120};
    }
    if (selected_) {
        return kSelectedTextColor;
    }
    if (state() == kHover) {
        return Qt::white;
    }
    return kTextColor;
}

void SkinButton::entered() { notifyParent(this, 0); }

void SkinButton::setChoice(QAccessible::Role role, int group) {
    setControlRole(this, role);
    choiceGroup_ = group;
}

void SkinButton::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool back = key == Qt::Key_Left || key == Qt::Key_Up;
    const bool on = key == Qt::Key_Right || key == Qt::Key_Down;
    // Buttons outside a group, other keys, any modifier, or a parentless button fall back to the
    // base handling.
    if (choiceGroup_ < 0 || !(back || on) || event->modifiers() != Qt::NoModifier || parentWidget() == nullptr) {
        SkinFaceButton::keyPressEvent(event);
        return;
    }
    QList<QWidget*> group;
    for (SkinButton* sibling : parentWidget()->findChildren<SkinButton*>(Qt::FindDirectChildrenOnly)) {
        // The group is the direct sibling SkinButtons sharing the group number that are visible
        // and enabled, taken in reading order.
        if (sibling->choiceGroup_ == choiceGroup_ && sibling->isVisible() && sibling->isEnabled()) {
            group.push_back(sibling);
        }
    }
    group = inReadingOrder(group, window());
    const qsizetype at = group.indexOf(this);
    // Wraps around the group: with 3 buttons and this one at 2, forward gives (2+1)%3 = 0 and back
    // gives (2+2)%3 = 1; adding size-1 instead of subtracting 1 keeps the sum non-negative.
    const qsizetype next = (at + (on ? 1 : group.size() - 1)) % group.size();
    auto* chosen = static_cast<SkinButton*>(group[next]);
    // The focus reason follows the direction, Tab forward and Backtab back; the chosen button is
    // then activated, so arrowing also chooses.
    chosen->setFocus(on ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    chosen->activate();
}

void SkinButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintFace(painter, selected_);
    if (!text_.isEmpty()) {
        painter.setFont(font_);
        painter.setPen(currentTextColor());
        drawLine(painter, textLine());
    }
    paintFocusRing(painter, this);
}

void SkinButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Refreshes the font for the new language before the base class sees the event.
        font_ = withLanguageFont(font_);
        update();
    }
    SkinFaceButton::changeEvent(event);
}

} // namespace tira::skinkit
