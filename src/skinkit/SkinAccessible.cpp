/*
 * Gives the kit's self-drawn controls their accessibility interfaces and sends their accessibility
 * events. A factory, installed once, picks an interface class by widget type: dialogs, message
 * boxes and text fields first, then kit controls that draw their own rows, face buttons, the
 * three-thumb slider and the range controls, with a plain control interface for any other kit
 * control. Rows and thumbs have no QObject, so their interfaces are made on first request,
 * registered with Qt and cached by index in the interface that owns them. Actions asked for by
 * assistive technology are queued back to the event loop. Each announce function returns at once
 * unless a watcher is set or Qt accessibility is active.
 */
#include "skinkit/SkinAccessible.h"

#include <QCoreApplication>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QWindow>

#include <functional>

#include "skinkit/AccessibleItems.h"
#include "skinkit/ColorPanel.h"
#include "skinkit/ColorSwatchButton.h"
#include "skinkit/SkinButton.h"
#include "skinkit/SkinCheckBox.h"
#include "skinkit/SkinComboButton.h"
#include "skinkit/SkinControl.h"
#include "skinkit/SkinDialog.h"
#include "skinkit/SkinEdit.h"
#include "skinkit/SkinMenu.h"
#include "skinkit/SkinProgressBar.h"
#include "skinkit/SkinScrollBar.h"
#include "skinkit/SkinSlider.h"
#include "skinkit/SkinTripleSlider.h"

namespace tira::skinkit {

namespace {

// Does what an action asks once control is back in the event loop: a pop-up the action
// opens runs a loop of its own, and assistive technology waits for the action's answer
// (over AT-SPI it would wait until the pop-up closed).
void actLater(QWidget* control, std::function<void()> act) {
    // Posted as a queued call on the control, so it runs only after the current accessibility
    // request has returned. The QPointer guard drops the call if the control is deleted before
    // then.
    QMetaObject::invokeMethod(
        control, [guard = QPointer<QWidget>(control), act = std::move(act)] {
            if (guard != nullptr) act();
        },
        Qt::QueuedConnection);
}

bool choiceRole(QAccessible::Role role) {
    // The roles that report a checkable, checked state.
    return role == QAccessible::CheckBox || role == QAccessible::RadioButton || role == QAccessible::PageTab;
}

// Child interfaces that stand for no QObject (rows, thumbs): made on first use,
// registered so that assistive technology can hold on to them, and dropped with the
// interface that made them.
class ChildCache {
public:
    ChildCache() = default;
    ChildCache(const ChildCache&) = delete;
    ChildCache& operator=(const ChildCache&) = delete;
    ~ChildCache() {
        // Deleting by id removes each registered child, so a cached row or thumb lives exactly as
        // long as the interface that owns the cache.
        for (const QAccessible::Id id : std::as_const(ids_)) QAccessible::deleteAccessibleInterface(id);
    }

    template <typename Make>
    QAccessibleInterface* get(int index, Make make) {
        // The first request for an index calls make and registers the result; later requests look
        // it up by id. Each index therefore maps to one interface for the cache's whole life.
        const auto found = ids_.constFind(index);
        if (found != ids_.constEnd()) return QAccessible::accessibleInterface(*found);
        QAccessibleInterface* child = make();
        ids_.insert(index, QAccessible::registerAccessibleInterface(child));
        return child;
    }
    // The index the child was made for, or -1.
    int indexOf(const QAccessibleInterface* child) const {
        for (auto it = ids_.constBegin(); it != ids_.constEnd(); ++it) {
            // A linear search over the cached children, matched by pointer; a child that was never
            // requested is not found.
            if (QAccessible::accessibleInterface(it.value()) == child) return it.key();
        }
        return -1;
    }

private:
    QHash<int, QAccessible::Id> ids_;
};

// What every kit control reports: the role it was given, and its pop-up windows (a
// drop-down's menu, the colour button's panel) as children after its child widgets.
class ControlAccessible : public QAccessibleWidget {
public:
    // The role is read from the widget when the interface is made, and role() reads it again on
    // every call.
    explicit ControlAccessible(QWidget* widget) : QAccessibleWidget(widget, controlRole(widget)) {}

    // The owner may change it after the control was made.
    QAccessible::Role role() const override { return controlRole(widget()); }

