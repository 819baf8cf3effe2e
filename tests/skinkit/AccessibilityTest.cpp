// What assistive technology reads from every kind of kit control (role, name, state,
// value, actions, children), what its actions do, and the events a change raises.
// In process, through Qt's accessibility interfaces; no bus. The offscreen platform has
// no active bridge, so events are caught where the kit announces them.

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QMessageBox>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

#include "SkinTestSupport.h"
#include "skinkit/ColorSwatchButton.h"
#include "skinkit/MousePicture.h"
#include "skinkit/SkinAccessible.h"
#include "skinkit/SkinButton.h"
#include "skinkit/SkinCascadeMenu.h"
#include "skinkit/SkinCheckBox.h"
#include "skinkit/SkinDialog.h"
#include "skinkit/SkinDropDownButton.h"
#include "skinkit/SkinEdit.h"
#include "skinkit/SkinLabel.h"
#include "skinkit/SkinListBox.h"
#include "skinkit/SkinProgressBar.h"
#include "skinkit/SkinScrollBar.h"
#include "skinkit/SkinSlider.h"
#include "skinkit/SkinTripleSlider.h"
#include "skinkit/UpdaterProgressBar.h"

using namespace tira;
using namespace tira::test;

namespace {

// Every event the controls raise, as the update handler saw it.
struct Seen {
    // Which announcement this was; record fills value only for ValueChanged and changed only for
    // StateChanged, and other entries keep the defaults.
    QAccessible::Event type;
    QObject* object;
    // The child index the event names, as Qt's event reports it.
    int child;
    QVariant value;
    QAccessible::State changed;
};
// A function-local static, so the one list lives across all test functions. init clears it before
// each test, and some tests clear it again after show() to drop what building and showing raised.
std::vector<Seen>& seen() {
    static std::vector<Seen> events;
    return events;
}
// Copies what later checks need out of the event, because the event object is not kept. Each
// downcast is guarded by the event type, which is what selects the subclass whose value or changed
// states get read.
void record(QAccessibleEvent* event) {
    Seen entry{event->type(), event->object(), event->child(), {}, {}};
    if (event->type() == QAccessible::ValueChanged) {
        entry.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    } else if (event->type() == QAccessible::StateChanged) {
        entry.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    }
    seen().push_back(entry);
}
// Keeps the order in which events were raised, so back() is the latest matching announcement and
// size() counts them.
std::vector<Seen> seenOf(QObject* object, QAccessible::Event type) {
    std::vector<Seen> found;
    for (const Seen& entry : seen()) {
        if (entry.object == object && entry.type == type) found.push_back(entry);
    }
    return found;
}

// Qt hands out the interface for an object, or nullptr if it has none; everyKind checks for null
// before using it.
QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// One control kind: how it is made, and what a screen reader must read from it.
struct Case {
    const char* kind;
    // Builds the control as a child of host, so the host widget owns it and deletes it at the end
    // of the test.
    std::function<QWidget*(QWidget* host)> make;
    QAccessible::Role role;
    // Compared exactly, so it must equal the accessible name, which for a label is its shown text
    // and not the name given at construction.
    QString name;
    QString value; // null: not checked
    // Compared as an ordered list, so the order of the actions counts as much as their names.
    QStringList actions;
    // The number of accessible children, for example the pop-up menu of a drop-down or one slider
    // per thumb.
    int children;
    std::function<void(QAccessibleInterface*)> more; // further checks, may be empty
};

// Item 255 carries a submenu with one entry, so the menu's second item has a child. The caption is
// set to item 9's text, so the control's Value starts as "Profile switch up".
skinkit::SkinDropDownButton* makeCombo(QWidget* host) {
    auto* combo = new skinkit::SkinDropDownButton(host, 1012, QStringLiteral("Function1"));
    combo->setGeometry(10, 10, 182, 25);
    combo->addItem(9, QStringLiteral("Profile switch up"));
    combo->addItem(255, QStringLiteral("Default Commands"));
    combo->addSubmenuItem(255, 0, QStringLiteral("Left Click"));
    combo->setCaption(QStringLiteral("Profile switch up"), 9, 0);
    return combo;
}

// Two rows, pressable by index: child(0) is "Reload" and child(1) is "Combo".
skinkit::SkinListBox* makeList(QWidget* host) {
    auto* list = new skinkit::SkinListBox(host, 1040, QStringLiteral("Macro list"));
    list->setGeometry(10, 10, 150, 100);
    list->addItem(QStringLiteral("Reload"), 16);
    list->addItem(QStringLiteral("Combo"), 17);
    return list;
}

// Press, then focus: the ordered action list shared by the plain and radio button cases.
const QStringList kPress{QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::setFocusAction()};

// Built anew on each call, so each test row gets its own std::function objects. everyKind_data and
// everyKind rely on each call listing the kinds in the same order, because a row carries only an
// index.
std::vector<Case> cases() {
    using A = QAccessibleActionInterface;
    return {
        {"push button",
         [](QWidget* host) { return new skinkit::SkinButton(host, 1, QStringLiteral("Apply")); },
         QAccessible::Button,
         "Apply",
         {},
         kPress,
         0,
         [](QAccessibleInterface* face) {
             // A plain push button takes focus but has no checked state to report.
             QVERIFY(face->state().focusable);
             QVERIFY(!face->state().checkable);
         }},
        {"picture button named for what it does",
         [](QWidget* host) { return new skinkit::SkinButton(host, 2, QStringLiteral("Close")); },
         QAccessible::Button,
         "Close",
         {},
         kPress,
         0,
         {}},
        {"choice button (radio)",
         [](QWidget* host) {
             auto* button = new skinkit::SkinButton(host, 3, QStringLiteral("Blinking"));
             // Changes only the role Qt reports; the press and focus actions stay the same as the
             // push button's.
             skinkit::setControlRole(button, QAccessible::RadioButton);
             // Selecting the button shows up as checked in the radio role's state.
             button->setSelected(true);
             return button;
         },
         QAccessible::RadioButton,
         "Blinking",
         {},
         kPress,
         0,
         [](QAccessibleInterface* face) {
             QVERIFY(face->state().checkable);
             QVERIFY(face->state().checked);
         }},
        {"check box",
         [](QWidget* host) {
             auto* box = new skinkit::SkinCheckBox(host, 4, QStringLiteral("Logo"));
             box->setChecked(true);
             return box;
         },
         QAccessible::CheckBox,
         "Logo",
         {},
         QStringList{A::toggleAction(), A::setFocusAction()},
         0,
         [](QAccessibleInterface* face) {
             // Checked is read straight from setChecked(true). The box offers toggle rather than
             // press, as its action list shows.
             QVERIFY(face->state().checkable);
             QVERIFY(face->state().checked);
         }},
        {"drop-down with its choice and menu", [](QWidget* host) { return makeCombo(host); }, QAccessible::ComboBox,
         "Function1", "Profile switch up", QStringList{A::pressAction(), A::showMenuAction(), A::setFocusAction()}, 1,
         [](QAccessibleInterface* face) {
             // The menu is closed at this point, so the state reads collapsed; actionsAct checks
             // that opening the menu turns it to expanded.
             QVERIFY(face->state().hasPopup);
             QVERIFY(face->state().collapsed);
             // The pop-up menu is the combo's only child, and its children are the items in the
             // order they were added.
             QAccessibleInterface* menu = face->child(0);
             QVERIFY(menu != nullptr);
             QCOMPARE(menu->role(), QAccessible::PopupMenu);
             QCOMPARE(menu->parent(), face);
             QCOMPARE(menu->childCount(), 2);
             QCOMPARE(menu->child(0)->role(), QAccessible::MenuItem);
             QCOMPARE(menu->child(0)->text(QAccessible::Name), QStringLiteral("Profile switch up"));
             QCOMPARE(menu->indexOfChild(menu->child(1)), 1);
             // The item with a submenu holds it; the submenu's parent is that item.
             QAccessibleInterface* item = menu->child(1);
             QVERIFY(item->state().hasPopup);
             QCOMPARE(item->childCount(), 1);
             QAccessibleInterface* submenu = item->child(0);
             QCOMPARE(submenu->child(0)->text(QAccessible::Name), QStringLiteral("Left Click"));
             // Parents run back up the chain: submenu, then item, then menu, then the combo.
             QCOMPARE(submenu->parent(), item);
             QCOMPARE(item->parent(), menu);
         }},
        {"slider",
         [](QWidget* host) {
             auto* slider = new skinkit::SkinSlider(host, 5, QStringLiteral("Pointer speed"));
             slider->setRange(1, 10);
             slider->setValue(6);
             return slider;
         },
         QAccessible::Slider, "Pointer speed", "6", QStringList{A::setFocusAction()}, 0,
         [](QAccessibleInterface* face) {
             // Minimum, maximum and step come from setRange(1, 10), with a step of 1.
             QAccessibleValueInterface* value = face->valueInterface();
             QVERIFY(value != nullptr);
             QCOMPARE(value->currentValue().toInt(), 6);
             QCOMPARE(value->minimumValue().toInt(), 1);
             QCOMPARE(value->maximumValue().toInt(), 10);
             QCOMPARE(value->minimumStepSize().toInt(), 1);
             QVERIFY(face->state().focusable);
             // Unlike a progress bar, a slider can be set by the user, so it must not read as
             // read-only.
             QVERIFY(!face->state().readOnly);
         }},
        {"three-thumb slider, a slider per thumb",
         [](QWidget* host) {
             auto* slider = new skinkit::SkinTripleSlider(host, 6, QStringLiteral("X"));
             slider->setGeometry(0, 0, 200, 20);
             slider->setRange(50, 7000);
             slider->setStep(50);
             // setValue(thumb, ...) uses thumbs numbered from 1, while accessible children count
             // from 0, so thumb 2 (800) is child(1).
             slider->setValue(1, 400, false);
             slider->setValue(2, 800, false);
             slider->setValue(3, 1600, false);
             return slider;
         },
         QAccessible::Slider, "X", "400", QStringList{A::setFocusAction()}, 3,
         [](QAccessibleInterface* face) {
             QAccessibleInterface* second = face->child(1);
             QCOMPARE(second->role(), QAccessible::Slider);
             // Each thumb is named from the control's name followed by "step" and the thumb
             // number.
             QCOMPARE(second->text(QAccessible::Name), QStringLiteral("X step 2"));
             QCOMPARE(second->text(QAccessible::Value), QStringLiteral("800"));
             QCOMPARE(second->parent(), face);
             QCOMPARE(face->indexOfChild(second), 1);
             QAccessibleValueInterface* value = second->valueInterface();
             QVERIFY(value != nullptr);
             // Every thumb reports the range and step set on the whole control.
             QCOMPARE(value->minimumValue().toInt(), 50);
             QCOMPARE(value->maximumValue().toInt(), 7000);
             QCOMPARE(value->minimumStepSize().toInt(), 50);
         }},
        {"progress bar",
         [](QWidget* host) {
             auto* bar = new skinkit::SkinProgressBar(host, 7, QStringLiteral("Surface quality"));
             bar->setRange(0, 10);
             bar->setPosition(3);
             return bar;
         },
         QAccessible::ProgressBar, "Surface quality", "3", QStringList{}, 0,
         [](QAccessibleInterface* face) {
             // A progress bar reports read-only, yet it still exposes a value interface with the
             // range that was set.
             QVERIFY(face->state().readOnly);
             QCOMPARE(face->valueInterface()->maximumValue().toInt(), 10);
         }},
        {"updater's progress bar",
         [](QWidget* host) {
             auto* bar = new skinkit::UpdaterProgressBar(host, 8, QStringLiteral("Progress"));
             // No range is set here; the position still reads back as the value "40".
             bar->setPosition(40);
             return bar;
         },
         QAccessible::ProgressBar,
         "Progress",
         "40",
         QStringList{},
         0,
         {}},
        {"number field",
         [](QWidget* host) {
             auto* edit = new skinkit::SkinEdit(host, 9, QStringLiteral("Defined value"));
             edit->setText(QStringLiteral("-12"));
             return edit;
         },
         QAccessible::EditableText, "Defined value", "-12", QStringList{QAccessibleActionInterface::setFocusAction()},
         0,
         [](QAccessibleInterface* face) {
             // A field without a number range offers text interfaces only;
             // numberFieldsStepByTheirArrows checks that it has no value interface.
             QVERIFY(face->textInterface() != nullptr);
             QVERIFY(face->editableTextInterface() != nullptr);
         }},
        {"number field with its range",
         [](QWidget* host) {
             auto* edit = new skinkit::SkinEdit(host, 9, QStringLiteral("Defined value"));
             // Only with a range does the field gain a value interface. Its bounds are -30 and 30,
             // with a step of 1.
             edit->setNumberRange(-30, 30);
             edit->setText(QStringLiteral("-12"));
             return edit;
         },
         QAccessible::EditableText, "Defined value", "-12", QStringList{QAccessibleActionInterface::setFocusAction()},
         0,
         [](QAccessibleInterface* face) {
             QAccessibleValueInterface* value = face->valueInterface();
             QVERIFY(value != nullptr);
             QCOMPARE(value->currentValue().toInt(), -12);
             QCOMPARE(value->minimumValue().toInt(), -30);
             QCOMPARE(value->maximumValue().toInt(), 30);
             QCOMPARE(value->minimumStepSize().toInt(), 1);
             QAccessibleTextInterface* text = face->textInterface();
             QVERIFY(text != nullptr);
             QCOMPARE(text->characterCount(), 3);
             // text(1, 3) takes characters 1 and 2 of "-12": the end is exclusive, giving "12".
             QCOMPARE(text->text(1, 3), QStringLiteral("12"));
             QVERIFY(face->state().editable);
             // Replacing all three characters with "7" changes the number the value interface
             // reads, since that number follows the text.
             face->editableTextInterface()->replaceText(0, 3, QStringLiteral("7"));
             QCOMPARE(value->currentValue().toInt(), 7);
             // Set beyond the range, the field shows the range's end.
             value->setCurrentValue(99);
             // 99 is above 30, so the field shows 30.
             QCOMPARE(face->text(QAccessible::Value), QStringLiteral("30"));
         }},
        {"colour swatch with its panel",
         [](QWidget* host) {
             auto* button = new skinkit::ColorSwatchButton(host, 10, QStringLiteral("Zone 1 colour"));
             // Three 20×20 button faces and a 102×82 panel picture; the panel is needed for the
             // swatch to expose its pop-up child.
             button->setFacesAndPanel(
                 solidPicture(QSize(20, 20), Qt::darkGray), solidPicture(QSize(20, 20), Qt::darkGray),
                 solidPicture(QSize(20, 20), Qt::darkGray), solidPicture(QSize(102, 82), Qt::darkGray));
             return button;
         },
         QAccessible::Button, "Zone 1 colour", "Red 255, green 0, blue 0",
         QStringList{A::pressAction(), A::showMenuAction(), A::setFocusAction()}, 1,
         [](QAccessibleInterface* face) {
             QAccessibleInterface* panel = face->child(0);
             QCOMPARE(panel->role(), QAccessible::PopupMenu);
             QCOMPARE(panel->childCount(), 20);
             QCOMPARE(panel->child(0)->role(), QAccessible::MenuItem);
             // Each panel item is named by colourName of its swatch colour, in the order of
             // kColorSwatches.
             QCOMPARE(panel->child(0)->text(QAccessible::Name), skinkit::colourName(skinkit::kColorSwatches[0].colour));
         }},
        {"mouse picture with its lit zones",
         [](QWidget* host) {
             // Static, so the animation lasts beyond this lambda for as long as the picture may
             // use it.
             static skinkit::LightingAnimation animation;
             auto* picture = new skinkit::MousePicture(animation, host, 12, QStringLiteral("Preview"));
             picture->setGeometry(0, 0, 300, 200);
             picture->setZoneNames(QStringLiteral("Scroll wheel"), QStringLiteral("Logo"));
             // The second zone reads back below as "Red 0, green 0, blue 255".
             picture->setSecondZoneColor(0xFF0000FF);
             return picture;
         },
         QAccessible::Graphic, "Preview", {}, QStringList{}, 2,
         [](QAccessibleInterface* face) {
             QAccessibleInterface* wheel = face->child(0);
             QCOMPARE(wheel->role(), QAccessible::Graphic);
             QCOMPARE(wheel->text(QAccessible::Name), QStringLiteral("Scroll wheel: Red 161, green 255, blue 34"));
             QCOMPARE(face->child(1)->text(QAccessible::Name), QStringLiteral("Logo: Red 0, green 0, blue 255"));
             // A click on the picture does nothing; a zone offers no action.
             QCOMPARE(wheel->actionInterface()->actionNames(), QStringList{});
             auto* picture = static_cast<skinkit::MousePicture*>(face->object());
             // A zone's rect is in screen coordinates: the picture's first zone rect mapped to
             // global.
             QCOMPARE(wheel->rect().topLeft(), picture->mapToGlobal(picture->firstZoneRect().topLeft()));
             picture->setFirstZoneShown(false);
             // Hiding the first zone changes its name to "unlit" rather than removing the child.
             QCOMPARE(wheel->text(QAccessible::Name), QStringLiteral("Scroll wheel: unlit"));
         }},
        {"list with its rows",
         [](QWidget* host) { return makeList(host); },
         QAccessible::List,
         "Macro list",
         {},
         QStringList{A::setFocusAction()},
         2,
         [](QAccessibleInterface* face) {
             QAccessibleInterface* first = face->child(0);
             QAccessibleInterface* second = face->child(1);
             QCOMPARE(first->role(), QAccessible::ListItem);
             QCOMPARE(first->text(QAccessible::Name), QStringLiteral("Reload"));
             QVERIFY(first->state().selectable);
             QVERIFY(!first->state().selected);
             // After makeList adds its two rows, the second row is the one selected.
             QVERIFY(second->state().selected);
             // A row offers press only; the list itself holds the focus action.
             QCOMPARE(second->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
             QCOMPARE(face->indexOfChild(second), 1);
             QCOMPARE(second->parent(), face);
         }},
        {"label",
         [](QWidget* host) {
             auto* label = new skinkit::SkinLabel(host, 11, QStringLiteral("Version"));
             // The label's accessible name is this text, "V1.02", and not "Version".
             label->setText(QStringLiteral("V1.02"));
             return label;
         },
         QAccessible::StaticText,
         "V1.02",
         {},
         QStringList{},
         0,
         {}},
        {"scroll bar",
         [](QWidget* host) {
             auto* bar = new skinkit::SkinScrollBar(host, 100, QStringLiteral("Events"));
             bar->setRange(0, 20);
             bar->setPosition(4);
             return bar;
         },
         QAccessible::ScrollBar,
         "Events",
         "4",
         QStringList{},
         0,
         {}},
    };
}

} // namespace

// Every test function builds its own host widget on the stack, so the controls it creates die with
// that function.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // Registered once, so every announcement the kit makes for the rest of the run ends up in
    // seen().
    void initTestCase() { skinkit::watchAnnouncements(record); }
    void init() { seen().clear(); }

