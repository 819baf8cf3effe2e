#pragma once
// The kit's notification convention and the few things every skinned control carries.
//
// A control reports to its parent window with a notification: the sender's control
// id (or one of the private codes below) and a value, delivered synchronously so that
// the receiver can veto a choice before the sender applies it. Receivers handle
// NotifyEvent in their event() override.

#include <QAccessible>
#include <QEvent>
#include <QString>

class QObject;
class QWidget;

namespace tira::skinkit {

enum NotifyCode : int {
    kNotifyStaticDoubleClick = 1, // value a skinned static sends on a double click
    kNotifyScrollBarId = 100,     // the list scroll bars' control id; value: position
    kNotifyEditChanged = 102,     // value an editor sends after each change of its text
    kNotifyListSelected = 103,    // list box → parent; value: selected id or 0
    kNotifyListDeleted = 104,     // list box → parent; value: the deleted id
    kNotifyListRenamed = 105,     // list box → parent; value: the renamed item's id
    kNotifyMenuBracket = 2234,    // value 1 before a menu hides, 0 after
};

class NotifyEvent final : public QEvent {
public:
    NotifyEvent(int id, int value);
    static QEvent::Type eventType();

    int id() const { return id_; }
    int value() const { return value_; }

private:
    int id_;
    int value_;
};

// Delivers a notification to the receiver now; a null receiver is ignored.
void sendNotification(QObject* receiver, int id, int value);
// Delivers (control's id, value) to the control's parent widget.
void notifyParent(QWidget* control, int value);
// The notification carried by an event, or nullptr when it is something else.
const NotifyEvent* asNotification(const QEvent* event);

// Control id of a skinned control, as the dialog templates number them.
void setControlId(QWidget* control, int id);
int controlId(const QWidget* control);

// Gives a control its accessible name (its caption in the dialog template) and role,
// so that screen readers and UI automation can find it.
void setAccessibleControl(QWidget* control, QAccessible::Role role, const QString& name);
// The caption the control was given there.
QString controlCaption(const QWidget* control);
// A new caption (the same control in another language); the name stays as it is.
void setControlCaption(QWidget* control, const QString& caption);
// Gives the control another role (a picture button that stands for one choice of
// several is a radio button or a page tab to assistive technology).
void setControlRole(QWidget* control, QAccessible::Role role);
// Whether the control was given a role (it is one of the kit's), and which.
bool isSkinControl(const QWidget* control);
QAccessible::Role controlRole(const QWidget* control);

} // namespace tira::skinkit
