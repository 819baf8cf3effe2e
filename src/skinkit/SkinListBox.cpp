/*
 * Keeps a single-selection list of owned items whose rows are stacked 18 pixels apart from the
 * top, drawn over a background picture, with a scroll bar child made by setScrollPictures and
 * shown only while the last row reaches past the bottom. Scrolling moves the rows' rectangles
 * themselves: the scroll bar reports a position through event(), and scrollTo shifts every row so
 * that the row at that index ends at the list's bottom. A lazily made editor names a new item or
 * renames the selected one, and commitEditor turns its text into an item, with uniqueText adding a
 * counter when the name is taken. Selections, renames and deletions go to the parent widget as
 * notifications, and accessibility hears of item and current-row changes.
 */
#include "skinkit/SkinListBox.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

#include "skinkit/KeyboardFocus.h"
#include "skinkit/SkinAccessible.h"
#include "skinkit/SkinControl.h"
#include "skinkit/SkinEdit.h"
#include "skinkit/SkinResources.h"
#include "skinkit/SkinScrollBar.h"
#include "skinkit/SkinText.h"

namespace tira::skinkit {

SkinListBox::SkinListBox(QWidget* parent, int id, const QString& caption) : QWidget(parent) {
    setControlId(this, id);
    setAccessibleControl(this, QAccessible::List, caption);
    // paintEvent covers every pixel, with the background picture or black, so nothing underneath
    // needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Clicks and Tab both give the list focus, which keyPressEvent needs for the arrow keys.
    setFocusPolicy(Qt::StrongFocus);
}

SkinListBox::~SkinListBox() = default;

void SkinListBox::setBackground(const QImage& background) {
    background_ = background;
    update();
}

void SkinListBox::setScrollPictures(const QImage& track, const QImage& thumb, const QImage& thumbPressed,
                                    const QImage& firstButton, const QImage& firstButtonPressed,
                                    const QImage& secondButton, const QImage& secondButtonPressed) {
    // The scroll bar is made once and starts hidden; layOutRows shows it only when the rows
    // overflow, and it reports under kNotifyScrollBarId, which event() routes to scrollTo.
    if (scrollBar_ == nullptr) {
        scrollBar_ = new SkinScrollBar(this, kNotifyScrollBarId, QString());
        scrollBar_->hide();
    }
    // It sits along the right edge, as wide as the track picture and as tall as the list;
    // placeScrollBar keeps it there on resize.
    scrollBar_->setGeometry(width() - track.width(), 0, track.width(), height());
    scrollBar_->setPictures(track, thumb, thumbPressed, firstButton, firstButtonPressed, secondButton,
                            secondButtonPressed);
    // Until items overflow, the range and position start at the number of whole rows that fit, the
    // smallest position scrollTo accepts; a 100-pixel list gives 5.
    const int rows = visibleRows();
    scrollBar_->setRange(rows, rows + 1);
    scrollBar_->setPosition(rows);
}

void SkinListBox::placeScrollBar() {
    if (scrollBar_ != nullptr) {
        scrollBar_->setGeometry(width() - scrollBar_->width(), 0, scrollBar_->width(), height());
    }
}

// Only the scroll bar follows a resize; the rows keep their rectangles until the next layout.
void SkinListBox::resizeEvent(QResizeEvent*) { placeScrollBar(); }

void SkinListBox::placeRowsFromTop() {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // Row i starts 5 pixels down plus 18 per row, 4 pixels in from the left and 3 from the
        // right, so row 2 spans y 41 to 58; any scrolling done before is undone.
        const int top = 5 + kRowHeight * static_cast<int>(i);
        items_[i]->row = QRect(QPoint(4, top), QPoint(width() - 2 - 1, top + kRowHeight - 1));
    }
}

void SkinListBox::layOutRows() {
    placeRowsFromTop();
    // Overflow means the last row, placed from the top, ends below the list: with height 100, five
    // rows end at 95 and fit, while a sixth ends at 113.
    const bool overflow = !items_.empty() && items_.back()->row.bottom() + 1 > height();
    // Without scroll pictures there is no scroll bar, and rows past the bottom simply go unseen.
    if (scrollBar_ == nullptr) {
        return;
    }
    if (overflow) {
        scrollBar_->show();
        const int count = static_cast<int>(items_.size());
        // The maximum is the item count, and position count - 1 is the last row, which scrollTo
        // places at the bottom, so a fresh layout shows the newest item.
        scrollBar_->setRange(scrollBar_->minimum(), count);
        scrollBar_->setPosition(count - 1);
        scrollBar_->update();
    } else if (scrollBar_->isVisible()) {
        // Once everything fits again the bar hides; placeRowsFromTop has already put the rows back
        // at the top.
        scrollBar_->hide();
    }
}