    // Each row is named by its kind and carries only its index into cases().
    void everyKind_data() {
        QTest::addColumn<int>("index");
        const std::vector<Case> all = cases();
        for (std::size_t i = 0; i < all.size(); ++i) QTest::newRow(all[i].kind) << static_cast<int>(i);
    }
    void everyKind() {
        QFETCH(int, index);
        const Case c = cases()[static_cast<std::size_t>(index)];
        QWidget host;
        // Sized so that controls given their own geometry fit inside the host.
        host.resize(400, 300);
        QWidget* control = c.make(&host);
        // Shown before the checks, so no control reads as invisible.
        host.show();
        QAccessibleInterface* face = accessible(control);
        QVERIFY(face != nullptr);
        QVERIFY(face->isValid());
        QCOMPARE(face->role(), c.role);
        QCOMPARE(face->text(QAccessible::Name), c.name);
        // A null QString ({} in a case) skips the Value check; an empty but non-null string would
        // be compared.
        if (!c.value.isNull()) QCOMPARE(face->text(QAccessible::Value), c.value);
        QStringList actions =
            face->actionInterface() != nullptr ? face->actionInterface()->actionNames() : QStringList{};
        QCOMPARE(actions, c.actions);
        QCOMPARE(face->childCount(), c.children);
        QCOMPARE(face->parent()->object(), &host);
        QVERIFY(!face->state().invisible);
        // Reads the same interface again after disabling, so its state must follow the widget as
        // it changes. The control is enabled again before the case's own checks run.
        control->setEnabled(false);
        QVERIFY(face->state().disabled);
        control->setEnabled(true);
        if (c.more) c.more(face);
    }

