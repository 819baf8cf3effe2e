#include "pages/macros/MacroEventList.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "keys/KeyNames.h"
#include "profiles/ProfileMacro.h"
#include "skinkit/SkinCascadeMenu.h"
#include "skinkit/SkinControl.h"
#include "skinkit/SkinEdit.h"
#include "skinkit/SkinResources.h"
#include "skinkit/SkinScrollBar.h"

namespace tira::pages {

namespace {

const QColor kTextColor(190, 190, 190);
const QColor kSelectedTextColor(179, 211, 53);
const QColor kGlyphColor(190, 190, 190);

// The mouse buttons of the menu: the entry that opens each one's submenu (its Down,
// Up and Click follow it) and the button's code.
struct ButtonEntry {
    int entry;
    std::int16_t code;
    const char* text;
};
constexpr std::array kButtonEntries{
    ButtonEntry{kEntryLeftButton, 1, "Left button"},     ButtonEntry{kEntryRightButton, 2, "Right button"},
    ButtonEntry{kEntryMiddleButton, 4, "Middle button"}, ButtonEntry{kEntryForwardButton, 167, "Forward button"},
    ButtonEntry{kEntryBackButton, 166, "Back button"},
};

// Whether an event is shown as a mouse event: the code decides, the type does not.
bool hasMouseText(std::int16_t code, std::uint8_t up) {
    if (code == profiles::kWheelUpCode || code == profiles::kWheelDownCode) return true;
    const bool button = code == 1 || code == 2 || code == 4 || code == 166 || code == 167;
    return button && (up == 0 || up == 1);
}

QString toQ(const std::u16string& text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

MacroEventList::MacroEventList(QWidget* parent, int id, const QString& caption) : QWidget(parent) {
    skinkit::setControlId(this, id);
    skinkit::setAccessibleControl(this, QAccessible::List, caption);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

MacroEventList::~MacroEventList() = default;

void MacroEventList::setBackground(const QImage& background) {
    background_ = background;
    update();
}

void MacroEventList::setScrollPictures(const QImage& track, const QImage& thumb, const QImage& thumbPressed,
                                       const QImage& firstButton, const QImage& firstButtonPressed,
                                       const QImage& secondButton, const QImage& secondButtonPressed) {
    if (scrollBar_ == nullptr) scrollBar_ = new skinkit::SkinScrollBar(this, skinkit::kNotifyScrollBarId, QString());
    scrollBar_->setGeometry(width() - track.width(), 0, track.width(), height());
    scrollBar_->setPictures(track, thumb, thumbPressed, firstButton, firstButtonPressed, secondButton,
                            secondButtonPressed);
    scrollBar_->show();
    const int rows = visibleRows();
    scrollBar_->setRange(rows, rows + 1);
    scrollBar_->setPosition(rows);
}

void MacroEventList::buildMenu() {
    if (menu_ != nullptr) return;
    menu_ = new skinkit::SkinCascadeMenu(this, kMenuId, kMenuWidth);
    menu_->addItem(kEntryRecordBefore, QStringLiteral("Start record before event"), 0, true, false);
    menu_->addItem(kEntryRecordAfter, QStringLiteral("Start record after event"), 0, true, false);
    menu_->addItem(kEntryInsertMouse, QStringLiteral("Insert mouse event"), 0, true, true);
    menu_->addItem(kEntryInsertDelay, QStringLiteral("Insert delay"), 0, true, false);
    menu_->addItem(kEntryEditDelay, QStringLiteral("Edit delay"), 0, true, false);
    menu_->addItem(kEntryDelete, QStringLiteral("Delete"), 0, true, false);
    // Two levels of submenus: each is made on the menu that holds its entry.
    skinkit::SkinMenu* mouseMenu = menu_->submenuFor(kEntryInsertMouse);
    for (const ButtonEntry& button : kButtonEntries) {
        mouseMenu->addItem(button.entry, QString::fromLatin1(button.text), 0, true, true);
        skinkit::SkinMenu* actions = mouseMenu->submenuFor(button.entry);
        actions->addItem(button.entry + 1, QStringLiteral("Down"), 0, true, false);
        actions->addItem(button.entry + 2, QStringLiteral("Up"), 0, true, false);
        actions->addItem(button.entry + 3, QStringLiteral("Click"), 0, true, false);
    }
    mouseMenu->addItem(kEntryScrollWheel, QStringLiteral("Scroll wheel"), 0, true, true);
    skinkit::SkinMenu* wheel = mouseMenu->submenuFor(kEntryScrollWheel);
    wheel->addItem(kEntryWheelDown, QStringLiteral("Down"), 0, true, false);
    wheel->addItem(kEntryWheelUp, QStringLiteral("Up"), 0, true, false);
    // At least the menus' own widths, wider where the desktop's stand-in for their font
    // needs it to show the whole texts.
    const auto fit = [](skinkit::SkinMenu* menu, int width) {
        const QFontMetrics metrics(menu->itemFont());
        for (const auto& item : menu->items()) width = std::max(width, metrics.horizontalAdvance(item->text) + 30);
        menu->resize(width, 20);
    };
    fit(menu_, kMenuWidth);
    fit(mouseMenu, kMouseMenuWidth);
    for (const ButtonEntry& button : kButtonEntries)
        fit(mouseMenu->existingSubmenu(button.entry), skinkit::SkinMenu::kSubmenuWidth);
    fit(wheel, skinkit::SkinMenu::kSubmenuWidth);
}

void MacroEventList::addMouseEvent(std::uint8_t type, std::int16_t code, std::uint8_t up) {
    // Inserted by hand: always behind the selected event, whatever the recorder's mode.
    if (macros::Macro* macro = currentMacro()) macro->addEvent(type, code, up, 0, macros::kInsertAfterSelected);
}

void MacroEventList::menuPicked(int entry) {
    switch (entry) {
    case kEntryRecordBefore:
        library_.insertMode = macros::kInsertAfterSelected;
        if (macros::Macro* macro = currentMacro()) macro->selectPreviousEvent();
        skinkit::sendNotification(parentWidget(), kStartRecordingCode, entry);
        break;
    case kEntryRecordAfter:
        library_.insertMode = macros::kInsertAfterSelected;
        skinkit::sendNotification(parentWidget(), kStartRecordingCode, entry);
        break;
    case kEntryInsertDelay:
    case kEntryEditDelay: openDelayEditor(); break;
    case kEntryDelete:
        if (macros::Macro* macro = currentMacro()) macro->deleteSelectedEvent();
        break;
    case kEntryWheelDown: addMouseEvent(profiles::EVENT_WHEEL, profiles::kWheelDownCode, 0); break;
    case kEntryWheelUp: addMouseEvent(profiles::EVENT_WHEEL, profiles::kWheelUpCode, 0); break;
    default:
        for (const ButtonEntry& button : kButtonEntries) {
            const int action = entry - button.entry;
            if (action == 1 || action == 3) addMouseEvent(profiles::EVENT_MOUSE_BUTTON, button.code, 0);
            // A click: the press is then the selected event, so the release lands behind it.
            if (action == 2 || action == 3) addMouseEvent(profiles::EVENT_MOUSE_BUTTON, button.code, 1);
        }
        break;
    }
    update();
}

void MacroEventList::openDelayEditor() {
    macros::Macro* macro = currentMacro();
    const int index = macro != nullptr ? macro->firstSelectedIndex() : -1;
    if (index < 0) return;
    const macros::MacroRect row = macro->rowAt(static_cast<std::size_t>(index));
    if (delayEditor_ == nullptr) {
        delayEditor_ = new skinkit::SkinEdit(this, 0, QStringLiteral("Delay"));
        delayEditor_->setDigitsOnly(true);
        delayEditor_->setFontHeight(kDelayFontHeight);
    }
    delayEditor_->setGeometry(QRect(QPoint(row.left + 120, row.top + 2), QPoint(row.left + 171, row.bottom - 1)));
    delayEditor_->show();
    delayEditor_->raise();
    delayEditor_->setFocus(Qt::OtherFocusReason);
}

bool MacroEventList::commitDelayEditor() {
    if (delayEditor_ == nullptr || !delayEditor_->isVisible()) return false;
    const QString text = delayEditor_->text();
    if (!text.isEmpty()) {
        macros::Macro* macro = currentMacro();
        const int index = macro != nullptr ? macro->firstSelectedIndex() : -1;
        if (index >= 0) {
            // Digits only; a number past the delay's range stops at its largest value.
            bool ok = false;
            const qulonglong value = text.toULongLong(&ok);
            const auto largest = static_cast<qulonglong>(std::numeric_limits<std::int32_t>::max());
            macro->setDelay(static_cast<std::size_t>(index),
                            static_cast<std::int32_t>(ok ? std::min(value, largest) : largest));
        }
        delayEditor_->clear();
    }
    delayEditor_->hide();
    update();
    return true;
}

void MacroEventList::onMacroNotification(macros::MacroNotification code, int value) {
    if (scrollBar_ == nullptr) return;
    if (code == macros::kMacroScrollRange) {
        // The rows overflow: the range reaches the last row, and the list shows it.
        if (!scrollBar_->isVisible()) return;
        setScrollRange(scrollBar_->minimum(), value);
        scrollBar_->setPosition(value);
        scrollBar_->update();
    } else if (code == macros::kMacroScrollToRow) {
        scrollBar_->setPosition(value);
    }
}

macros::MacroRect MacroEventList::clientRect() const { return macros::MacroRect{0, 0, width(), height()}; }

int MacroEventList::scrollMinimum() const { return scrollBar_ != nullptr ? scrollBar_->minimum() : visibleRows(); }

void MacroEventList::setScrollRange(int minimum, int maximum) {
    if (scrollBar_ != nullptr) scrollBar_->setRange(minimum, maximum);
}

void MacroEventList::setScrollPosition(int position) {
    if (scrollBar_ != nullptr) scrollBar_->setPosition(position);
}

void MacroEventList::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The strip of the scroll bar is its own to paint.
    painter.setClipRect(QRect(0, 0, std::max(0, width() - kScrollStrip), height()));
    if (!background_.isNull()) {
        painter.drawImage(rect(), background_);
    } else {
        painter.fillRect(rect(), Qt::black);
    }
    const macros::Macro* macro = currentMacro();
    if (macro == nullptr) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = skinkit::skinFont(QStringLiteral("Arial"), 13);
    font.setStyleHint(QFont::SansSerif);
    painter.setFont(font);
    const QPen glyphPen(kGlyphColor, 1);
    // Only the rows in the view are looked at, so a long macro paints as fast as a short one.
    for (const std::size_t index : macro->rowsWithin(0, height())) {
        const macros::EventItem& event = macro->events()[index];
        const macros::MacroRect r = macro->rowAt(index);
        const int x = r.left + 2;
        const QString name = toQ(macros::eventDisplayText(event.code, event.up));
        painter.setPen(glyphPen);
        if (hasMouseText(event.code, event.up)) {
            const int middle = (r.top + r.bottom) / 2;
            painter.drawLine(x, middle, x + 10, middle);
        } else if (name.isEmpty()) {
            // A code with no key name shows neither glyph nor name; the delay stays.
        } else if (event.up == 0) {
            painter.drawLine(x, r.top + 6, x + 5, r.bottom - 6);
            painter.drawLine(x + 5, r.bottom - 6, x + 10, r.top + 6);
        } else if (event.up == 1) {
            painter.drawLine(x, r.bottom - 6, x + 5, r.top + 6);
            painter.drawLine(x + 5, r.top + 6, x + 10, r.bottom - 6);
        }
        painter.setPen(event.selected != 0 ? kSelectedTextColor : kTextColor);
        const QRect nameRect(QPoint(r.left + 17, r.top), QPoint(r.left + 121, r.bottom - 1));
        // Where the desktop's stand-in for Arial runs wider, a long name ends in an
        // ellipsis instead of running into the delay.
        painter.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(name, Qt::ElideRight, nameRect.width()));
        const QRect delayRect(QPoint(r.left + 122, r.top), QPoint(r.left + 173, r.bottom - 1));
        painter.drawText(delayRect, Qt::AlignLeft | Qt::AlignVCenter, toQ(macros::eventDelayText(event.delay)));
    }
}

void MacroEventList::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        swallowRelease_ = commitDelayEditor();
        if (swallowRelease_) return;
        if (macros::Macro* macro = currentMacro()) macro->selectEventAt(at.x(), at.y());
        update();
    } else if (event->button() == Qt::RightButton) {
        if (recording() || menu_ == nullptr) return;
        // The menu acts on the event selected before; the right button selects nothing.
        if (menu_->isVisible()) menu_->closeTree();
        menu_->showAt(skinkit::SkinMenu::kTopLeft, mapToGlobal(at));
    }
}

