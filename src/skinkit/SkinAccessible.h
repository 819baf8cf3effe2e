#pragma once
// The kit's accessibility: one factory, installed by the kit, gives every skinned
// control an interface that says what it is (role, name, state, value, actions and
// children), so a screen reader reads a page built on the kit without the page doing
// anything. The announcements below tell assistive technology what changed.

#include <QAccessible>
#include <QString>
#include <QVariant>

class QWidget;

namespace tira::skinkit {

// Installs the factory; once is enough, more calls do nothing.
void installSkinAccessibility();

// The control's value changed (a slider's position, a drop-down's choice).
void announceValue(QWidget* control, const QVariant& value, int child = -1);
// One of the control's states changed (checked, pressed, ...).
void announceState(QWidget* control, QAccessible::State changed);
// The control's row at the index is now the highlighted or selected one.
void announceCurrentItem(QWidget* control, int index);
// The focus moved to one of the control's children (a thumb of the three-thumb slider).
void announceFocusedChild(QWidget* control, int index);
// The control's rows were added, removed or moved.
void announceItemsChanged(QWidget* control);
// A pop-up (menu, colour panel) opened or closed.
void announcePopup(QWidget* popup, bool shown);
// A pop-up window opened: an alert (a warning or a question), or a dialog.
void announceWindowOpened(QWidget* window, bool alert);

// Sees every event the kit announces, as well as assistive technology. Qt hands events
// to an update handler only while a platform bridge is active, which the offscreen
// platform of the tests never is; the tests watch here. Null removes the watch.
void watchAnnouncements(QAccessible::UpdateHandler watch);

// "Red 255, green 0, blue 0" for a Windows colour value 0x00BBGGRR.
QString colourName(quint32 windowsColour);

} // namespace tira::skinkit