    // Pressing through the interface does what a click does, once control is back in the
    // event loop (a pop-up the press opens must not hold up the caller's answer).
    void actionsAct() {
        QWidget host;
        auto* button = new skinkit::SkinButton(&host, 1, QStringLiteral("Apply"));
        auto* box = new skinkit::SkinCheckBox(&host, 2, QStringLiteral("Logo"));
        auto* combo = makeCombo(&host);
        auto* list = makeList(&host);
        host.show();
        QSignalSpy clicks(button, &skinkit::SkinFaceButton::clicked);
        // Each action is posted rather than run at once, so the helper flushes posted events
        // before the result is checked.
        const auto act = [](QAccessibleInterface* face, const QString& action) {
            face->actionInterface()->doAction(action);
            QCoreApplication::sendPostedEvents();
        };
        // Done without the helper, to show that the click only arrives once posted events are
        // sent.
        accessible(button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.count(), 0);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(clicks.count(), 1);
        act(accessible(box), QAccessibleActionInterface::toggleAction());
        QVERIFY(box->checked());
        // A disabled button does nothing.
        button->setEnabled(false);
        act(accessible(button), QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.count(), 1);

        QAccessibleInterface* comboFace = accessible(combo);
        // Opening the menu also turns the combo's state from collapsed to expanded.
        act(comboFace, QAccessibleActionInterface::showMenuAction());
        QVERIFY(combo->menu()->isVisible());
        QVERIFY(comboFace->state().expanded);
        // child(0) is the pop-up menu and child(1) is "Default Commands"; pressing it opens
        // submenu 255.
        act(comboFace->child(0)->child(1), QAccessibleActionInterface::pressAction());
        QVERIFY(combo->menu()->existingSubmenu(255)->isVisible());
        // Down through item, submenu and its first entry to "Left Click". Choosing it sets the
        // caption and closes the whole menu.
        act(comboFace->child(0)->child(1)->child(0)->child(0), QAccessibleActionInterface::pressAction());
        QCOMPARE(combo->caption(), QStringLiteral("Left Click"));
        QVERIFY(!combo->menu()->isVisible());

        act(accessible(list)->child(0), QAccessibleActionInterface::pressAction());
        QCOMPARE(list->selectedItem()->text, QStringLiteral("Reload"));
    }