    // An open pop-up is one extra child after the widget's own children. For example, three child
    // widgets and a pop-up give a count of 4, with the pop-up at index 3.
    int childCount() const override { return QAccessibleWidget::childCount() + (popup() != nullptr ? 1 : 0); }
    QAccessibleInterface* child(int index) const override {
        const int own = QAccessibleWidget::childCount();
        if (index == own && popup() != nullptr) return QAccessible::queryAccessibleInterface(popup());
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Matched by object, so the pop-up's index is always the count of the widget's own
        // children.
        if (child != nullptr && popup() != nullptr && child->object() == popup())
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

    // A pop-up belongs to the control that opens it, not to the application.
    QAccessibleInterface* parent() const override {
        QWidget* owner = widget()->parentWidget();
        // Only a window whose parent widget is a kit control other than a menu reports that
        // control as its parent. A menu's submenus are placed under their items by
        // ItemsAccessible::parent instead.
        if (widget()->isWindow() && owner != nullptr && isSkinControl(owner) &&
            qobject_cast<SkinMenu*>(owner) == nullptr) {
            return QAccessible::queryAccessibleInterface(owner);
        }
        return QAccessibleWidget::parent();
    }

protected:
    // The control's pop-up window: a kit control that is a window of its own. A menu's
    // submenus belong to its items instead.
    QWidget* popup() const {
        // A menu never reports a pop-up child here.
        if (qobject_cast<const SkinMenu*>(widget()) != nullptr) return nullptr;
        // The first child that is both a window and a kit control is taken; any later one is not
        // reported.
        for (QObject* child : widget()->children()) {
            auto* window = qobject_cast<QWidget*>(child);
            if (window != nullptr && window->isWindow() && isSkinControl(window)) return window;
        }
        return nullptr;
    }
};

// Push, picture, choice and check buttons, the drop-downs and the colour button.
class ButtonAccessible : public ControlAccessible {
public:
    explicit ButtonAccessible(SkinFaceButton* button) : ControlAccessible(button) {}

    QAccessible::State state() const override {
        QAccessible::State state = ControlAccessible::state();
        const SkinFaceButton* button = faceButton();
        // Pressed only when the face is drawn pressed and the button also reports pressed.
        state.pressed = button->state() == SkinFaceButton::kPressed && button->pressed();
        if (choiceRole(role())) {
            state.checkable = true;
            state.checked = isChecked();
        }
        // A drop-down always claims a pop-up, even before one exists. It is expanded only while
        // that pop-up is visible, and collapsed otherwise.
        if (popup() != nullptr || qobject_cast<const SkinComboButton*>(button) != nullptr) {
            state.hasPopup = true;
            state.expanded = popup() != nullptr && popup()->isVisible();
            state.collapsed = !state.expanded;
        }
        return state;
    }

    QString text(QAccessible::Text t) const override {
        // A drop-down is named for what it sets; the choice it shows is its value.
        const bool dropDown = qobject_cast<const SkinComboButton*>(faceButton()) != nullptr;
        // With an empty caption, the name falls back to the default text.
        if (t == QAccessible::Name && dropDown && !controlCaption(faceButton()).isEmpty()) {
            return controlCaption(faceButton());
        }
        if (t == QAccessible::Value) {
            if (const auto* combo = qobject_cast<const SkinComboButton*>(faceButton())) return combo->caption();
            if (const auto* swatch = qobject_cast<const ColorSwatchButton*>(faceButton())) {
                // The colour is given as red, green and blue numbers through colourName.
                return colourName(swatch->colour());
            }
        }
        return ControlAccessible::text(t);
    }

