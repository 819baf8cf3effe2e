/*
 * A drop-down button: picture faces, a caption naming the current choice, and a menu of the
 * constructor's variant (cascade or full-width) made on the first addItem. A click, Space, Enter,
 * F4, Alt+Down or activate() opens the menu below the button or above it. A chosen item comes back
 * as a notification carrying its id; it is passed to the parent first and then shown as the
 * caption, unless the parent cleared the caption-follows-choice flag. A tracking timer records
 * when the menu was last seen open, so the press that closes it does not reopen it; caption
 * changes are announced as value changes.
 */
#include "skinkit/SkinComboButton.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "skinkit/KeyboardFocus.h"
#include "skinkit/SkinAccessible.h"
#include "skinkit/SkinCascadeMenu.h"
#include "skinkit/SkinControl.h"
#include "skinkit/SkinFullWidthMenu.h"
#include "skinkit/SkinLayout.h"
#include "skinkit/SkinResources.h"
#include "skinkit/SkinText.h"

namespace tira::skinkit {

const QColor SkinComboButton::kTextColor(255, 255, 255);
const QColor SkinComboButton::kHighlightColor(0xB3, 0xD3, 0x35);

SkinComboButton::SkinComboButton(SkinMenu::Variant variant, QWidget* parent, int id, const QString& caption)
    : SkinFaceButton(parent), variant_(variant), font_(skinFont(QStringLiteral("Arial"), 15)), ticks_(steadyTicks()) {
    setControlId(this, id);
    setAccessibleControl(this, QAccessible::ComboBox, caption);
    timer_.setInterval(kTrackingPeriodMs);
    connect(&timer_, &QTimer::timeout, this, &SkinComboButton::timerTick);
}

void SkinComboButton::setPictures(const QImage& normal, const QImage& hover, const QImage& pressed) {
    setFaces(normal, hover, pressed, {});
}

SkinMenu* SkinComboButton::ensureMenu() {
    if (menu_ == nullptr) {
        const bool cascade = variant_ == SkinMenu::Variant::Cascade;
        // Without a fixed width the menu is 2 pixels narrower than the button, e.g. 118 for a
        // 120-wide button; the width is fixed when the menu is first made.
        const int menuWidth = fixedWidthMenu_ ? (cascade ? kFixedMenuWidth : kFixedFullWidthMenuWidth) : width() - 2;
        // The menu's id is the tick count at the moment it is made.
        const int menuId = static_cast<int>(ticks_());
        if (cascade) {
            menu_ = new SkinCascadeMenu(this, menuId, menuWidth);
        } else {
            menu_ = new SkinFullWidthMenu(this, menuId, menuWidth);
        }
    }
    return menu_;
}

void SkinComboButton::addItem(int id, const QString& text) { ensureMenu()->addItem(id, text, 0, true, false); }

void SkinComboButton::setCaption(const QString& text, int chosenId, int value) {
    // The same text, id and value repaint and announce nothing.
    if (text == caption_ && chosenId == chosenId_ && value == value_) {
        return;
    }
    caption_ = text;
    chosenId_ = chosenId;
    value_ = value;
    showCaptionState();
    update();
    announceValue(this, caption_);
}

QString SkinComboButton::itemText(int id) const {
    const MenuItem* item = menu_ != nullptr ? menu_->findItem(id) : nullptr;
    return item != nullptr ? item->text : QString();
}

void SkinComboButton::setSkinFont() {
    // The skin face at 14 pixels for the cascade variant, 13 for the full-width one.
    const QFont font = skinFont(toQString(layout::kSkinFontFace), variant_ == SkinMenu::Variant::Cascade ? 14 : 13);
    if (font == font_) {
        return;
    }
    font_ = font;
    showCaptionState();
    update();
}

// For a 120-wide button the caption spans x 9 to 101, 93 pixels, leaving 18 on the right for the
// arrow.
QRect SkinComboButton::captionRect() const { return rect().adjusted(kCaptionLeft, 0, -kArrowRoom, 0); }

QRect SkinComboButton::captionInkRect() const {
    // A hidden caption has an empty ink box.
    if (!showCaption_) {
        return {};
    }
    return layOutCaption(font_, caption_, captionRect()).ink;
}

void SkinComboButton::showCaptionState() {
    // The text counts as shortened only while the caption is shown.
    setShownText(this, caption_, showCaption_ && layOutCaption(font_, caption_, captionRect()).shortened);
}

void SkinComboButton::resizeEvent(QResizeEvent*) { showCaptionState(); }

void SkinComboButton::setSelected(bool selected) {
    if (selected != selected_) {
        selected_ = selected;
        update();
    }
}

void SkinComboButton::setShowCaption(bool show) {
    if (show != showCaption_) {
        showCaption_ = show;
        showCaptionState();
        update();
    }
}

QColor SkinComboButton::currentCaptionColor() const {
    return selected_ || state() == kHover ? kHighlightColor : kTextColor;
}

// Stamps the time on each 100 ms beat while the menu is open and stops itself once it is not.
void SkinComboButton::timerTick() {
    if (menu_ != nullptr && menu_->isVisible()) {
        lastSeenOpen_ = ticks_();
    } else {
        // The menu is gone; the last time it was seen is all the guard needs.
        timer_.stop();
    }
}

void SkinComboButton::mousePressEvent(QMouseEvent* event) {
    SkinFaceButton::mousePressEvent(event);
    // Example: the menu was last seen open at tick 1000; a press at 1150 is within 200 ms and sets
    // the flag, while a press at 1250 clears it. Only a left press recomputes it.
    if (event->button() == Qt::LeftButton) {
        // The press that closed the menu (through the outside-click watch) must not
        // open it again on release.
        justClosed_ = lastSeenOpen_.has_value() && ticks_() - *lastSeenOpen_ < kReopenGuardMs;
    }
}

void SkinComboButton::released(bool) {
    // No menu means no item was ever added, so nothing opens.
    if (menu_ == nullptr || justClosed_) {
        return;
    }
    // Set before opening, so a further release without a new left press cannot open the menu
    // again.
    justClosed_ = true;
    openMenu();
}

void SkinComboButton::openMenu() {
    // The timer starts first, so tracking covers the menu from the moment it shows.
    timer_.start();
    if (opensUpward_) {
        // Upward, the menu's bottom-left corner goes at the button's top-left; downward, its
        // top-left goes at the button's bottom-left.
        menu_->showAt(SkinMenu::kBottomLeft, mapToGlobal(QPoint(0, 0)));
    } else {
        menu_->showAt(SkinMenu::kTopLeft, mapToGlobal(QPoint(0, height())));
    }
    // Stamped only when showAt actually made the menu visible.
    if (menu_->isVisible()) {
        lastSeenOpen_ = ticks_();
    }
}

void SkinComboButton::activate() {
    if (menu_ == nullptr) {
        return;
    }
    if (menu_->isVisible()) {
        menu_->closeTree();
    } else {
        openMenu();
    }
}

void SkinComboButton::keyPressEvent(QKeyEvent* event) {
    // The keyboard opens the menu too; its arrows and Enter then choose (SkinMenu).
    const bool opens = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                       event->key() == Qt::Key_Enter || event->key() == Qt::Key_F4 ||
                       (event->key() == Qt::Key_Down && event->modifiers().testFlag(Qt::AltModifier));
    // Other keys, a button with no menu, or a menu already open go to the base handling.
    if (!opens || menu_ == nullptr || menu_->isVisible()) {
        SkinFaceButton::keyPressEvent(event);
        return;
    }
    openMenu();
}

bool SkinComboButton::event(QEvent* event) {
    const NotifyEvent* note = asNotification(event);
    if (note == nullptr) {
        return SkinFaceButton::event(event);
    }
    if (note->id() == kNotifyMenuBracket) {
        // The bracket is passed on to the parent with its value unchanged and goes no further.
        sendNotification(parentWidget(), kNotifyMenuBracket, note->value());
        return true;
    }
    // The notification's value is the chosen item's id; an id the menu does not know is swallowed.
    const MenuItem* item = menu_ != nullptr ? menu_->findItem(note->value()) : nullptr;
    if (item == nullptr) {
        return true;
    }
    // Copied before the synchronous notification, so the lines after it do not read the menu item
    // once the parent's handler has run.
    const int itemId = item->id;
    const QString text = item->text;
    notifyParent(this, itemId);
    // Read after the parent's handler has run, which is what lets the parent veto by clearing it;
    // value_ is left as it was either way.
    if (captionFollowsChoice_) {
        caption_ = text;
        chosenId_ = itemId;
        showCaptionState();
        update();
        announceValue(this, caption_);
    } else {
        // Vetoed once: the next choice shows again.
        captionFollowsChoice_ = true;
    }
    return true;
}

void SkinComboButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const SkinFaces& pictures = faces();
    const QImage* picture = nullptr;
    // The disabled face is used only when there is one, and setPictures never gives one, so a
    // disabled button falls through to its state faces; a state other than these three draws no
    // face.
    if (!isEnabled() && !pictures.disabled.isNull()) {
        picture = &pictures.disabled;
    } else if (selected_ || state() == kPressed) {
        picture = &pictures.pressed;
    } else if (state() == kNormal) {
        picture = &pictures.normal;
    } else if (state() == kHover) {
        picture = &pictures.hover;
    }
    if (picture != nullptr && !picture->isNull()) {
        // The face is scaled to the whole button, with smooth filtering.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), *picture);
    }
    if (showCaption_) {
        painter.setFont(font_);
        painter.setPen(currentCaptionColor());
        // The caption keeps clear of the face's arrow; what does not fit ends in "...".
        drawLine(painter, layOutCaption(font_, caption_, captionRect()));
    }
    paintFocusRing(painter, this);
}

void SkinComboButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Refreshes the font for the new language before the base class sees the event.
        font_ = withLanguageFont(font_);
        update();
    }
    SkinFaceButton::changeEvent(event);
}

} // namespace tira::skinkit