    // Values set through the interface move like a person's drag: in range, on a step.
    void valuesSetThroughTheInterface() {
        QWidget host;
        // Records what the controls send their parent, so a value set through the interface can be
        // checked as a notification.
        NotificationRecorder parent(&host);
        auto* slider = new skinkit::SkinSlider(&parent, 5, QStringLiteral("Lift-off"));
        slider->setRange(1, 32);
        auto* triple = new skinkit::SkinTripleSlider(&parent, 6, QStringLiteral("X"));
        triple->setRange(50, 7000);
        triple->setStep(50);
        host.show();
        // 40 is above the range of 1 to 32, so the slider stops at 32.
        accessible(slider)->valueInterface()->setCurrentValue(40);
        QCOMPARE(slider->value(), 32);
        // Thumb 1 is child(0). 822 lands on the 800 step of the 50-wide grid that starts at 50.
        accessible(triple)->child(0)->valueInterface()->setCurrentValue(822);
        QCOMPARE(triple->value(1), 800);
        // The parent is told of the move under control id 6 with the stored value.
        QCOMPARE(parent.received.back(), (Notification{6, 800 + 0x10000}));
    }

    void changesAreAnnounced() {
        QWidget host;
        auto* slider = new skinkit::SkinSlider(&host, 5, QStringLiteral("Pointer speed"));
        slider->setRange(1, 10);
        auto* box = new skinkit::SkinCheckBox(&host, 4, QStringLiteral("Logo"));
        auto* combo = makeCombo(&host);
        auto* list = makeList(&host);
        auto* swatch = new skinkit::ColorSwatchButton(&host, 10, QStringLiteral("Zone 1 colour"));
        swatch->setFacesAndPanel(solidPicture(QSize(20, 20), Qt::darkGray), solidPicture(QSize(20, 20), Qt::darkGray),
                                 solidPicture(QSize(20, 20), Qt::darkGray), solidPicture(QSize(102, 82), Qt::darkGray));
        host.show();
        // Drops what building and showing the controls raised, so the counts below cover only the
        // changes made next.
        seen().clear();

        slider->moveTo(8);
        QCOMPARE(seenOf(slider, QAccessible::ValueChanged).size(), 1u);
        QCOMPARE(seenOf(slider, QAccessible::ValueChanged)[0].value.toInt(), 8);

        box->activate();
        QCOMPARE(seenOf(box, QAccessible::StateChanged).size(), 1u);
        // The state event carries the changed flags, and checked is among them.
        QVERIFY(seenOf(box, QAccessible::StateChanged)[0].changed.checked);

        combo->activate();
        QCOMPARE(seenOf(combo->menu(), QAccessible::PopupMenuStart).size(), 1u);
        combo->menu()->handleKey(Qt::Key_Down);
        // The first Down focuses the menu's child 0, which is announced on the menu with that
        // child index.
        QCOMPARE(seenOf(combo->menu(), QAccessible::Focus).size(), 1u);
        QCOMPARE(seenOf(combo->menu(), QAccessible::Focus)[0].child, 0);
        combo->menu()->handleKey(Qt::Key_Return);
        QCOMPARE(seenOf(combo->menu(), QAccessible::PopupMenuEnd).size(), 1u);
        // Return picks the focused item, closes the menu, and announces the new caption as the
        // combo's value.
        QCOMPARE(seenOf(combo, QAccessible::ValueChanged).back().value.toString(), QStringLiteral("Profile switch up"));

        list->chooseRow(0);
        // Choosing a row raises both a selection event and a focus event for that row's index.
        QCOMPARE(seenOf(list, QAccessible::Selection).back().child, 0);
        QCOMPARE(seenOf(list, QAccessible::Focus).back().child, 0);

        swatch->activate();
        QCOMPARE(seenOf(swatch->panel(), QAccessible::PopupMenuStart).size(), 1u);
        // Picking swatch 1 announces its colour name as the button's value and closes the panel.
        swatch->panel()->pick(1);
        QCOMPARE(seenOf(swatch, QAccessible::ValueChanged).back().value.toString(),
                 skinkit::colourName(skinkit::kColorSwatches[1].colour));
        QCOMPARE(seenOf(swatch->panel(), QAccessible::PopupMenuEnd).size(), 1u);
    }

