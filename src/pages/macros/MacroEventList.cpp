/*
 * Draws one macro's recorded events as rows, each with a glyph, a name and a delay, and lets the
 * user select, delete, insert and re-time them with keys, the mouse and a cascading context menu.
 * Row geometry, selection and scrolling belong to the macro held by the library; the widget
 * reaches it through currentMacro, applies the ScrollRequest each edit returns, and repaints. A
 * skinned scroll bar, made by setScrollPictures, reports its position back as a notification that
 * event passes to scrollToRow, so the wheel, the keys and a drag of the thumb all move the rows
 * through the bar. The menu is made by buildMenu and its picks arrive as notifications routed to
 * menuPicked; the delay editor is made on first use and is committed by the next left click.
 */
#include "pages/macros/MacroEventList.h"

#include <QCoreApplication>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QValidator>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <utility>

#include "macros/MacroEventText.h"
#include "pages/ShownKeyName.h"
#include "profiles/ProfileMacro.h"
#include "skinkit/KeyboardFocus.h"
#include "skinkit/SkinAccessible.h"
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

// Between the name and its delay, and between the delay and the scroll bar.
constexpr int kColumnGap = 4;
// Space kept between the delay texts and the scroll strip, used by textRight.
constexpr int kEdgeMargin = 2;
// The wheel's notch, in the eighths of a degree Qt counts.
constexpr int kWheelNotch = 120;