// Shifts every row, seen or not; rows scrolled off have tops below 0 or past the height.
void SkinListBox::moveRows(int dy) {
    for (const auto& item : items_) {
        item->row.translate(0, dy);
    }
    update();
}

QRect SkinListBox::newRowRect() {
    const int right = width() - 2;
    if (items_.empty()) {
        // An empty list puts the first row at the very top, without the 5-pixel margin
        // placeRowsFromTop uses.
        return QRect(QPoint(3, 0), QPoint(right - 1, kRowHeight - 1));
    }
    int a = items_.back()->row.bottom() + 1;
    // b is how far a row added under the last one would reach past the bottom: with height 100 and
    // the last row ending at 95, a is 95 and b is 13, so the rows move up 15 and the new row
    // starts at 80.
    const int b = a - height() + kRowHeight;
    if (b > 0) {
        moveRows(-(b + 2));
        a = height() - 20;
    }
    return QRect(QPoint(3, a), QPoint(right - 1, a + kRowHeight - 1));
}

void SkinListBox::addItem(const QString& text, int id) {
    // The added item becomes the only selected one; its id is not checked against the others.
    clearSelection();
    newRowRect();
    auto item = std::make_unique<ListBoxItem>();
    item->text = text;
    item->id = id;
    item->selected = 1;
    items_.push_back(std::move(item));
    layOutRows();
    update();
    announceItemsChanged(this);
    // Accessibility learns of the new count and then that the last row, the new one, is current;
    // the owner is told the new id is selected.
    announceCurrentItem(this, static_cast<int>(items_.size()) - 1);
    sendNotification(parentWidget(), kNotifyListSelected, id);
}

void SkinListBox::newItem() {
    // A second call while the editor is open commits what was typed instead of opening another.
    if (commitEditor()) {
        return;
    }
    QRect rect = newRowRect();
    // The editor stops short of the shown scroll bar so both stay usable.
    if (scrollBar_ != nullptr && scrollBar_->isVisible()) {
        rect.setRight(rect.right() - scrollBar_->width());
    }
    // The text is empty and openEditor clears renamingId_, so the commit adds an item rather than
    // renaming one.
    openEditor(rect, {});
}

bool SkinListBox::renameSelectedItem() {
    // A name still being typed is committed first, so the editor can be reused for this row.
    commitEditor();
    const int index = selectedIndex();
    if (index < 0) return false;
    bringIntoView(index);
    const ListBoxItem& item = *items_[static_cast<std::size_t>(index)];
    QRect rect = item.row;
    if (scrollBar_ != nullptr && scrollBar_->isVisible()) {
        rect.setRight(rect.right() - scrollBar_->width());
    }
    openEditor(rect, item.text);
    // Set after openEditor, which resets it to 0; in the other order the commit would add a new
    // item instead of renaming.
    renamingId_ = item.id;
    return true;
}

void SkinListBox::openEditor(const QRect& rect, const QString& text) {
    if (editor_ == nullptr) {
        // Made on first use as a child of the list, with a size-16 Arial skin font, and reused
        // after that.
        editor_ = new SkinEdit(this, 0, QStringLiteral("name"));
        editor_->setFont(skinFont(QStringLiteral("Arial"), 16));
    }
    renamingId_ = 0;
    editor_->setText(text);
    // All of the text is selected, so typing replaces an old name outright.
    editor_->selectAll();
    editor_->setGeometry(rect);
    editor_->show();
    editor_->setFocus();
}