    // Up and Down step a number field by one within its range, announced; a field without
    // a range leaves the keys alone.
    void numberFieldsStepByTheirArrows() {
        QWidget host;
        auto* field = new skinkit::SkinEdit(&host, 9, QStringLiteral("Defined value"));
        field->setNumberRange(-30, 30);
        field->setText(QStringLiteral("29"));
        auto* plain = new skinkit::SkinEdit(&host, 10, QStringLiteral("name"));
        plain->setText(QStringLiteral("29"));
        host.show();
        seen().clear();
        QTest::keyClick(field, Qt::Key_Up);
        // From 29, Up reaches 30 and announces it.
        QCOMPARE(field->text(), QStringLiteral("30"));
        QCOMPARE(seenOf(field, QAccessible::ValueChanged).back().value.toInt(), 30);
        QTest::keyClick(field, Qt::Key_Up);
        QCOMPARE(field->text(), QStringLiteral("30"));
        // At the top of the range Up changes nothing, so no second announcement is raised.
        QCOMPARE(seenOf(field, QAccessible::ValueChanged).size(), 1u);
        field->setText(QStringLiteral("-29"));
        QTest::keyClick(field, Qt::Key_Down);
        // The first Down reaches -30 and the second is held at the bottom of the range.
        QTest::keyClick(field, Qt::Key_Down);
        QCOMPARE(field->text(), QStringLiteral("-30"));
        // What is no number yet steps from 0.
        field->setText(QStringLiteral("-"));
        QTest::keyClick(field, Qt::Key_Up);
        QCOMPARE(field->text(), QStringLiteral("1"));
        QTest::keyClick(plain, Qt::Key_Up);
        QCOMPARE(plain->text(), QStringLiteral("29"));
        // A field without a range has neither stepping arrow keys nor a value interface.
        QVERIFY(accessible(plain)->valueInterface() == nullptr);
    }

