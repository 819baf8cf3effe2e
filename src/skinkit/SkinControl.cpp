#include "skinkit/SkinControl.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

namespace tira::skinkit {

namespace {

constexpr const char* kIdProperty = "tiraControlId";
constexpr const char* kRoleProperty = "tiraAccessibleRole";
constexpr const char* kCaptionProperty = "tiraCaption";

// Skinned controls paint themselves on plain widgets, which Qt reports as bare
// clients; this factory reports the role the control was given.
QAccessibleInterface* skinAccessibleFactory(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    const QVariant role = object->property(kRoleProperty);
    if (!role.isValid()) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

NotifyEvent::NotifyEvent(int id, int value) : QEvent(eventType()), id_(id), value_(value) {}

QEvent::Type NotifyEvent::eventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void sendNotification(QObject* receiver, int id, int value) {
    if (receiver == nullptr) {
        return;
    }
    NotifyEvent event(id, value);
    QCoreApplication::sendEvent(receiver, &event);
}

void notifyParent(QWidget* control, int value) { sendNotification(control->parentWidget(), controlId(control), value); }

const NotifyEvent* asNotification(const QEvent* event) {
    return event->type() == NotifyEvent::eventType() ? static_cast<const NotifyEvent*>(event) : nullptr;
}

void setControlId(QWidget* control, int id) { control->setProperty(kIdProperty, id); }

int controlId(const QWidget* control) { return control->property(kIdProperty).toInt(); }

void setAccessibleControl(QWidget* control, QAccessible::Role role, const QString& name) {
    static const bool installed = [] {
        QAccessible::installFactory(skinAccessibleFactory);
        return true;
    }();
    (void)installed;
    control->setProperty(kRoleProperty, static_cast<int>(role));
    control->setProperty(kCaptionProperty, name);
    control->setAccessibleName(name);
}

QString controlCaption(const QWidget* control) { return control->property(kCaptionProperty).toString(); }

} // namespace tira::skinkit