// The mouse buttons of the menu: the entry that opens each one's submenu (its Down,
// Up and Click follow it) and the button's code.
QString toQ(const std::u16string& text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

// The mouse events' texts (macros::eventDisplayText) for the translation files; the
// keys' names are translated as the keys layer marks them.
[[maybe_unused]] constexpr std::array kMouseEventTexts{
    QT_TRANSLATE_NOOP("MacroEventText", "Left button Down"),    QT_TRANSLATE_NOOP("MacroEventText", "Left button Up"),
    QT_TRANSLATE_NOOP("MacroEventText", "Right button Down"),   QT_TRANSLATE_NOOP("MacroEventText", "Right button Up"),
    QT_TRANSLATE_NOOP("MacroEventText", "Middle button Down"),  QT_TRANSLATE_NOOP("MacroEventText", "Middle button Up"),
    QT_TRANSLATE_NOOP("MacroEventText", "Back button Down"),    QT_TRANSLATE_NOOP("MacroEventText", "Back button Up"),
    QT_TRANSLATE_NOOP("MacroEventText", "Forward button Down"), QT_TRANSLATE_NOOP("MacroEventText", "Forward button Up"),
    QT_TRANSLATE_NOOP("MacroEventText", "Scroll wheel Up"),     QT_TRANSLATE_NOOP("MacroEventText", "Scroll wheel Down"),
};

// Mouse events get their translated text from the macros layer; any other code is shown by its key
// name, which is empty for a code with no name.
QString shownEventText(std::int16_t code, std::uint8_t up) {
    if (!macros::hasMouseText(code, up)) return shownKeyName(code);
    return QCoreApplication::translate("MacroEventText", toQ(macros::eventDisplayText(code, up)).toUtf8().constData());
}

// Formats a delay in the current language, so 250 gives "250 ms".
QString shownDelay(std::int32_t delay) {
    return QCoreApplication::translate("MacroEventList", "%1 ms", "an event's delay in milliseconds").arg(delay);
}

// One mouse button of the Insert menu: its menu entry, the event code added for it and its
// untranslated name. The three ids after the entry are its Down, Up and Click, which buildMenu
// creates and menuPicked decodes.
struct ButtonEntry {
    int entry;
    std::int16_t code;
    const char* text;
};
// The order here is the order of the items in the mouse submenu.
constexpr std::array kButtonEntries{
    ButtonEntry{kEntryLeftButton, 1, QT_TRANSLATE_NOOP("MacroEventList", "Left button")},     ButtonEntry{kEntryRightButton, 2, QT_TRANSLATE_NOOP("MacroEventList", "Right button")},
    ButtonEntry{kEntryMiddleButton, 4, QT_TRANSLATE_NOOP("MacroEventList", "Middle button")}, ButtonEntry{kEntryForwardButton, 167, QT_TRANSLATE_NOOP("MacroEventList", "Forward button")},
    ButtonEntry{kEntryBackButton, 166, QT_TRANSLATE_NOOP("MacroEventList", "Back button")},
};


// The delay editor takes digits up to the longest delay the mouse can hold; typing past
// it shows that longest delay, so the limit is in plain view.
class DelayValidator final : public QValidator {
public:
    using QValidator::QValidator;
    // Anything but digits is refused outright, and an empty text is allowed while typing. A number
    // above kMaxMacroDelay, or one too long to parse, is replaced by kMaxMacroDelay with the
    // cursor at its end.
    State validate(QString& input, int& position) const override {
        if (!std::all_of(input.begin(), input.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) return Invalid;
        if (input.isEmpty()) return Intermediate;
        bool ok = false;
        const qulonglong value = input.toULongLong(&ok);
        if (!ok || value > static_cast<qulonglong>(macros::kMaxMacroDelay)) {
            input = QString::number(macros::kMaxMacroDelay);
            position = static_cast<int>(input.size());
        }
        return Acceptable;
    }
};

// The text shortened to `width`: a mouse text keeps its last word whole ("Down", "Up"),
// so a press is never taken for a release; any other loses its middle.
QString fitted(const QString& text, const QFontMetrics& metrics, int width, bool keepLastWord) {
    // A text that fits is returned as it is. Otherwise a mouse text keeps " Down" or " Up" and
    // elides the words before it on the right into the room left; when the tail leaves no room,
    // only the last word is returned, without its space. A text with no space past its first
    // character, or one that is not a mouse text, is elided in the middle.
    if (metrics.horizontalAdvance(text) <= width) return text;
    const qsizetype space = text.lastIndexOf(QLatin1Char(' '));
    if (keepLastWord && space > 0) {
        const QString tail = text.mid(space);
        const int room = width - metrics.horizontalAdvance(tail);
        if (room > 0) return metrics.elidedText(text.left(space), Qt::ElideRight, room) + tail;
        return tail.mid(1);
    }
    return metrics.elidedText(text, Qt::ElideMiddle, width);
}

} // namespace

// Text read by screen readers for one row. Mouse events read "name, delay", and a code with no key
// name reads like "Key 200, 5 ms". A named key reads "Key A down, 250 ms", with down or up taken
// from event.up.
QString spokenEvent(const macros::EventItem& event) {
    const QString name = shownEventText(event.code, event.up);
    const QString delay = shownDelay(event.delay);
    if (macros::hasMouseText(event.code, event.up) || name.isEmpty()) {
        return QStringLiteral("%1, %2").arg(name.isEmpty() ? QCoreApplication::translate("MacroEventList", "Key %1").arg(event.code) : name, delay);
    }
    return QCoreApplication::translate("MacroEventList", "Key %1 %2, %3")
        .arg(name, event.up != 0 ? QCoreApplication::translate("MacroEventList", "up") : QCoreApplication::translate("MacroEventList", "down"), delay);
}

// Painting can be marked opaque because paintEvent fills the whole widget first, and strong focus
// lets the arrow and menu keys reach keyPressEvent.
MacroEventList::MacroEventList(QWidget* parent, int id, const QString& caption, macros::MacroLibrary& library,
                               macros::MacroRecorder& recorder)
    : QWidget(parent), library_(library), recorder_(recorder) {
    skinkit::setControlId(this, id);
    skinkit::setAccessibleControl(this, QAccessible::List, caption);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

MacroEventList::~MacroEventList() = default;

// The rows' font, shared by painting and layout so the widths measured in rowTexts match what
// paintEvent draws.
QFont MacroEventList::rowFont() {
    QFont font = skinkit::skinFont(QStringLiteral("Arial"), kTextFontHeight);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void MacroEventList::setBackground(const QImage& background) {
    background_ = background;
    update();
}

// Creates the scroll bar on the first call and only re-skins it after that. The range starts as
// visibleRows to visibleRows + 1 with the position at its minimum, the empty state; the position
// counts the row that ends at the bottom of the view.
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
    // The menu is built once; a language change that deletes it lets the next call build it again.
    if (menu_ != nullptr) return;
    menu_ = new skinkit::SkinCascadeMenu(this, kMenuId, kMenuWidth);
    menu_->addItem(kEntryRecordBefore, QCoreApplication::translate("MacroEventList", "Start record before event"), 0, true, false);
    menu_->addItem(kEntryRecordAfter, QCoreApplication::translate("MacroEventList", "Start record after event"), 0, true, false);
    menu_->addItem(kEntryInsertMouse, QCoreApplication::translate("MacroEventList", "Insert mouse event"), 0, true, true);
    menu_->addItem(kEntryInsertDelay, QCoreApplication::translate("MacroEventList", "Insert delay"), 0, true, false);
    menu_->addItem(kEntryEditDelay, QCoreApplication::translate("MacroEventList", "Edit delay"), 0, true, false);
    menu_->addItem(kEntryDelete, QCoreApplication::translate("MacroEventList", "Delete"), 0, true, false);
    // Two levels of submenus: each is made on the menu that holds its entry.
    skinkit::SkinMenu* mouseMenu = menu_->submenuFor(kEntryInsertMouse);
    // Each button's entry id is followed by its Down, Up and Click ids, which menuPicked finds by
    // subtracting the button's entry.
    for (const ButtonEntry& button : kButtonEntries) {
        mouseMenu->addItem(button.entry, QCoreApplication::translate("MacroEventList", button.text), 0, true, true);
        skinkit::SkinMenu* actions = mouseMenu->submenuFor(button.entry);
        // The same English words name a button's press and release and the wheel's two ways:
        // other languages need a word for each.
        actions->addItem(button.entry + 1, QCoreApplication::translate("MacroEventList", "Down", "a mouse button pressed"),
                         0, true, false);
        actions->addItem(button.entry + 2, QCoreApplication::translate("MacroEventList", "Up", "a mouse button released"),
                         0, true, false);
        actions->addItem(button.entry + 3, QCoreApplication::translate("MacroEventList", "Click"), 0, true, false);
    }
    mouseMenu->addItem(kEntryScrollWheel, QCoreApplication::translate("MacroEventList", "Scroll wheel"), 0, true, true);
    skinkit::SkinMenu* wheel = mouseMenu->submenuFor(kEntryScrollWheel);
    wheel->addItem(kEntryWheelDown, QCoreApplication::translate("MacroEventList", "Down", "the wheel turned down"), 0,
                  true, false);
    wheel->addItem(kEntryWheelUp, QCoreApplication::translate("MacroEventList", "Up", "the wheel turned up"), 0, true,
                   false);
    // At least the menus' own widths, wider where the desktop's stand-in for their font
    // needs it to show the whole texts.
    const auto fit = [](skinkit::SkinMenu* menu, int width) {
        const QFontMetrics metrics(menu->itemFont());
        for (const auto& item : menu->items()) width = std::max(width, metrics.horizontalAdvance(item->text) + 30);
        menu->resize(width, 20);
    };
    fit(menu_, kMenuWidth);
    fit(mouseMenu, kMouseMenuWidth);
    // existingSubmenu returns the action menus made above, so every button's submenu is fitted.
    for (const ButtonEntry& button : kButtonEntries)
        fit(mouseMenu->existingSubmenu(button.entry), skinkit::SkinMenu::kSubmenuWidth);
    fit(wheel, skinkit::SkinMenu::kSubmenuWidth);
}

void MacroEventList::selectMacro(const std::u16string& name, std::int32_t id) {
    const int minimum = scrollMinimum();
    if (library_.findMacro(id) == nullptr) {
        // The bar starts over before the new macro is made; its report still scrolls
        // the macro shown until now.
        setScrollRange(minimum, minimum + 1);
        setScrollPosition(minimum);
    }
    // The library is given the widget's whole size as the macro's area; the range then runs from
    // the minimum to the event count, so 12 events with 8 visible rows give 8 to 12.
    const macros::Macro& macro = library_.selectMacro(name, id, macros::MacroRect{0, 0, width(), height()});
    // Position at the minimum: the list shows the macro from its start.
    setScrollRange(minimum, static_cast<int>(macro.events().size()));
    setScrollPosition(minimum);
    update();
}

// Applies an edit's ScrollRequest. A range means the rows now overflow, so it becomes the maximum
// and the bar jumps there to show the last row; a row only moves the bar. Without a bar, only the
// repaint happens.
void MacroEventList::follow(const macros::ScrollRequest& request) {
    if (scrollBar_ != nullptr) {
        // The rows overflow: the range reaches the last row, and the list shows it.
        if (request.range && scrollBar_->isVisible()) {
            setScrollRange(scrollBar_->minimum(), *request.range);
            scrollBar_->setPosition(*request.range);
            scrollBar_->update();
        }
        if (request.row) scrollBar_->setPosition(*request.row);
    }
    update();
}

void MacroEventList::addMouseEvent(std::uint8_t type, std::int16_t code, std::uint8_t up) {
    // Inserted by hand: always behind the selected event, whatever the recorder's mode.
    if (macros::Macro* macro = currentMacro()) follow(macro->addEvent(type, code, up, 0, macros::kInsertAfterSelected));
}

// Carries out a menu entry or the Delete key. Both record entries make the recorder insert behind
// the selected event. Record before first moves the selection back one event, so the recording
// lands before the event that was selected. The parent then gets kStartRecordingCode with the
// entry.
void MacroEventList::menuPicked(int entry) {
    switch (entry) {
    case kEntryRecordBefore:
        recorder_.insertAfterSelected();
        if (macros::Macro* macro = currentMacro()) macro->selectPreviousEvent();
        skinkit::sendNotification(parentWidget(), kStartRecordingCode, entry);
        break;
    case kEntryRecordAfter:
        recorder_.insertAfterSelected();
        skinkit::sendNotification(parentWidget(), kStartRecordingCode, entry);
        break;
    case kEntryInsertDelay:
    case kEntryEditDelay: openDelayEditor(); break;
    case kEntryDelete:
        if (macros::Macro* macro = currentMacro()) follow(macro->deleteSelectedEvent());
        break;
    case kEntryWheelDown: addMouseEvent(profiles::EVENT_WHEEL, profiles::kWheelDownCode, 0); break;
    case kEntryWheelUp: addMouseEvent(profiles::EVENT_WHEEL, profiles::kWheelUpCode, 0); break;
    default:
        // Any other entry is checked against each button: the entry minus the button's id is 1 for
        // Down, 2 for Up and 3 for Click, and a Click adds the press and then the release. An
        // entry that matches no button adds nothing.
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

// The index callbacks below dereference currentMacro without a check, so they need a current
// macro, and at() throws for an index past the events.
int MacroEventList::accessibleItemCount() const {
    const macros::Macro* macro = currentMacro();
    return macro != nullptr ? static_cast<int>(macro->events().size()) : 0;
}

QString MacroEventList::accessibleItemText(int index) const {
    return spokenEvent(currentMacro()->events().at(static_cast<std::size_t>(index)));
}

QRect MacroEventList::accessibleItemRect(int index) const {
    const macros::MacroRect r = currentMacro()->rowAt(static_cast<std::size_t>(index));
    // MacroRect's right and bottom are exclusive and QRect's are inclusive, hence the minus one: a
    // row from 0,20 to 200,40 becomes QRect (0,20)-(199,39).
    return {QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)};
}

bool MacroEventList::accessibleItemSelected(int index) const {
    return currentMacro()->events().at(static_cast<std::size_t>(index)).selected != 0;
}

void MacroEventList::activateAccessibleItem(int index) { selectOnly(index); }

// Selects the row by passing its centre to selectEventAt. A row below the view moves the bar to
// its index, so it becomes the bottom row. A row above the view moves the bar to index plus
// visibleRows minus one, at least visibleRows, so with 8 rows index 3 gives 10 and shows it at the
// top. No macro or an index out of range does nothing.
void MacroEventList::selectOnly(int index) {
    macros::Macro* macro = currentMacro();
    if (macro == nullptr || index < 0 || index >= accessibleItemCount()) return;
    const QRect row = accessibleItemRect(index);
    macro->selectEventAt(row.center().x(), row.center().y());
    // The bar's report scrolls the rows; its position is the row that ends at the bottom.
    if (scrollBar_ != nullptr && row.bottom() >= height()) {
        scrollBar_->setPosition(index);
    } else if (scrollBar_ != nullptr && row.top() < 0) {
        scrollBar_->setPosition(std::max(visibleRows(), index + visibleRows() - 1));
    }
    if (scrollBar_ != nullptr) scrollBar_->update();
    update();
    skinkit::announceCurrentItem(this, index);
}

void MacroEventList::keyPressEvent(QKeyEvent* event) {
    macros::Macro* macro = currentMacro();
    // -1 when no event is selected.
    const int selected = macro != nullptr ? macro->firstSelectedIndex() : -1;
    const bool menuKey =
        event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    const bool plain = event->modifiers() == Qt::NoModifier;
    // With no macro, while recording, or with any modifier other than Shift on F10, the key goes
    // to QWidget.
    if (macro == nullptr || recorder_.recording() || !(plain || menuKey)) {
        QWidget::keyPressEvent(event);
    } else if (event->key() == Qt::Key_Up) {
        // Up with nothing selected picks the last event and stays on the first. Down with nothing
        // selected picks index 0, since -1 + 1 is 0, and stops at the last; an empty macro gives
        // -1, which selectOnly ignores.
        selectOnly(selected < 0 ? accessibleItemCount() - 1 : std::max(selected - 1, 0));
    } else if (event->key() == Qt::Key_Down) {
        selectOnly(std::min(selected + 1, accessibleItemCount() - 1));
    } else if (event->key() == Qt::Key_Delete && selected >= 0) {
        menuPicked(kEntryDelete);
        skinkit::announceItemsChanged(this);
    } else if (menuKey && menu_ != nullptr) {
        // The menu opens under the selected row, or under a first-row height at the top when
        // nothing is selected.
        const QRect row = selected >= 0 ? accessibleItemRect(selected) : QRect(0, 0, width(), kRowHeight);
        menu_->showAt(skinkit::SkinMenu::kTopLeft, mapToGlobal(QPoint(row.left() + kNameIndent, row.bottom())));
    } else {
        QWidget::keyPressEvent(event);
    }
}

void MacroEventList::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

// Right edge for the rows' text: left of the scroll strip and its margin.
int MacroEventList::textRight() const { return width() - kScrollStrip - kEdgeMargin; }

// Needs a current macro. Example: with a right edge of 180 and a delay 40 pixels wide, the delay
// spans 140 to 179 and the name runs from the indent to 135.
MacroEventList::RowTexts MacroEventList::layOutRow(std::size_t index, const QFontMetrics& metrics) const {
    const macros::Macro& macro = *currentMacro();
    const macros::EventItem& event = macro.events()[index];
    const macros::MacroRect r = macro.rowAt(index);
    RowTexts texts;
    // The delays stand right-aligned where the rows meet the scroll bar, each whole; the
    // name takes what is left of its row.
    texts.delay = shownDelay(event.delay);
    const int right = std::min(r.right, textRight());
    texts.delayRect =
        QRect(QPoint(right - metrics.horizontalAdvance(texts.delay), r.top), QPoint(right - 1, r.bottom - 1));
    texts.nameRect =
        QRect(QPoint(r.left + kNameIndent, r.top), QPoint(texts.delayRect.left() - kColumnGap - 1, r.bottom - 1));
    texts.name = fitted(shownEventText(event.code, event.up), metrics, texts.nameRect.width(),
                        macros::hasMouseText(event.code, event.up));
    return texts;
}

// Same as layOutRow, with the metrics of rowFont, for callers that have no painter.
MacroEventList::RowTexts MacroEventList::rowTexts(std::size_t index) const {
    const QFontMetrics metrics(rowFont());
    return layOutRow(index, metrics);
}

// Opens the editor over the first selected event's delay, or does nothing when no event is
// selected. The editor is made once, and its validator, length and range all stop at
// kMaxMacroDelay.
void MacroEventList::openDelayEditor() {
    macros::Macro* macro = currentMacro();
    const int index = macro != nullptr ? macro->firstSelectedIndex() : -1;
    if (index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    if (delayEditor_ == nullptr) {
        delayEditor_ = new skinkit::SkinEdit(this, 0, QCoreApplication::translate("MacroEventList", "Delay"));
        delayEditor_->setFontHeight(kDelayFontHeight);
        delayEditor_->setValidator(new DelayValidator(delayEditor_));
        delayEditor_->setMaxLength(static_cast<int>(QString::number(macros::kMaxMacroDelay).size()));
        delayEditor_->setNumberRange(0, static_cast<int>(macros::kMaxMacroDelay));
        const QString limit =
            QCoreApplication::translate("MacroEventList", "Delay in ms, 0 to %1: the most the mouse can hold").arg(macros::kMaxMacroDelay);
        delayEditor_->setToolTip(limit);
        delayEditor_->setAccessibleDescription(limit);
    }
    // Over the row's delay, wide enough for the longest delay there is.
    const macros::MacroRect row = macro->rowAt(at);
    const QRect delay = rowTexts(at).delayRect;
    const int needed =
        QFontMetrics(delayEditor_->font()).horizontalAdvance(QString::number(macros::kMaxMacroDelay)) + 4;
    // When the row's delay text is narrower than the longest delay, the editor starts further
    // left, so it always ends at the delay's right edge.
    const int left = std::min(delay.left(), delay.right() + 1 - needed);
    delayEditor_->setGeometry(QRect(QPoint(left, row.top + 2), QPoint(delay.right(), row.bottom - 1)));
    delayEditor_->show();
    delayEditor_->raise();
    delayEditor_->setFocus(Qt::OtherFocusReason);
}

// A non-empty text becomes the first selected event's delay, and an empty one leaves the delay as
// it was; either way the editor is hidden. Returns false when no editor is showing, which
// mousePressEvent uses to tell whether the click was spent on closing it.
bool MacroEventList::commitDelayEditor() {
    if (delayEditor_ == nullptr || !delayEditor_->isVisible()) return false;
    const QString text = delayEditor_->text();
    if (!text.isEmpty()) {
        macros::Macro* macro = currentMacro();
        const int index = macro != nullptr ? macro->firstSelectedIndex() : -1;
        // The editor takes digits up to the longest delay only.
        if (index >= 0) macro->setDelay(static_cast<std::size_t>(index), text.toInt());
        delayEditor_->clear();
    }
    delayEditor_->hide();
    update();
    return true;
}

// Hides the editor without writing anything; returns whether one was showing.
bool MacroEventList::cancelDelayEditor() {
    if (delayEditor_ == nullptr || !delayEditor_->isVisible()) return false;
    delayEditor_->clear();
    delayEditor_->hide();
    update();
    return true;
}

// Without a bar the minimum is the visible row count, the same minimum setScrollPictures gives a
// new bar.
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
    if (macro == nullptr) {
        skinkit::paintFocusRing(painter, this);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(rowFont());
    const QPen glyphPen(kGlyphColor, 1);
    const QFontMetrics metrics(painter.font());
    // Only the rows in the view are looked at, so a long macro paints as fast as a short one.
    for (const std::size_t index : macro->rowsWithin(0, height())) {
        const macros::EventItem& event = macro->events()[index];
        const macros::MacroRect r = macro->rowAt(index);
        const int x = r.left + 2;
        const RowTexts texts = layOutRow(index, metrics);
        // Glyphs are 10 pixels wide from 2 pixels in: a dash for mouse events, a V for a key down
        // and an inverted V for a key up.
        painter.setPen(glyphPen);
        if (macros::hasMouseText(event.code, event.up)) {
            const int middle = (r.top + r.bottom) / 2;
            painter.drawLine(x, middle, x + 10, middle);
        } else if (texts.name.isEmpty()) {
            // A code with no key name shows neither glyph nor name; the delay stays.
        } else if (event.up == 0) {
            painter.drawLine(x, r.top + 6, x + 5, r.bottom - 6);
            painter.drawLine(x + 5, r.bottom - 6, x + 10, r.top + 6);
        } else if (event.up == 1) {
            painter.drawLine(x, r.bottom - 6, x + 5, r.top + 6);
            painter.drawLine(x + 5, r.top + 6, x + 10, r.bottom - 6);
        }
        // Selected rows are told apart by colour alone.
        painter.setPen(event.selected != 0 ? kSelectedTextColor : kTextColor);
        painter.drawText(texts.nameRect, Qt::AlignLeft | Qt::AlignVCenter, texts.name);
        painter.drawText(texts.delayRect, Qt::AlignRight | Qt::AlignVCenter, texts.delay);
    }
    skinkit::paintFocusRing(painter, this);
}

// A left press that closes the delay editor is spent on that, and its release is swallowed too;
// otherwise both the press and the release select at the pointer.
void MacroEventList::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        swallowRelease_ = commitDelayEditor();
        if (swallowRelease_) return;
        if (macros::Macro* macro = currentMacro()) macro->selectEventAt(at.x(), at.y());
        update();
    } else if (event->button() == Qt::RightButton) {
        // No menu while recording or before buildMenu; an open menu tree is closed first, so it
        // reopens at the new point.
        if (recorder_.recording() || menu_ == nullptr) return;
        // The menu acts on the event selected before; the right button selects nothing.
        if (menu_->isVisible()) menu_->closeTree();
        menu_->showAt(skinkit::SkinMenu::kTopLeft, mapToGlobal(at));
    }
}

void MacroEventList::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // std::exchange clears the flag as it reads it, so only one release is swallowed.
    if (std::exchange(swallowRelease_, false)) return;
    const QPoint at = event->position().toPoint();
    if (macros::Macro* macro = currentMacro()) macro->selectEventAt(at.x(), at.y());
    update();
}

// Without a bar or a macro the wheel event is ignored and can go to the parent. Partial deltas add
// up, so two deltas of 60 make one notch, and the sign survives the remainder. Turning forward
// gives a positive delta and lowers the position, which shows earlier rows, by notches times the
// desktop's lines per notch.
void MacroEventList::wheelEvent(QWheelEvent* event) {
    if (scrollBar_ == nullptr || currentMacro() == nullptr) {
        event->ignore();
        return;
    }
    // A notch moves as many rows as the desktop's wheel setting says; the bar's report
    // scrolls the rows, as a drag of its thumb does.
    wheelRemainder_ += event->angleDelta().y();
    const int notches = wheelRemainder_ / kWheelNotch;
    wheelRemainder_ %= kWheelNotch;
    if (notches != 0) {
        scrollBar_->setPosition(scrollBar_->position() - notches * QApplication::wheelScrollLines());
        scrollBar_->update();
        update();
    }
    event->accept();
}

void MacroEventList::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // A window of the menu tree coming up takes the activation, not the focus; the
    // menu's own watch closes it when the program goes to the background.
    const bool windowChange = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    // Focus that moves into the menu tree keeps the menu open; focus that moves anywhere else
    // closes it.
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
    // Keeps the bar at the right edge, over the full height, after a resize.
    if (scrollBar_ != nullptr) scrollBar_->setGeometry(width() - scrollBar_->width(), 0, scrollBar_->width(), height());
}