void MacroEventList::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (std::exchange(swallowRelease_, false)) return;
    const QPoint at = event->position().toPoint();
    if (macros::Macro* macro = currentMacro()) macro->selectEventAt(at.x(), at.y());
    update();
}

void MacroEventList::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // A window of the menu tree coming up takes the activation, not the focus; the
    // menu's own watch closes it when the program goes to the background.
    const bool windowChange = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (menu_ != nullptr && menu_->isVisible() && !windowChange) {
        QWidget* next = QApplication::focusWidget();
        const bool toMenu = next != nullptr && (next == menu_ || menu_->isAncestorOf(next));
        if (!toMenu) menu_->closeTree();
    }
    update();
}

void MacroEventList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeScrollBar();
}

void MacroEventList::placeScrollBar() {
    if (scrollBar_ != nullptr) scrollBar_->setGeometry(width() - scrollBar_->width(), 0, scrollBar_->width(), height());
}

bool MacroEventList::event(QEvent* event) {
    if (const skinkit::NotifyEvent* note = skinkit::asNotification(event)) {
        const int id = note->id();
        if (id == skinkit::kNotifyMenuBracket) {
            skinkit::sendNotification(parentWidget(), id, note->value());
        } else if (id == skinkit::kNotifyScrollBarId) {
            if (macros::Macro* macro = currentMacro()) macro->scrollToRow(note->value());
            update();
        } else if (id == kMenuId ||
                   std::any_of(kButtonEntries.begin(), kButtonEntries.end(),
                               [id](const ButtonEntry& b) { return b.entry == id; }) ||
                   id == kEntryScrollWheel) {
            menuPicked(note->value());
        }
        return true;
    }
    return QWidget::event(event);
}

} // namespace tira::pages