    // A progress bar stepping through every position is announced once a tenth, not at
    // every step.
    void progressIsAnnouncedByTenths() {
        QWidget host;
        auto* bar = new skinkit::UpdaterProgressBar(&host, 8, QStringLiteral("Progress"));
        bar->setRange(0, 1000);
        host.show();
        seen().clear();
        // 1000 positions produce ten announcements, one each time the position crosses a further
        // tenth of the range: 100, 200, … 1000.
        for (int position = 1; position <= 1000; ++position) bar->setPosition(position);
        const std::vector<Seen> values = seenOf(bar, QAccessible::ValueChanged);
        QCOMPARE(values.size(), 10u);
        QCOMPARE(values.front().value.toInt(), 100);
        QCOMPARE(values.back().value.toInt(), 1000);
        // Back to the start (a second update) is announced too.
        bar->setPosition(0);
        // Falling back to 0 is announced even though it crosses no further tenth upward.
        QCOMPARE(seenOf(bar, QAccessible::ValueChanged).back().value.toInt(), 0);
    }

    // A page inside a window is a panel named by its title; a pop-up is an alert or a
    // dialog that carries its words and is announced as it opens; the desktop's message
    // boxes alike.
    void windowsSayWhatTheyAre() {
        QWidget window;
        window.resize(400, 300);
        auto* page = new skinkit::SkinDialog(&window);
        // As a plain widget the dialog is embedded in window, so it reads as a pane and not as a
        // window.
        page->setWindowFlags(Qt::Widget);
        page->setWindowTitle(QStringLiteral("Sensor Performance"));
        window.show();
        QCOMPARE(accessible(page)->role(), QAccessible::Pane);
        QCOMPARE(accessible(page)->text(QAccessible::Name), QStringLiteral("Sensor Performance"));
        QCOMPARE(accessible(page)->parent()->object(), &window);

        struct PopUp {
            bool alert;
            QString text;
            QAccessible::Role role;
            QAccessible::Event opened;
        };
        const PopUp popUps[] = {
            {true, QStringLiteral("Delete the macro?"), QAccessible::AlertMessage, QAccessible::Alert},
            {false, QStringLiteral("Analysis complete."), QAccessible::Dialog, QAccessible::DialogStart},
        };
        for (const PopUp& p : popUps) {
            skinkit::SkinDialog pop(&window);
            pop.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
            pop.setWindowTitle(QStringLiteral("Warning"));
            // The second argument picks the kind: true makes it an alert announced with Alert,
            // false a dialog announced with DialogStart. The words become the Description, and the
            // title is the Name.
            pop.setMessage(p.text, p.alert);
            // Cleared after setup so that only the show below can count as the opening.
            seen().clear();
            pop.show();
            QAccessibleInterface* face = accessible(&pop);
            QCOMPARE(face->role(), p.role);
            QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Warning"));
            QCOMPARE(face->text(QAccessible::Description), p.text);
            QCOMPARE(seenOf(&pop, p.opened).size(), 1u);
            // Shown again (a second time the same pop-up runs), announced again.
            pop.hide();
            // Hiding and showing the same dialog announces it a second time, so the count reaches
            // 2.
            pop.show();
            QCOMPARE(seenOf(&pop, p.opened).size(), 2u);
        }
        // A window without an owner (the main window) opens unannounced.
        skinkit::SkinDialog main;
        seen().clear();
        main.show();
        QVERIFY(seenOf(&main, QAccessible::DialogStart).empty());

        // The desktop message box's role follows its icon: warning and critical read as alerts,
        // information as a dialog.
        const std::pair<QMessageBox::Icon, QAccessible::Role> boxes[] = {
            {QMessageBox::Warning, QAccessible::AlertMessage},
            {QMessageBox::Critical, QAccessible::AlertMessage},
            {QMessageBox::Information, QAccessible::Dialog},
        };
        for (const auto& [icon, role] : boxes) {
            QMessageBox box(icon, QStringLiteral("TIRA"), QStringLiteral("TIRA mouse not found"));
            QCOMPARE(accessible(&box)->role(), role);
            // The box's main text is what reads as the Description.
            QCOMPARE(accessible(&box)->text(QAccessible::Description), QStringLiteral("TIRA mouse not found"));
        }
    }

    void colourNames() {
        // windowsColour packs the three components and colourName spells them back in red, green,
        // blue order.
        QCOMPARE(skinkit::colourName(skinkit::windowsColour(255, 0, 0)), QStringLiteral("Red 255, green 0, blue 0"));
        QCOMPARE(skinkit::colourName(skinkit::windowsColour(1, 2, 3)), QStringLiteral("Red 1, green 2, blue 3"));
    }
};

// Builds the main function that creates the application and runs every private slot as a test; the
// moc include is needed because the Q_OBJECT class sits in this .cpp.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