    QStringList actionNames() const override {
        // A check box offers toggle and every other role offers press. A pop-up adds show-menu,
        // and the widget's default actions follow.
        QStringList names{role() == QAccessible::CheckBox ? toggleAction() : pressAction()};
        if (state().hasPopup) names << showMenuAction();
        return names + ControlAccessible::actionNames();
    }
    void doAction(const QString& name) override {
        // All three actions do the same thing, activate(), and they run queued. Enabled is checked
        // again inside the queued call because it may change before the loop gets to it.
        if (!faceButton()->isEnabled()) return;
        if (name == pressAction() || name == toggleAction() || name == showMenuAction()) {
            SkinFaceButton* button = faceButton();
            actLater(button, [button] {
                if (button->isEnabled()) button->activate();
            });
        } else {
            ControlAccessible::doAction(name);
        }
    }

private:
    SkinFaceButton* faceButton() const { return static_cast<SkinFaceButton*>(widget()); }
    bool isChecked() const {
        if (const auto* box = qobject_cast<const SkinCheckBox*>(faceButton())) return box->checked();
        if (const auto* button = qobject_cast<const SkinButton*>(faceButton())) return button->selected();
        if (const auto* combo = qobject_cast<const SkinComboButton*>(faceButton())) return combo->selected();
        return false;
    }
};

// The range and position of the one-thumb slider, the scroll bar and the progress bars.
struct Range {
    int value = 0;
    int minimum = 0;
    int maximum = 0;
    int step = 0; // 0: read only
};

Range rangeOf(const QWidget* widget) {
    // A scroll bar always steps by 1. A progress bar has step 0, so it reads as read-only. Any
    // other widget gets all zeros.
    if (const auto* slider = qobject_cast<const SkinSlider*>(widget)) {
        return {slider->value(), slider->minimum(), slider->maximum(), slider->step()};
    }
    if (const auto* bar = qobject_cast<const SkinScrollBar*>(widget)) {
        return {bar->position(), bar->minimum(), bar->maximum(), 1};
    }
    if (const auto* progress = qobject_cast<const SkinProgressBar*>(widget)) {
        return {progress->position(), progress->minimum(), progress->maximum(), 0};
    }
    return {};
}

class ValueAccessible : public ControlAccessible, public QAccessibleValueInterface {
public:
    explicit ValueAccessible(QWidget* widget) : ControlAccessible(widget) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Lets assistive technology reach the value through QAccessibleValueInterface.
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return ControlAccessible::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        // The value text is the bare number of rangeOf, whatever the control type.
        if (t == QAccessible::Value) return QString::number(rangeOf(widget()).value);
        return ControlAccessible::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = ControlAccessible::state();
        // Progress bars come out read-only because rangeOf gives them a step of 0.
        state.readOnly = rangeOf(widget()).step == 0;
        return state;
    }

    QVariant currentValue() const override { return rangeOf(widget()).value; }
    // Only the slider and the scroll bar accept a new value; a progress bar silently ignores one.
    void setCurrentValue(const QVariant& value) override {
        if (!widget()->isEnabled()) return;
        if (auto* slider = qobject_cast<SkinSlider*>(widget())) {
            slider->moveTo(value.toInt());
        } else if (auto* bar = qobject_cast<SkinScrollBar*>(widget())) {
            bar->setPosition(value.toInt());
            // The scroll bar is repainted here after setPosition.
            bar->update();
        }
    }
    QVariant maximumValue() const override { return rangeOf(widget()).maximum; }
    QVariant minimumValue() const override { return rangeOf(widget()).minimum; }
    QVariant minimumStepSize() const override { return rangeOf(widget()).step; }
};

// One thumb of the three-thumb slider, as a slider of its own.
class ThumbAccessible : public QAccessibleInterface, public QAccessibleValueInterface {
public:
    // TripleSliderAccessible numbers thumbs from 1, so child 0 is made with thumb 1.
    ThumbAccessible(SkinTripleSlider* slider, int thumb) : slider_(slider), thumb_(thumb) {}