bool SkinListBox::commitEditor() {
    // Hidden or never made means nothing is being typed; callers take false as leave to carry on
    // with their own action.
    if (editor_ == nullptr || editor_->isHidden()) {
        return false;
    }
    const QString text = editor_->text();
    // Read and cleared in one step, so the next opening starts as a new item even if the rename
    // changes nothing.
    const int renaming = std::exchange(renamingId_, 0);
    if (renaming != 0) {
        renameItem(renaming, text);
    } else if (!text.isEmpty()) {
        // An empty new name adds nothing, yet the editor still closes and true is still returned.
        addTypedItem(text);
    }
    editor_->clear();
    // The keyboard goes back to the list it came from.
    const bool hadFocus = editor_->hasFocus();
    editor_->hide();
    if (hadFocus) setFocus(Qt::OtherFocusReason);
    update();
    return true;
}

void SkinListBox::renameItem(int id, const QString& text) {
    const auto found = std::find_if(items_.begin(), items_.end(), [id](const auto& item) { return item->id == id; });
    // Nothing changes for an unknown id, an empty text or the same text; otherwise the text is
    // made unique among all items, so renaming to an existing "Macro" gives "Macro(1)".
    if (found == items_.end() || text.isEmpty() || text == (*found)->text) return;
    (*found)->text = uniqueText(text);
    update();
    announceItemsChanged(this);
    sendNotification(parentWidget(), kNotifyListRenamed, id);
}

QString SkinListBox::uniqueText(QString text) const {
    const auto taken = [this](const QString& candidate) {
        return std::any_of(items_.begin(), items_.end(), [&](const auto& item) { return item->text == candidate; });
    };
    // Each pass tries the next number until no item has the text: a taken "Macro" becomes
    // "Macro(1)", then "Macro(2)" if that is taken too.
    while (taken(text)) {
        // Only the first "(" counts, so "A(x)(2)" reads "x)(2" as the number, toInt gives 0, and
        // the text becomes "A(1)".
        const qsizetype open = text.indexOf(QLatin1Char('('));
        if (open < 0) {
            text += QStringLiteral("(1)");
            continue;
        }
        // "Name(n)" becomes "Name(n+1)"; what follows "(" is read without its last
        // character, the closing parenthesis.
        const QString number = text.mid(open + 1).chopped(std::min<qsizetype>(1, text.size() - open - 1));
        const int n = number.toInt();
        text = text.left(open) + QLatin1Char('(') + QString::number(n + 1) + QLatin1Char(')');
    }
    return text;
}

void SkinListBox::addTypedItem(QString text) {
    clearSelection();
    newRowRect();
    // The new id is one past the largest id in the list but never below kFirstTypedId: ids 3 and 7
    // give 16, ids 3 and 20 give 21.
    int largest = kFirstTypedId - 1;
    for (const auto& item : items_) {
        largest = std::max(largest, item->id);
    }
    auto item = std::make_unique<ListBoxItem>();
    item->id = largest + 1;
    // Made unique before the item joins the list, so the name is never compared with itself.
    item->text = uniqueText(std::move(text));
    item->selected = 1;
    // Kept aside because the item is moved into the list on the next line.
    const int id = item->id;
    items_.push_back(std::move(item));
    layOutRows();
    update();
    announceItemsChanged(this);
    announceCurrentItem(this, static_cast<int>(items_.size()) - 1);
    sendNotification(parentWidget(), kNotifyListSelected, id);
}

void SkinListBox::deleteSelectedItem() {
    const auto found = std::find_if(items_.begin(), items_.end(), [](const auto& item) { return item->selected; });
    if (found == items_.end()) {
        return;
    }
    const auto index = static_cast<std::size_t>(found - items_.begin());
    // The owner hears of the deletion while the item and its id still exist.
    sendNotification(parentWidget(), kNotifyListDeleted, (*found)->id);
    items_.erase(found);
    int selectedId = 0;
    // The item that slid into the deleted place is selected, or the one before it when the last
    // was deleted: deleting index 2 of three selects index 1. An emptied list reports id 0.
    if (index < items_.size()) {
        items_[index]->selected = 1;
        selectedId = items_[index]->id;
    } else if (index > 0) {
        items_[index - 1]->selected = 1;
        selectedId = items_[index - 1]->id;
    }
    sendNotification(parentWidget(), kNotifyListSelected, selectedId);
    layOutRows();
    update();
    announceItemsChanged(this);
    announceCurrentItem(this, selectedIndex());
}

