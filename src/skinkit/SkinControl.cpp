/*
 * Implements the notification convention with one custom event type, registered once, that is sent
 * synchronously and recognised by its type. The control id, accessible role and caption are kept
 * as dynamic properties on the widget, so any QWidget can carry them without a shared base class.
 */
#include "skinkit/SkinControl.h"

#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

#include "skinkit/SkinAccessible.h"

namespace tira::skinkit {

namespace {

constexpr const char* kIdProperty = "tiraControlId";
constexpr const char* kRoleProperty = "tiraAccessibleRole";
constexpr const char* kCaptionProperty = "tiraCaption";

} // namespace

NotifyEvent::NotifyEvent(int id, int value) : QEvent(eventType()), id_(id), value_(value) {}

QEvent::Type NotifyEvent::eventType() {
    // The static local registers the type once, on first use, and every NotifyEvent shares it.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void sendNotification(QObject* receiver, int id, int value) {
    if (receiver == nullptr) {
        return;
    }
    // A stack event is enough because sendEvent delivers it before returning.
    NotifyEvent event(id, value);
    QCoreApplication::sendEvent(receiver, &event);
}

// A parentless control gives a null receiver, which sendNotification ignores.
void notifyParent(QWidget* control, int value) { sendNotification(control->parentWidget(), controlId(control), value); }

const NotifyEvent* asNotification(const QEvent* event) {
    return event->type() == NotifyEvent::eventType() ? static_cast<const NotifyEvent*>(event) : nullptr;
}

void setControlId(QWidget* control, int id) { control->setProperty(kIdProperty, id); }

// A control with no id set reads as 0.
int controlId(const QWidget* control) { return control->property(kIdProperty).toInt(); }

void setAccessibleControl(QWidget* control, QAccessible::Role role, const QString& name) {
    // Every control made accessible through here installs the factory; repeated calls do nothing.
    installSkinAccessibility();
    control->setProperty(kRoleProperty, static_cast<int>(role));
    control->setProperty(kCaptionProperty, name);
    control->setAccessibleName(name);
}

QString controlCaption(const QWidget* control) { return control->property(kCaptionProperty).toString(); }

void setControlCaption(QWidget* control, const QString& caption) { control->setProperty(kCaptionProperty, caption); }

void setControlRole(QWidget* control, QAccessible::Role role) {
    control->setProperty(kRoleProperty, static_cast<int>(role));
}

bool isSkinControl(const QWidget* control) { return control->property(kRoleProperty).isValid(); }

QAccessible::Role controlRole(const QWidget* control) {
    const QVariant role = control->property(kRoleProperty);
    // A widget without the role property is not a kit control and reads as Client.
    return role.isValid() ? static_cast<QAccessible::Role>(role.toInt()) : QAccessible::Client;
}

} // namespace tira::skinkit