    // Valid only while the slider widget still exists.
    bool isValid() const override { return !slider_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return slider_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(slider_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        switch (t) {
        // The name is the slider's accessible name followed by "step" and the thumb number from 1.
        case QAccessible::Name: return QStringLiteral("%1 step %2").arg(slider_->accessibleName()).arg(thumb_);
        case QAccessible::Value: return QString::number(slider_->value(thumb_));
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        // thumbRect is in slider coordinates and is mapped to screen coordinates.
        const QRect thumb = slider_->thumbRect(thumb_);
        return {slider_->mapToGlobal(thumb.topLeft()), thumb.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Slider; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        // Focused only when the slider has focus and its keyboard thumb is this one.
        state.focused = slider_->hasFocus() && slider_->keyboardThumb() == thumb_;
        // Disabled either by the widget or by the track's own disabled state.
        state.disabled = !slider_->isEnabled() || slider_->state() == SkinTrackControl::kDisabled;
        state.invisible = !slider_->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // A thumb offers only the value interface.
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
    }

    QVariant currentValue() const override { return slider_->value(thumb_); }
    void setCurrentValue(const QVariant& value) override {
        // Ignored while the slider is disabled.
        if (slider_->isEnabled()) slider_->moveThumbTo(thumb_, value.toInt());
    }
    QVariant maximumValue() const override { return slider_->maximum(); }
    QVariant minimumValue() const override { return slider_->minimum(); }
    QVariant minimumStepSize() const override { return slider_->step(); }

private:
    QPointer<SkinTripleSlider> slider_;
    int thumb_;
};

// The three-thumb slider: its value is the thumb the keyboard moves; each thumb is a child.
class TripleSliderAccessible : public ValueAccessible {
public:
    explicit TripleSliderAccessible(SkinTripleSlider* slider) : ValueAccessible(slider) {}

    // Exactly kThumbs children; the slider's child widgets are not listed.
    int childCount() const override { return SkinTripleSlider::kThumbs; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= SkinTripleSlider::kThumbs) return nullptr;
        // Child indices start at 0 and thumb numbers at 1, so child 0 is thumb 1.
        return thumbs_.get(index, [this, index] { return new ThumbAccessible(slider(), index + 1); });
    }
    // Only thumbs already made are found; a thumb never requested gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override { return thumbs_.indexOf(child); }
    QAccessibleInterface* focusChild() const override {
        // keyboardThumb counts from 1, so subtracting 1 gives the child index. There is no focus
        // child while the slider is unfocused.
        return slider()->hasFocus() ? child(slider()->keyboardThumb() - 1) : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        // Goes past ValueAccessible::text because rangeOf knows nothing of this slider; the value
        // is the keyboard thumb's.
        if (t == QAccessible::Value) return QString::number(slider()->value(slider()->keyboardThumb()));
        return ControlAccessible::text(t);
    }
    QVariant currentValue() const override { return slider()->value(slider()->keyboardThumb()); }
    void setCurrentValue(const QVariant& value) override {
        if (slider()->isEnabled()) slider()->moveThumbTo(slider()->keyboardThumb(), value.toInt());
    }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->step(); }

private:
    SkinTripleSlider* slider() const { return static_cast<SkinTripleSlider*>(widget()); }
    mutable ChildCache thumbs_;
};

// One row of a control that draws its own rows.
class ItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // index is the row number. owner_ is guarded by a QPointer, but items_ is a plain pointer to
    // the same object.
    ItemAccessible(QWidget* owner, AccessibleItems* items, int index) : owner_(owner), items_(items), index_(index) {}