void SkinListBox::setItems(std::vector<ListBoxItem> items) {
    // An open editor is hidden without committing, so a half-typed name is dropped.
    if (editor_ != nullptr) editor_->hide();
    items_.clear();
    for (ListBoxItem& item : items) {
        // The owner's selection flags are overridden and each row is placed by layOutRows below.
        item.selected = 0;
        items_.push_back(std::make_unique<ListBoxItem>(std::move(item)));
    }
    layOutRows();
    // The rows start at the top, and so does the thumb (which scrolls the rows there
    // as the scroll bar counts: up to a few pixels off the top).
    if (scrollBar_ != nullptr && scrollBar_->isVisible()) {
        scrollBar_->setPosition(scrollBar_->minimum());
        placeRowsFromTop();
    }
    update();
    announceItemsChanged(this);
}

void SkinListBox::clearSelectedItem() {
    clearSelection();
    update();
}

ListBoxItem* SkinListBox::selectedItem() const {
    const auto found = std::find_if(items_.begin(), items_.end(), [](const auto& item) { return item->selected; });
    // Returns the first selected row, or null when none is.
    return found == items_.end() ? nullptr : found->get();
}

// Rows scrolled out of view keep rectangles outside the widget, so a point in the list finds only
// a row that overlaps it; -1 when none does.
int SkinListBox::itemIndexAt(QPoint point) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i]->row.contains(point)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SkinListBox::clearSelection() {
    for (const auto& item : items_) {
        item->selected = 0;
    }
}

// The index must be valid; the row is marked and accessibility told, but the owner is not, which
// the press handling relies on.
void SkinListBox::selectOnly(int index) {
    clearSelection();
    items_[static_cast<std::size_t>(index)]->selected = 1;
    update();
    announceCurrentItem(this, index);
}

int SkinListBox::selectedIndex() const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i]->selected) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SkinListBox::chooseRow(int index) {
    // Out-of-range indices, including any index in an empty list, are ignored.
    if (index < 0 || index >= static_cast<int>(items_.size())) {
        return;
    }
    // An open editor is committed first, which may add an item at the end or rename one before
    // this row is selected.
    commitEditor();
    selectOnly(index);
    bringIntoView(index);
    sendNotification(parentWidget(), kNotifyListSelected, items_[static_cast<std::size_t>(index)]->id);
}

void SkinListBox::bringIntoView(int index) {
    // Without a shown scroll bar nothing scrolls.
    if (scrollBar_ == nullptr || scrollBar_->isHidden()) {
        return;
    }
    // The scroll bar's report scrolls the rows: its position is the row that ends at
    // the list's bottom.
    const QRect row = items_[static_cast<std::size_t>(index)]->row;
    // A row below the bottom becomes the bottom row.
    if (row.bottom() >= height()) {
        scrollBar_->setPosition(index);
    } else if (row.top() < 0) {
        // A row above the top becomes the top row: with 5 visible rows, index 2 asks for position
        // 6 so rows 2 to 6 show, and index 0 asks for 5, the smallest position scrollTo accepts.
        scrollBar_->setPosition(std::max(visibleRows(), index + visibleRows() - 1));
    }
    scrollBar_->update();
}

void SkinListBox::focusInEvent(QFocusEvent*) { update(); }

void SkinListBox::focusOutEvent(QFocusEvent*) { update(); }

void SkinListBox::keyPressEvent(QKeyEvent* event) {
    const int count = static_cast<int>(items_.size());
    const int current = selectedIndex();
    int target = -1;
    // Any modifier leaves the key to QWidget, so Shift or Ctrl with an arrow does not move the
    // selection.
    if (event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    // With nothing selected current is -1, so Up picks the last row and Down the first.
    case Qt::Key_Up: target = current < 0 ? count - 1 : current - 1; break;
    case Qt::Key_Down: target = current + 1; break;
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = count - 1; break;
    default: QWidget::keyPressEvent(event); return;
    }
    // There is no wrapping: Up on the first row gives -1 and Down on the last gives count, both
    // ignored, as is every key in an empty list.
    if (target >= 0 && target < count && target != current) {
        chooseRow(target);
    }
}

void SkinListBox::scrollTo(int position) {
    const int rows = visibleRows();
    // Positions below the visible row count would need no scrolling past the top rows, so they and
    // positions past the last item are ignored.
    if (position < rows || position >= static_cast<int>(items_.size())) {
        return;
    }
    const int rowBottom = items_[static_cast<std::size_t>(position)]->row.bottom() + 1;
    // The row at the position ends at the bottom; the smallest position adds 8 pixels, so in a
    // 100-pixel list row 0 lands with its top at 0 rather than 5.
    moveRows(height() - rowBottom + (position == rows ? 8 : 0));
}