bool MacroEventList::event(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The menu and the delay editor are made again, in the new language, when next
        // needed; the rows are written in it at their next paint.
        if (menu_ != nullptr && !menu_->isVisible()) {
            delete menu_;
            menu_ = nullptr;
        }
        if (delayEditor_ != nullptr) {
            const QString limit = QCoreApplication::translate("MacroEventList",
                                                              "Delay in ms, 0 to %1: the most the mouse can hold")
                                      .arg(macros::kMaxMacroDelay);
            delayEditor_->setToolTip(limit);
            delayEditor_->setAccessibleDescription(limit);
        }
        update();
    }
    // Notifications: a menu bracket goes on to the parent, the scroll bar's value goes to
    // scrollToRow, and picks from the main menu, a button's submenu or the wheel submenu reach
    // menuPicked with the entry as value. Every notification counts as handled, even one with an
    // unknown id.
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
    if (event->type() == QEvent::ToolTip) {
        // A shortened text in full.
        const auto* help = static_cast<QHelpEvent*>(event);
        const macros::Macro* macro = currentMacro();
        const std::optional<std::size_t> index =
            macro != nullptr ? macro->rows().rowAtPoint(help->pos().x(), help->pos().y()) : std::nullopt;
        // Outside every row the tip is hidden, and the event is ignored but still reported as
        // handled.
        if (!index) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        const macros::EventItem& item = macro->events()[*index];
        QToolTip::showText(help->globalPos(),
                           shownEventText(item.code, item.up) + QStringLiteral(", ") + shownDelay(item.delay), this);
        return true;
    }
    return QWidget::event(event);
}

} // namespace tira::pages