    // A row becomes invalid once its owner is gone or the row count drops to its index or below;
    // for example, row 5 after the list shrinks to 5 rows.
    bool isValid() const override { return !owner_.isNull() && index_ < items_->accessibleItemCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_); }
    QAccessibleInterface* child(int index) const override {
        // A row's only possible child is the pop-up its owner reports for that row, at index 0.
        QWidget* popup = items_->accessibleItemPopup(index_);
        return index == 0 && popup != nullptr ? QAccessible::queryAccessibleInterface(popup) : nullptr;
    }
    int childCount() const override { return items_->accessibleItemPopup(index_) != nullptr ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        QWidget* popup = items_->accessibleItemPopup(index_);
        return child != nullptr && popup != nullptr && child->object() == popup ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        // Only the name is given; every other text is empty.
        return t == QAccessible::Name ? items_->accessibleItemText(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QRect row = items_->accessibleItemRect(index_);
        // The row rect is in owner coordinates and is mapped to screen coordinates.
        return {owner_->mapToGlobal(row.topLeft()), row.size()};
    }
    QAccessible::Role role() const override { return items_->accessibleItemRole(); }
    QAccessible::State state() const override {
        QAccessible::State state;
        const bool selected = items_->accessibleItemSelected(index_);
        // Menu items are not selectable; rows of any other role are.
        state.selectable = role() != QAccessible::MenuItem;
        state.selected = selected;
        state.focusable = true;
        // A selected row counts as focused when its owner has focus or is a window of its own,
        // such as a pop-up.
        state.focused = selected && (owner_->hasFocus() || owner_->isWindow());
        state.disabled = !owner_->isEnabled() || !items_->accessibleItemEnabled(index_);
        // Hidden when the owner is hidden or the row lies outside the owner's rect, such as a row
        // scrolled out of view; offscreen mirrors this.
        state.invisible = !owner_->isVisible() || !owner_->rect().intersects(items_->accessibleItemRect(index_));
        state.offscreen = state.invisible;
        state.hasPopup = items_->accessibleItemHasPopup(index_);
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override {
        // Rows of a control whose items do not act offer no action at all.
        return items_->accessibleItemsAct() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        if (name != pressAction() || !items_->accessibleItemsAct()) return;
        // Captures copies, and the queued call checks again that the owner is enabled, the row
        // still exists and the row is enabled, because the rows may change before the loop runs
        // it.
        actLater(owner_, [owner = owner_, items = items_, index = index_] {
            if (owner->isEnabled() && index < items->accessibleItemCount() && items->accessibleItemEnabled(index)) {
                items->activateAccessibleItem(index);
            }
        });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QWidget> owner_;
    AccessibleItems* items_;
    int index_;
};

// A control that draws its own rows: its rows first, then its child widgets (editor,
// scroll bar).
class ItemsAccessible : public ControlAccessible {
public:
    ItemsAccessible(QWidget* widget, AccessibleItems* items) : ControlAccessible(widget), items_(items) {}

    // Rows come first, then child widgets. For example, 4 rows and a scroll bar give 5 children,
    // with the scroll bar at index 4.
    int childCount() const override { return items_->accessibleItemCount() + ControlAccessible::childCount(); }
    QAccessibleInterface* child(int index) const override {
        const int count = items_->accessibleItemCount();
        if (index < 0) return nullptr;
        // Index 4 in that example becomes own child 0.
        if (index >= count) return ControlAccessible::child(index - count);
        return rows_.get(index, [this, index] { return new ItemAccessible(widget(), items_, index); });
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const int row = rows_.indexOf(child);
        // A cached row past the current row count is reported as not a child.
        if (row >= 0) return row < items_->accessibleItemCount() ? row : -1;
        const int own = ControlAccessible::indexOfChild(child);
        // A widget child's index is shifted past the rows.
        return own < 0 ? -1 : own + items_->accessibleItemCount();
    }
    QAccessibleInterface* focusChild() const override {
        // The first selected row is the focus child; with none selected, the widget's default
        // applies.
        for (int i = 0; i < items_->accessibleItemCount(); ++i) {
            if (items_->accessibleItemSelected(i)) return child(i);
        }
        return ControlAccessible::focusChild();
    }
    // A submenu belongs to the item that opens it.
    QAccessibleInterface* parent() const override {
        const auto* menu = qobject_cast<const SkinMenu*>(widget());
        if (menu != nullptr && menu->parentMenu() != nullptr) {
            const auto& items = menu->parentMenu()->items();
            for (std::size_t i = 0; i < items.size(); ++i) {
                // Finds the parent menu's item whose id matches this submenu's id and returns that
                // row's interface. If no item matches, the default parent is used.
                if (items[i]->id == menu->id()) {
                    return QAccessible::queryAccessibleInterface(menu->parentMenu())->child(static_cast<int>(i));
                }
            }
        }
        return ControlAccessible::parent();
    }

private:
    AccessibleItems* items_;
    mutable ChildCache rows_;
};

// The kit's text field, read and edited as text; one that holds a number in a range (see
// SkinEdit::setNumberRange) is a value with that range and a step of one as well. (Made
// for every field: Qt asks for a field's interface while the field is being built,
// before its owner can give it a range.)
class EditAccessible : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface,
                              public QAccessibleValueInterface {
public:
    // The role is fixed as editable text for every field.
    explicit EditAccessible(SkinEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        switch (type) {
        case QAccessible::TextInterface: return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface: return static_cast<QAccessibleEditableTextInterface*>(this);
        case QAccessible::ValueInterface:
            // The value interface is offered only while the field holds a number, so a plain text
            // field does not look like a value.
            return edit()->holdsNumber() ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
        default: return QAccessibleWidget::interface_cast(type);
        }
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return edit()->text();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        // A read-only field ignores a new value; other texts go to the default handling.
        if (t == QAccessible::Value && !edit()->isReadOnly()) {
            edit()->setText(text);
        } else {
            QAccessibleWidget::setText(t, text);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !edit()->isReadOnly();
        state.readOnly = edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The value.
    QVariant currentValue() const override { return edit()->number(); }
    void setCurrentValue(const QVariant& value) override {
        if (edit()->isEnabled() && !edit()->isReadOnly()) edit()->setNumber(value.toInt());
    }
    QVariant maximumValue() const override { return edit()->numberMaximum(); }
    QVariant minimumValue() const override { return edit()->numberMinimum(); }
    QVariant minimumStepSize() const override { return 1; }

    // The text, its caret and its selection.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) edit()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        // setSelection takes a start and a length, hence end minus start.
        if (index == 0) edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    // mid takes a start and a length, so this returns the characters from start up to end.
    QString text(int start, int end) const override { return edit()->text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }
    QRect characterRect(int offset) const override {
        const QFontMetrics metrics(edit()->font());
        const QString shown = edit()->text();
        // left is the width of the text before offset. For "ab" at offset 1, the box starts at the
        // width of "a" and is as wide as "b". Past the end it is 1 pixel wide, and it always
        // covers the field's full height.
        const int left = metrics.horizontalAdvance(shown.left(offset));
        const int width = offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 1;
        return {edit()->mapToGlobal(QPoint(left, 0)), QSize(width, edit()->height())};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    // No attributes: the run is empty, starting and ending at offset.
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (edit()->isReadOnly()) return;
        QString changed = edit()->text();
        // Replaces by start and length; for "hello" with start 1, end 3 and "X", the result is
        // "hXlo".
        changed.replace(start, end - start, text);
        edit()->setText(changed);
    }

private:
    SkinEdit* edit() const { return static_cast<SkinEdit*>(widget()); }
};

// A skinned window: a pop-up says what it is for (an alert or a dialog, named by its
// title, its words as the description); a page inside a window is a panel named after
// the page.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(SkinDialog* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

    QAccessible::Role role() const override {
        // A dialog placed inside another window is a page, so it reads as a pane.
        if (!dialog()->isWindow()) return QAccessible::Pane;
        // An alert with no message reads as an ordinary dialog.
        return dialog()->isAlert() && !dialog()->message().isEmpty() ? QAccessible::AlertMessage
                                                                     : QAccessible::Dialog;
    }
    QString text(QAccessible::Text t) const override {
        // An explicit accessible name wins; the window title is used only in its place.
        if (t == QAccessible::Name && dialog()->accessibleName().isEmpty() && !dialog()->windowTitle().isEmpty()) {
            return dialog()->windowTitle();
        }
        // The message is the description; without one, the default is used.
        if (t == QAccessible::Description && !dialog()->message().isEmpty()) return dialog()->message();
        return QAccessibleWidget::text(t);
    }

private:
    SkinDialog* dialog() const { return static_cast<SkinDialog*>(widget()); }
};

// The desktop's message boxes: a warning, a question or an error is an alert, any other
// box a dialog; its text is the description, as well as its label's.
class MessageBoxAccessible : public QAccessibleWidget {
public:
    explicit MessageBoxAccessible(QMessageBox* box) : QAccessibleWidget(box, QAccessible::Dialog) {}

    QAccessible::Role role() const override {
        // Information and no-icon boxes fall through to a dialog.
        switch (box()->icon()) {
        case QMessageBox::Warning:
        case QMessageBox::Critical:
        case QMessageBox::Question: return QAccessible::AlertMessage;
        default: return QAccessible::Dialog;
        }
    }
    QString text(QAccessible::Text t) const override {
        // The box's text is always given as the description.
        if (t == QAccessible::Description) return box()->text();
        return QAccessibleWidget::text(t);
    }

private:
    QMessageBox* box() const { return static_cast<QMessageBox*>(widget()); }
};

QAccessibleInterface* skinAccessibleFactory(const QString&, QObject* object) {
    // Returning null for non-widgets leaves them to Qt's default interfaces.
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Dialogs, message boxes and kit text fields are matched before the kit-control check, so they
    // get these interfaces whether or not they are kit controls.
    if (auto* dialog = qobject_cast<SkinDialog*>(widget)) return new WindowAccessible(dialog);
    if (auto* box = qobject_cast<QMessageBox*>(widget)) return new MessageBoxAccessible(box);
    if (auto* edit = qobject_cast<SkinEdit*>(widget)) return new EditAccessible(edit);
    // Qt's own interface of a line edit reads and edits the text of any other line edit.
    if (!isSkinControl(widget) || qobject_cast<QLineEdit*>(widget) != nullptr) return nullptr;
    // Uses dynamic_cast because AccessibleItems is a second base next to QWidget. It is tried
    // before buttons, so any control that draws rows gets the row interface.
    if (auto* items = dynamic_cast<AccessibleItems*>(widget)) return new ItemsAccessible(widget, items);
    if (auto* button = qobject_cast<SkinFaceButton*>(widget)) return new ButtonAccessible(button);
    // Tried before the one-thumb range controls.
    if (auto* triple = qobject_cast<SkinTripleSlider*>(widget)) return new TripleSliderAccessible(triple);
    if (qobject_cast<SkinSlider*>(widget) != nullptr || qobject_cast<SkinScrollBar*>(widget) != nullptr ||
        qobject_cast<SkinProgressBar*>(widget) != nullptr) {
        return new ValueAccessible(widget);
    }
    // Any other kit control gets the plain control interface.
    return new ControlAccessible(widget);
}

} // namespace

void installSkinAccessibility() {
    // The function-local static runs the installation once; later calls do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(skinAccessibleFactory);
        return true;
    }();
    (void)installed;
}

namespace {

// One watcher at a time: setting a new one replaces the old, and null clears it.
QAccessible::UpdateHandler announcementWatch = nullptr;

// Events are built only when a watcher is set or Qt reports accessibility as active.
bool anyoneListens() { return announcementWatch != nullptr || QAccessible::isActive(); }

void announce(QAccessibleEvent& event) {
    // The watcher sees each event before Qt sends it on.
    if (announcementWatch != nullptr) announcementWatch(&event);
    QAccessible::updateAccessibility(&event);
}

} // namespace

// Passing nullptr stops watching.
void watchAnnouncements(QAccessible::UpdateHandler watch) { announcementWatch = watch; }

void announceValue(QWidget* control, const QVariant& value, int child) {
    if (!anyoneListens()) return;
    QAccessibleValueChangeEvent event(control, value);
    // child names the changed child, such as one thumb.
    event.setChild(child);
    announce(event);
}

void announceState(QWidget* control, QAccessible::State changed) {
    if (!anyoneListens()) return;
    QAccessibleStateChangeEvent event(control, changed);
    announce(event);
}

void announceCurrentItem(QWidget* control, int index) {
    // A negative index means there is no current item, so nothing is sent. Otherwise focus is
    // sent, then selection, for the same child.
    if (!anyoneListens() || index < 0) return;
    announceFocusedChild(control, index);
    QAccessibleEvent selection(control, QAccessible::Selection);
    selection.setChild(index);
    announce(selection);
}

void announceFocusedChild(QWidget* control, int index) {
    if (!anyoneListens()) return;
    QAccessibleEvent focus(control, QAccessible::Focus);
    focus.setChild(index);
    announce(focus);
}

void announceItemsChanged(QWidget* control) {
    if (!anyoneListens()) return;
    // A reorder event tells listeners the rows changed and should be read again.
    QAccessibleEvent event(control, QAccessible::ObjectReorder);
    announce(event);
}

void announcePopup(QWidget* popup, bool shown) {
    if (!anyoneListens()) return;
    // Shown and hidden map to the start and end of a pop-up menu.
    QAccessibleEvent event(popup, shown ? QAccessible::PopupMenuStart : QAccessible::PopupMenuEnd);
    announce(event);
}

void announceWindowOpened(QWidget* window, bool alert) {
    if (!anyoneListens()) return;
    // An alert window sends an alert event; any other window sends a dialog start.
    QAccessibleEvent event(window, alert ? QAccessible::Alert : QAccessible::DialogStart);
    announce(event);
}

// Red is taken from the lowest byte, green from the next and blue from the third; for example,
// 0x00332211 reads as red 17, green 34, blue 51.
QString colourName(quint32 windowsColour) {
    return QCoreApplication::translate("SkinKit", "Red %1, green %2, blue %3")
        .arg(windowsColour & 0xFF)
        .arg(windowsColour >> 8 & 0xFF)
        .arg(windowsColour >> 16 & 0xFF);
}

} // namespace tira::skinkit