void SkinListBox::wheelEvent(QWheelEvent* event) {
    // Integer division drops partial notches: one notch of 120 is 3 rows, while a high-resolution
    // wheel's 60 gives 0 and goes to QWidget.
    const int rows = event->angleDelta().y() / 120 * 3; // three rows a notch
    if (scrollBar_ == nullptr || scrollBar_->isHidden() || rows == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    // The scroll bar reports the new position, which scrolls the rows.
    scrollBar_->setPosition(scrollBar_->position() - rows);
    scrollBar_->update();
    event->accept();
}

QRect SkinListBox::textRect(const ListBoxItem& item) const {
    QRect text = item.row;
    // An icon goes before the text.
    if (!item.icon.isNull()) text.setLeft(text.left() + kIconSize + 5);
    // The scroll bar covers the right end of the rows while it shows.
    if (scrollBar_ != nullptr && !scrollBar_->isHidden()) text.setRight(std::min(text.right(), scrollBar_->x() - 2));
    return text;
}

QRect SkinListBox::textInkRect(const ListBoxItem& item) const {
    // Laid out with the widget's current font and textRect, as paintEvent lays out the row.
    return layOutLine(fontMetrics(), item.text, textRect(item)).ink;
}

bool SkinListBox::event(QEvent* event) {
    if (const NotifyEvent* note = asNotification(event)) {
        if (note->id() == kNotifyScrollBarId) {
            scrollTo(note->value());
        }
        // Every notification ends here; only the scroll bar's is acted on, and the rest are
        // swallowed.
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        // A shortened name shows in full where the pointer rests.
        const auto* help = static_cast<QHelpEvent*>(event);
        const int index = itemIndexAt(help->pos());
        const ListBoxItem* item = index >= 0 ? items_[static_cast<std::size_t>(index)].get() : nullptr;
        if (item != nullptr && layOutLine(fontMetrics(), item->text, textRect(*item)).shortened) {
            QToolTip::showText(help->globalPos(), item->text, this);
        } else {
            // Any other spot hides a tooltip still showing for another row.
            QToolTip::hideText();
        }
        // Returning true keeps QWidget from showing a tooltip of its own.
        return true;
    }
    return QWidget::event(event);
}

void SkinListBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // A press that closes the editor only commits its name, and swallowRelease_ makes the matching
    // release do nothing.
    swallowRelease_ = commitEditor();
    if (swallowRelease_) {
        return;
    }
    const int index = itemIndexAt(event->position().toPoint());
    if (index >= 0) {
        // The press highlights at once; the owner hears of it only on release.
        selectOnly(index);
    }
}

void SkinListBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    if (swallowRelease_) {
        swallowRelease_ = false;
        return;
    }
    const int index = itemIndexAt(event->position().toPoint());
    // The row under the release is chosen and reported, even if the press began on another row.
    if (index >= 0) {
        selectOnly(index);
        sendNotification(parentWidget(), kNotifyListSelected, items_[static_cast<std::size_t>(index)]->id);
    }
}

void SkinListBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Without a background picture the list is black; otherwise the picture is stretched over the
    // whole widget.
    if (background_.isNull()) {
        painter.fillRect(rect(), Qt::black);
    } else {
        painter.drawImage(rect(), background_);
    }
    for (const auto& item : items_) {
        if (!item->icon.isNull()) {
            const QRect& row = item->row;
            // The icon is centred in its 18-pixel row, 1 pixel from top and bottom.
            painter.drawImage(QRect(row.left(), row.top() + (row.height() - kIconSize) / 2, kIconSize, kIconSize),
                              item->icon);
        }
        painter.setPen(item->selected ? item->selectedTextColor : item->textColor);
        // Selected rows use their own colour; the text is shortened to textRect, which keeps it
        // clear of an icon and a shown scroll bar.
        drawLine(painter, layOutLine(painter.fontMetrics(), item->text, textRect(*item)));
    }
    // The focus ring goes last, over the rows.
    paintFocusRing(painter, this);
}

void SkinListBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setFont(withLanguageFont(font()));
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace tira::skinkit
