// The macro page in the main window on the offscreen platform: the macro list, the
// event list with its context menu and delay editor, and the recorder, driven by real
// mouse and key events and by keys from a stand-in for the desktop.

#include <QToolTip>
#include <QtTest>

#include <set>

#include "MacroPageRig.h"
#include "buttons/MousePageRig.h"
#include "layout/ControlIds.h"
#include "macros/MacroEventText.h"
#include "macros/MacroFiles.h"
#include "pages/ShownKeyName.h"
#include "pages/buttons/KeyCaptureDialog.h"
#include "profiles/ProfileImage.h"
#include "skinkit/SkinEdit.h"
#include "skinkit/SkinScrollBar.h"
#include "support/KeyboardSteps.h"

using namespace tira;
using tira::layout::idOf;
using tira::layout::MacroControl;
using tira::layout::MainControl;
using tira::layout::PopupControl;
using namespace tira::test;
using pages::MacroEventList;

namespace {

constexpr int kMacroFunction = 14;
constexpr std::uint16_t kReturn = 0x0D;

// A library on disk, as an earlier run saved it.
void saveLibrary(const std::filesystem::path& data,
                 std::initializer_list<std::tuple<std::u16string, int, std::vector<std::pair<char, int>>>> macros) {
    macros::MacroLibrary library;
    library.setMacroFolder(io::macroFolder(data));
    for (const auto& [name, id, keys] : macros) {
        library.selectMacro(name, id);
        for (const auto& [key, up] : keys)
            library.currentMacro()->addEvent(profiles::EVENT_KEY, key, std::uint8_t(up), 5, 0);
    }
    QVERIFY(library.saveMacroLibrary());
}

QString toQ(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

QStringList names(const skinkit::SkinListBox* list) {
    QStringList out;
    for (const auto& item : list->items()) out << item->text;
    return out;
}

} // namespace

class MacroPageTest : public QObject {
    Q_OBJECT
private slots:
    // Set-up lists the saved library in its order; the last macro is current and, being a
    // hold macro, sets "Record Hold". A damaged file is left out of the list (loading
    // the library said so).
    void setUpListsTheSavedLibrary() {
        MacroPageRig r([](const std::filesystem::path& data) {
            saveLibrary(data, {{u"Typing", 16, {{'A', 0}, {'A', 1}}}, {u"Broken", 17, {}}, {u"Hold", 20, {{'B', 0}}}});
            std::filesystem::resize_file(io::macroFolder(data) / "Broken.macro", 7);
        });
        QCOMPARE(names(r.list()), (QStringList{"Typing", "Hold"}));
        QCOMPARE(r.page->macroList(), (std::vector<pages::MacroListEntry>{{u"Typing", 16}, {u"Hold", 20}}));
        QCOMPARE(r.current()->id, 20);
        QCOMPARE(r.rig.macroProblems.size(), std::size_t(1));
        QVERIFY(r.page->recordHold()->checked());
        QVERIFY(!r.page->recordDelay()->checked());
        QVERIFY(r.page->button(idOf(MacroControl::StartRecord))->isVisible());
        QVERIFY(!r.page->button(idOf(MacroControl::StopRecord))->isVisible());
        // The options follow the selected macro: one with a release clears "Record Hold"
        // and leaves "Record Delay" as it was; a hold macro sets "Record Hold" and clears
        // "Record Delay".
        auto select = [&](std::size_t i) {
            QTest::mouseClick(r.list(), Qt::LeftButton, Qt::NoModifier, r.list()->items()[i]->row.center());
        };
        select(0);
        QCOMPARE(r.current()->id, 16);
        QVERIFY(!r.page->recordHold()->checked());
        QVERIFY(!r.page->recordDelay()->checked());
        MainWindowRig::click(r.page->recordDelay());
        select(1);
        QVERIFY(r.page->recordHold()->checked());
        QVERIFY(!r.page->recordDelay()->checked());
        MainWindowRig::click(r.page->recordDelay());
        select(0);
        QVERIFY(!r.page->recordHold()->checked());
        QVERIFY(r.page->recordDelay()->checked());
    }

    // New Macro names a macro in the list's editor; the name is made unique, the macro is
    // created in the library and becomes current; New Macro clears "Record Hold".
    void newMacroCreatesAndSelects() {
        MacroPageRig r;
        QVERIFY(r.current() == nullptr);
        MainWindowRig::click(r.page->recordHold());
        QVERIFY(r.page->recordHold()->checked());
        r.newMacro(QStringLiteral("Macro"));
        QVERIFY(!r.page->recordHold()->checked());
        r.newMacro(QStringLiteral("Macro"));
        QCOMPARE(names(r.list()), (QStringList{"Macro", "Macro(1)"}));
        QCOMPARE(r.current()->id, 17);
        QCOMPARE(r.current()->name, std::u16string(u"Macro(1)"));
        QCOMPARE(r.library().macros().size(), std::size_t(2));
        // An empty name adds nothing.
        r.newMacro(QString());
        QCOMPARE(r.library().macros().size(), std::size_t(2));
    }

    // F2 opens the list's name editor over the selected macro, its name selected and the
    // keyboard in it: Enter renames the macro (made unique in the list, as a new name is),
    // Escape leaves it as it was. The saved library knows the macro by its new name only.
    void f2RenamesTheSelectedMacro() {
        MacroPageRig r;
        r.newMacro(QStringLiteral("Reload"));
        r.newMacro(QStringLiteral("Combo"));
        const int combo = r.current()->id;
        r.list()->setFocus();
        const auto rename = [&](const QString& typed, Qt::Key end) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
            skinkit::SkinEdit* editor = r.list()->editor();
            QVERIFY(editor->isVisible());
            QCOMPARE(QApplication::focusWidget(), editor);
            QCOMPARE(editor->selectedText(), r.list()->selectedItem()->text);
            // Over the row it renames, the name shown selected.
            QVERIFY(r.list()->selectedItem()->row.contains(editor->geometry().center()));
            const QImage shot = editor->grab().toImage();
            int highlighted = 0;
            for (int x = 0; x < shot.width(); ++x) highlighted += shot.pixelColor(x, 2) == skinkit::SkinEdit::kSelectionColor;
            QVERIFY(highlighted > 10);
            QTest::keyClicks(editor, typed);
            QTest::keyClick(editor, end);
            QVERIFY(!editor->isVisible());
            QCOMPARE(QApplication::focusWidget(), r.list());
        };
        rename(QStringLiteral("Burst"), Qt::Key_Return);
        QCOMPARE(names(r.list()), (QStringList{"Reload", "Burst"}));
        QCOMPARE(r.library().findMacro(combo)->name, std::u16string(u"Burst"));
        QCOMPARE(r.page->macroList().back().name, std::u16string(u"Burst"));
        rename(QStringLiteral("Other"), Qt::Key_Escape);
        QCOMPARE(names(r.list()), (QStringList{"Reload", "Burst"}));
        rename(QStringLiteral("Reload"), Qt::Key_Return);
        QCOMPARE(names(r.list()), (QStringList{"Reload", "Reload(1)"}));
        QCOMPARE(r.library().findMacro(combo)->name, std::u16string(u"Reload(1)"));
        QCOMPARE(r.library().macros().size(), std::size_t(2));

        QVERIFY(r.page->saveMacroLibrary());
        const std::filesystem::path folder = r.library().macroFolder();
        QVERIFY(std::filesystem::exists(folder / "Reload(1).macro"));
        QVERIFY(!std::filesystem::exists(folder / "Combo.macro"));
        QVERIFY(!std::filesystem::exists(folder / "Burst.macro"));
        // Nothing selected, F2 opens nothing.
        r.list()->clearSelectedItem();
        QTest::keyClick(r.list(), Qt::Key_F2);
        QVERIFY(!r.list()->editor()->isVisible());
    }

    // With the keyboard alone: New Macro and its name, Start Record, the keys (heard
    // through the test's key source), Stop Record, the macro given to a mouse button
    // through the button's menu, Apply: the mouse holds the macro.
    void recordAndApplyAMacroWithTheKeyboard() {
        MacroPageRig r;
        r.rig.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(r.rig.window.get()));
        // The page is a panel named as its button.
        QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(r.page);
        QCOMPARE(panel->role(), QAccessible::Pane);
        QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("Macro Settings"));
        r.rig.window->pageButton(app::kMacroPage)->setFocus(Qt::TabFocusReason);

        QVERIFY(tabTo(r.page->button(idOf(MacroControl::NewMacro))));
        press(Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), r.list()->editor());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Keys"));
        press(Qt::Key_Return);
        QCOMPARE(names(r.list()), QStringList{"Keys"});
        QVERIFY(tabTo(r.page->button(idOf(MacroControl::StartRecord))));
        press(Qt::Key_Space);
        QVERIFY(r.page->recording());
        // Stop Record took Start Record's place and the keyboard.
        QCOMPARE(QApplication::focusWidget(), r.page->button(idOf(MacroControl::StopRecord)));
        r.tap('A');
        r.tap('B');
        // Tab is the recorder's while it records; Space on Stop Record ends the recording.
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), r.page->button(idOf(MacroControl::StopRecord)));
        press(Qt::Key_Space);
        QVERIFY(!r.page->recording());
        QCOMPARE(QApplication::focusWidget(), r.page->button(idOf(MacroControl::StartRecord)));
        QCOMPARE(r.eventsText(), QStringLiteral("+A@0 -A@0 +B@0 -B@0"));

        // The mouse settings page: the third button's menu, "Assign record macro", the macro.
        press(Qt::Key_Tab, Qt::ControlModifier);
        press(Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(r.mousePage->isVisible());
        skinkit::SkinDropDownButton* function = r.mousePage->functionButton(2);
        QVERIFY(tabTo(function));
        press(Qt::Key_Space);
        skinkit::SkinMenu* menu = function->menu();
        QVERIFY(menu->isVisible());
        int macroItem = -1;
        for (std::size_t i = 0; i < menu->items().size(); ++i) {
            if (menu->items()[i]->id == kMacroFunction) macroItem = static_cast<int>(i);
        }
        QVERIFY(macroItem >= 0);
        for (int step = 0; step <= static_cast<int>(menu->items().size()) && !menu->accessibleItemSelected(macroItem);
             ++step)
            press(Qt::Key_Down);
        QVERIFY(menu->accessibleItemSelected(macroItem));
        press(Qt::Key_Right);
        skinkit::SkinMenu* macrosMenu = menu->existingSubmenu(kMacroFunction);
        QVERIFY(macrosMenu != nullptr && macrosMenu->isVisible());
        if (!macrosMenu->accessibleItemSelected(0)) press(Qt::Key_Down);
        QCOMPARE(macrosMenu->accessibleItemText(0), QStringLiteral("Keys"));
        press(Qt::Key_Return);
        QVERIFY(!menu->isVisible());
        QCOMPARE(function->caption(), QStringLiteral("Keys"));

        QVERIFY(tabTo(r.rig.window->button(idOf(MainControl::Apply))));
        press(Qt::Key_Space);
        r.rig.settleDevice();
        QVERIFY(r.rig.seams.messages.empty());
        const profiles::DecodedProfileImage image = profiles::decodeProfileImage(r.rig.storedImage(0));
        QCOMPARE(int(image.buttons[2].actionClass), 0x03); // a macro
        QCOMPARE(image.macros[2].size(), std::size_t(4));
        QCOMPARE(int(image.macros[2][0].usage), 0x04); // A
        QCOMPARE(int(image.macros[2][2].usage), 0x05); // B
        QCOMPARE(r.rig.window->profiles().at(0).macroNameOf(2), std::u16string(u"Keys"));
    }

    // A new macro starts the scroll bar over before it is made, so the macro shown until
    // then goes back to its start (its file keeps those rows), and the new one shows
    // from its start.
    void aNewMacroStartsTheScrollBarOver() {
        MacroPageRig r;
        r.newMacro(QStringLiteral("Long"));
        r.click(idOf(MacroControl::StartRecord));
        for (int i = 0; i < 10; ++i) r.tap(std::uint16_t('A' + i));
        r.click(idOf(MacroControl::StopRecord));
        macros::Macro* first = r.current();
        QVERIFY(first->rowAt(0).top < 0); // scrolled to its end
        skinkit::SkinScrollBar* bar = r.events()->scrollBar();
        r.newMacro(QStringLiteral("Next"));
        QVERIFY(r.current() != first);
        QVERIFY(first->rowAt(0).top >= 2 && first->rowAt(0).top <= 19);
        QCOMPARE(bar->minimum(), r.events()->visibleRows());
        QCOMPARE(bar->position(), bar->minimum());
        QCOMPARE(r.current()->view(), (macros::MacroRect{0, 0, r.events()->width(), r.events()->height()}));
    }

    // "Record Delay" and "Record Hold" exclude each other.
    void theRecordOptionsExcludeEachOther() {
        MacroPageRig r;
        MainWindowRig::click(r.page->recordDelay());
        MainWindowRig::click(r.page->recordHold());
        QVERIFY(r.page->recordHold()->checked());
        QVERIFY(!r.page->recordDelay()->checked());
        MainWindowRig::click(r.page->recordDelay());
        QVERIFY(r.page->recordDelay()->checked());
        QVERIFY(!r.page->recordHold()->checked());
    }

    // What a recording started with "Start Record" keeps of the keys, by option.
    void recordingKeepsTheKeys_data() {
        QTest::addColumn<bool>("delay");
        QTest::addColumn<bool>("hold");
        QTest::addColumn<QString>("typed"); // "+A@100": A pressed 100 ms after Start Record
        QTest::addColumn<QString>("recorded");
        QTest::newRow("delays off") << false << false << "+A@100 -A@180 +B@400 -B@420"
                                    << "+A@0 -A@0 +B@0 -B@0";
        QTest::newRow("delays on, the first from the start") << true << false << "+A@100 -A@180 +B@400 -B@420"
                                                             << "+A@100 -A@80 +B@220 -B@20";
        QTest::newRow("a held key's repeats are one press, still timing the next")
            << true << false << "+A@100 +A@600 +A@650 -A@700"
            << "+A@100 -A@50";
        // Checking "Record Hold" clears "Record Delay": a hold macro has no delays.
        QTest::newRow("hold: releases dropped") << false << true << "+A@100 -A@150 +B@400 -B@500"
                                                << "+A@0 +B@0";
    }
    void recordingKeepsTheKeys() {
        QFETCH(bool, delay);
        QFETCH(bool, hold);
        QFETCH(QString, typed);
        QFETCH(QString, recorded);
        MacroPageRig r;
        r.newMacro(QStringLiteral("Keys"));
        if (delay) MainWindowRig::click(r.page->recordDelay());
        if (hold) MainWindowRig::click(r.page->recordHold());
        QCOMPARE(r.page->recordDelay()->checked(), delay);
        r.now = 0;
        r.click(idOf(MacroControl::StartRecord));
        QVERIFY(r.page->recording());
        QVERIFY(!r.page->button(idOf(MacroControl::StartRecord))->isVisible());
        QVERIFY(r.page->button(idOf(MacroControl::StopRecord))->isVisible());
        QVERIFY(!r.page->recordDelay()->isEnabled() && !r.page->recordHold()->isEnabled());
        for (const QString& key : typed.split(' ')) {
            r.key(key.mid(3).toLongLong(), key.at(1).unicode(), key.at(0) == '-');
        }
        QCOMPARE(r.eventsText(), recorded);
        r.click(idOf(MacroControl::StopRecord));
        QVERIFY(!r.page->recording());
        QVERIFY(!r.keys->listening());
        QVERIFY(r.page->recordDelay()->isEnabled() && r.page->recordHold()->isEnabled());
        // Keys after the stop are not recorded.
        r.tap('C');
        QCOMPARE(r.eventsText(), recorded);
    }

    // "Start Record" replaces the macro; the last key message carries over to the next
    // recording, so a press of A that was still held when it stopped is not recorded again.
    void aNewRecordingReplacesTheMacroAndRemembersTheLastKey() {
        MacroPageRig r;
        r.newMacro(QStringLiteral("Keys"));
        r.click(idOf(MacroControl::StartRecord));
        r.tap('X');
        r.key(0, 'A', false);
        r.click(idOf(MacroControl::StopRecord));
        QCOMPARE(r.eventsText(), QStringLiteral("+X@0 -X@0 +A@0"));
        r.click(idOf(MacroControl::StartRecord));
        QCOMPARE(r.eventsText(), QString());
        r.key(0, 'A', false);
        r.key(0, 'A', true);
        QCOMPARE(r.eventsText(), QStringLiteral("-A@0"));
    }

    // Recording with no macro in the list adds nothing and says nothing.
    void recordingWithoutAMacroAddsNothing() {
        MacroPageRig r;
        r.click(idOf(MacroControl::StartRecord));
        r.tap('A');
        QVERIFY(r.current() == nullptr);
        QVERIFY(r.library().macros().empty());
        QVERIFY(r.rig.seams.messages.empty());
        // The context menu's inserting entries do nothing either.
        r.click(idOf(MacroControl::StopRecord));
        r.pick({pages::kEntryInsertMouse, pages::kEntryLeftButton, pages::kEntryLeftButton + 3});
        r.pick({pages::kEntryInsertMouse, pages::kEntryScrollWheel, pages::kEntryWheelUp});
        QVERIFY(r.library().macros().empty());
    }

    // The context menu's recording entries insert around the selected event, each new
    // key behind the one before; "before" with the first event selected records at the
    // front. The menu does not open while recording.
    void recordingFromTheMenuInsertsAroundTheSelectedEvent() {
        MacroPageRig r;
        r.newMacro(QStringLiteral("Keys"));
        r.click(idOf(MacroControl::StartRecord));
        for (char key : {'A', 'B', 'C'}) r.key(0, std::uint16_t(key), false);
        r.click(idOf(MacroControl::StopRecord));
        r.clickRow(1);
        QCOMPARE(r.selectedIndex(), 1);
        r.pick({pages::kEntryRecordAfter});
        QVERIFY(r.page->recording());
        QVERIFY(r.page->recordDelay()->isEnabled()); // the options stay open from the menu
        r.key(0, 'X', false);
        r.key(0, 'Y', false);
        QCOMPARE(r.eventsText(), QStringLiteral("+A@0 +B@0 +X@0 +Y@0 +C@0"));
        QCOMPARE(r.selectedIndex(), 3);
        QTest::mousePress(r.events(), Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
        QVERIFY(!r.events()->menu()->isVisible());
        r.click(idOf(MacroControl::StopRecord));

        r.clickRow(0);
        r.pick({pages::kEntryRecordBefore});
        r.key(0, 'Z', false);
        QCOMPARE(r.eventsText(), QStringLiteral("+Z@0 +A@0 +B@0 +X@0 +Y@0 +C@0"));
        // New Macro and Delete do nothing while recording.
        r.click(idOf(MacroControl::NewMacro));
        QVERIFY(r.list()->editor() == nullptr || !r.list()->editor()->isVisible());
        r.click(idOf(MacroControl::DeleteMacro));
        QVERIFY(r.kinds.empty());
    }

    // Mouse events go in by hand behind the selected event: a click is a press with its
    // release behind it; the wheel has no release. Delete removes the selected event.
    void theMenuInsertsMouseEvents() {
        MacroPageRig r;
        r.newMacro(QStringLiteral("Mouse"));
        r.pick({pages::kEntryInsertMouse, pages::kEntryRightButton, pages::kEntryRightButton + 3});
        QCOMPARE(r.eventsText(), QStringLiteral("+2@0 -2@0"));
        r.clickRow(0);
        r.pick({pages::kEntryInsertMouse, pages::kEntryScrollWheel, pages::kEntryWheelDown});
        r.pick({pages::kEntryInsertMouse, pages::kEntryBackButton, pages::kEntryBackButton + 1});
        r.pick({pages::kEntryInsertMouse, pages::kEntryForwardButton, pages::kEntryForwardButton + 2});
        QCOMPARE(r.eventsText(), QStringLiteral("+2@0 +152@0 +166@0 -167@0 -2@0"));
        QCOMPARE(int(r.current()->events()[1].type), int(profiles::EVENT_WHEEL));
        QCOMPARE(int(r.current()->events()[2].type), int(profiles::EVENT_MOUSE_BUTTON));
        QCOMPARE(r.selectedIndex(), 3);
        r.pick({pages::kEntryDelete});
        QCOMPARE(r.eventsText(), QStringLiteral("+2@0 +152@0 +166@0 -2@0"));
        QCOMPARE(r.selectedIndex(), 3);
    }

    // A right click while the menu is open opens it again at the new point.
    void aSecondRightClickMovesTheMenu() {
        MacroPageRig r;
        r.newMacro(QStringLiteral("M"));
        skinkit::SkinCascadeMenu* menu = r.events()->menu();
        QTest::mousePress(r.events(), Qt::RightButton, Qt::NoModifier, QPoint(20, 30));
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), r.events()->mapToGlobal(QPoint(20, 30)));
        QTest::mousePress(r.events(), Qt::RightButton, Qt::NoModifier, QPoint(60, 90));
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), r.events()->mapToGlobal(QPoint(60, 90)));
        QVERIFY(menu->width() >= MacroEventList::kMenuWidth);
    }

    // The delay editor opens on the selected event; a click into the list stores the
    // typed delay without changing the selection, and so does Enter. An empty editor
    // leaves the delay.
    void theDelayEditorStoresOnClickAndEnter() {
        MacroPageRig r;
        r.newMacro(QStringLiteral("Keys"));
        r.click(idOf(MacroControl::StartRecord));
        r.tap('A');
        r.click(idOf(MacroControl::StopRecord));
        r.clickRow(0);
        r.pick({pages::kEntryEditDelay});
        skinkit::SkinEdit* editor = r.events()->delayEditor();
        QVERIFY(editor != nullptr && editor->isVisible());
        // Over the row's delay, and wide enough for the longest delay.
        const macros::MacroRect row = r.current()->rowAt(0);
        const QRect delay = r.events()->rowTexts(0).delayRect;
        QCOMPARE(editor->geometry().top(), row.top + 2);
        QCOMPARE(editor->geometry().bottom(), row.bottom - 1);
        QCOMPARE(editor->geometry().right(), delay.right());
        QVERIFY(editor->geometry().left() <= delay.left());
        QVERIFY(QFontMetrics(editor->font()).horizontalAdvance(QStringLiteral("16777215")) < editor->width());
        QTest::keyClicks(editor, QStringLiteral("25x0"));
        r.clickRow(1);
        QCOMPARE(r.eventsText(), QStringLiteral("+A@250 -A@0"));
        QCOMPARE(r.selectedIndex(), 0);
        QVERIFY(!editor->isVisible());

        r.pick({pages::kEntryInsertDelay});
        QTest::keyClicks(editor, QStringLiteral("75"));
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(!editor->isVisible());
        QCOMPARE(r.eventsText(), QStringLiteral("+A@75 -A@0"));
        r.pick({pages::kEntryEditDelay});
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(r.eventsText(), QStringLiteral("+A@75 -A@0"));
    }

    // Enter while recording is recorded and commits an open editor; the page does
    // nothing else with it, and no key reaches the page's controls meanwhile.
    void enterWhileRecordingCommitsTheEditor() {
        MacroPageRig r;
        r.newMacro(QStringLiteral("Keys"));
        r.pick({pages::kEntryInsertMouse, pages::kEntryLeftButton, pages::kEntryLeftButton + 1});
        r.pick({pages::kEntryEditDelay});
        skinkit::SkinEdit* editor = r.events()->delayEditor();
        QTest::keyClicks(editor, QStringLiteral("40"));
        r.pick({pages::kEntryRecordAfter});
        QVERIFY(editor->isVisible());
        QTest::keyClick(editor, Qt::Key_5); // the page's controls do not get keys now
        // The recorder hears the key before the window does (as the desktop hands it on),
        // so the Enter is the selected event when the editor commits.
        r.keys->key(kReturn, false);
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(!editor->isVisible());
        QCOMPARE(r.eventsText(), QStringLiteral("+1@0 +13@40"));
        QVERIFY(r.page->recording());
        QVERIFY(r.rig.window->isVisible());
    }

    // Many events: the list follows the newest row, and the scroll bar brings back the start.
    void aLongRecordingScrollsToItsEnd() {
        MacroPageRig r;
        r.newMacro(QStringLiteral("Long"));
        r.click(idOf(MacroControl::StartRecord));
        for (int i = 0; i < 20; ++i) r.tap(std::uint16_t('A' + i % 26));
        skinkit::SkinScrollBar* bar = r.events()->scrollBar();
        const int visible = r.events()->visibleRows();
        QCOMPARE(visible, 11);
        QCOMPARE(bar->minimum(), visible);
        QCOMPARE(bar->maximum(), 39);
        QCOMPARE(bar->position(), 39);
        const macros::MacroRect last = r.current()->rowAt(r.current()->events().size() - 1);
        QVERIFY(last.top >= 0 && last.bottom <= r.events()->height());
        bar->setPosition(visible);
        const macros::MacroRect first = r.current()->rowAt(0);
        QVERIFY(first.top >= 2 && first.top <= 19);
    }

    // The rows as drawn: the selected event's text in green, the others in grey.
    void theSelectedRowIsDrawnInGreen() {
        MacroPageRig r;
        r.newMacro(QStringLiteral("Keys"));
        r.click(idOf(MacroControl::StartRecord));
        r.tap('A');
        r.click(idOf(MacroControl::StopRecord));
        const QImage shot = r.events()->grab().toImage();
        auto hasColour = [&](std::size_t row, QColor colour) {
            const macros::MacroRect rect = r.current()->rowAt(row);
            // The middle of the row: a neighbour's glyphs may reach its edges.
            for (int y = rect.top + 5; y < rect.bottom - 5; ++y) {
                // Left of the scroll bar's strip, which the rows leave to it.
                const int end = std::min(rect.left + 174, r.events()->width() - MacroEventList::kScrollStrip);
                for (int x = rect.left + 17; x < end; ++x) {
                    if (shot.pixelColor(x, y) == colour) return true;
                }
            }
            return false;
        };
        QVERIFY(hasColour(1, QColor(179, 211, 53)));  // the release, selected last
        QVERIFY(!hasColour(0, QColor(179, 211, 53))); // the press
        QVERIFY(hasColour(0, QColor(190, 190, 190)));
    }

    // Every event text is drawn whole, or shortened in its middle with Down or Up kept,
    // and every delay up to the longest the mouse holds keeps its unit; each text stays
    // inside its own rectangle, clear of the other and of the scroll bar, in the font
    // the rows are drawn in.
    void eventTextsAreReadableInFull() {
        MacroPageRig r;
        r.newMacro(QStringLiteral("Texts"));
        const QFontMetrics metrics(MacroEventList::rowFont());
        int longestKey = 1;
        for (int code = 1; code < 256; ++code) {
            const auto width = [&](int c) { return metrics.horizontalAdvance(pages::shownKeyName(c)); };
            if (width(code) > width(longestKey)) longestKey = code;
        }
        r.click(idOf(MacroControl::StartRecord));
        r.tap(std::uint16_t(longestKey));
        r.click(idOf(MacroControl::StopRecord));
        for (const int button : {pages::kEntryLeftButton, pages::kEntryRightButton, pages::kEntryMiddleButton,
                                 pages::kEntryForwardButton, pages::kEntryBackButton}) {
            r.pick({pages::kEntryInsertMouse, button, button + 3});
        }
        r.pick({pages::kEntryInsertMouse, pages::kEntryScrollWheel, pages::kEntryWheelDown});
        r.pick({pages::kEntryInsertMouse, pages::kEntryScrollWheel, pages::kEntryWheelUp});
        const std::int32_t delays[] = {0, 999, 1000, 1348, 65535, macros::kMaxMacroDelay};
        const std::size_t count = r.current()->events().size();
        QCOMPARE(count, std::size_t(14));
        for (std::size_t i = 0; i < count; ++i) r.current()->setDelay(i, delays[i % std::size(delays)]);

        MacroEventList* list = r.events();
        skinkit::SkinScrollBar* bar = list->scrollBar();
        std::set<std::size_t> seen;
        for (int position = bar->minimum(); position <= bar->maximum(); ++position) {
            bar->setPosition(position);
            for (const std::size_t i : r.current()->rowsWithin(0, list->height())) {
                seen.insert(i);
                const macros::EventItem& event = r.current()->events()[i];
                const QString name = toQ(macros::eventDisplayText(event.code, event.up));
                const MacroEventList::RowTexts texts = list->rowTexts(i);
                const QString where = QStringLiteral("row %1: \"%2\" %3").arg(i).arg(texts.name, texts.delay);
                QCOMPARE(texts.delay, toQ(macros::eventDelayText(event.delay)));
                QVERIFY2(metrics.horizontalAdvance(texts.delay) <= texts.delayRect.width(), qPrintable(where));
                QVERIFY2(metrics.horizontalAdvance(texts.name) <= texts.nameRect.width(), qPrintable(where));
                QVERIFY2(texts.nameRect.left() >= r.current()->rowAt(i).left + MacroEventList::kNameIndent,
                         qPrintable(where));
                QVERIFY2(texts.nameRect.right() < texts.delayRect.left(), qPrintable(where));
                QVERIFY2(texts.delayRect.right() < list->width() - MacroEventList::kScrollStrip, qPrintable(where));
                if (texts.name != name) QVERIFY2(texts.name.contains(QChar(0x2026)), qPrintable(where));
                if (macros::hasMouseText(event.code, event.up)) {
                    QVERIFY2(texts.name.endsWith(name.mid(name.lastIndexOf(QLatin1Char(' ')))), qPrintable(where));
                }
            }
        }
        QCOMPARE(seen.size(), count);
        // A press and its release never read alike.
        bar->setPosition(bar->minimum());
        QVERIFY(list->rowTexts(8).name != list->rowTexts(9).name);
        // The whole text is there when the pointer rests on a row.
        QHelpEvent help(QEvent::ToolTip, r.rowCentre(8), list->mapToGlobal(r.rowCentre(8)));
        QApplication::sendEvent(list, &help);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Forward button Down, 1000 ms"));
    }

    // The delay editor takes no more than the mouse can hold, and shows that limit; the
    // list, the macro file and the mouse then carry the same delay.
    void theDelayEditorTakesNoMoreThanTheMouseHolds() {
        MacroPageRig r;
        r.newMacro(QStringLiteral("Wait"));
        r.pick({pages::kEntryInsertMouse, pages::kEntryLeftButton, pages::kEntryLeftButton + 3});
        r.clickRow(0);
        r.pick({pages::kEntryEditDelay});
        skinkit::SkinEdit* editor = r.events()->delayEditor();
        QVERIFY(editor->toolTip().contains(QStringLiteral("16777215")));
        QTest::keyClicks(editor, QStringLiteral("99999999999"));
        QCOMPARE(editor->text(), QStringLiteral("16777215"));
        QVERIFY(QFontMetrics(editor->font()).horizontalAdvance(editor->text()) < editor->width());
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(r.current()->events()[0].delay, macros::kMaxMacroDelay);
        QCOMPARE(r.events()->rowTexts(0).delay, QStringLiteral("16777215 ms"));

        MainWindowRig::click(r.rig.window->pageButton(app::kMouseSettingsPage));
        MousePageRig::choose(r.mousePage->functionButton(3), {kMacroFunction, 16});
        MainWindowRig::click(r.rig.window->button(idOf(MainControl::Apply)));
        r.rig.settleDevice();
        const profiles::DecodedProfileImage image = profiles::decodeProfileImage(r.rig.storedImage(0));
        QCOMPARE(image.macros[3].size(), std::size_t(2));
        QCOMPARE(image.macros[3][0].delay, std::uint32_t(macros::kMaxMacroDelay));
        macros::MacroLibrary saved(io::macroFolder(r.rig.data.path()));
        QCOMPARE(saved.loadMacroLibrary().loaded, std::size_t(1));
        QCOMPARE(saved.macros()[0]->events()[0].delay, macros::kMaxMacroDelay);
    }

    // Escape closes the name editor of a new macro without making one, and the delay
    // editor without storing what was typed.
    void escapeClosesTheEditorsWithoutTakingWhatWasTyped() {
        MacroPageRig r;
        r.newMacro(QStringLiteral("Kept"));
        r.click(idOf(MacroControl::NewMacro));
        skinkit::SkinEdit* name = r.list()->editor();
        QVERIFY(name->isVisible());
        QTest::keyClicks(name, QStringLiteral("Dropped"));
        QTest::keyClick(name, Qt::Key_Escape);
        QVERIFY(!name->isVisible());
        QCOMPARE(names(r.list()), QStringList{"Kept"});
        QCOMPARE(r.library().macros().size(), std::size_t(1));
        QCOMPARE(r.current()->name, std::u16string(u"Kept"));
        r.click(idOf(MacroControl::NewMacro));
        QCOMPARE(name->text(), QString()); // the next name starts afresh
        QTest::keyClick(name, Qt::Key_Escape);

        r.pick({pages::kEntryInsertMouse, pages::kEntryLeftButton, pages::kEntryLeftButton + 1});
        r.pick({pages::kEntryEditDelay});
        skinkit::SkinEdit* delay = r.events()->delayEditor();
        QTest::keyClicks(delay, QStringLiteral("500"));
        QTest::keyClick(delay, Qt::Key_Escape);
        QVERIFY(!delay->isVisible());
        QCOMPARE(r.eventsText(), QStringLiteral("+1@0"));
    }

    // A name longer than its field scrolls as it is typed: each key shows.
    void theNameEditorFollowsLongTyping() {
        MacroPageRig r;
        r.click(idOf(MacroControl::NewMacro));
        skinkit::SkinEdit* editor = r.list()->editor();
        const QFontMetrics metrics(editor->font());
        QString typed;
        while (metrics.horizontalAdvance(typed) < 2 * editor->width()) {
            QTest::keyClicks(editor, QStringLiteral("Long name "));
            typed += QStringLiteral("Long name ");
        }
        for (const char* key : {"W", "i", "W"}) {
            const QImage before = editor->grab().toImage();
            QTest::keyClicks(editor, QString::fromLatin1(key));
            QVERIFY2(editor->grab().toImage() != before, key);
        }
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(r.current()->name, (typed + QStringLiteral("WiW")).toStdU16String());
    }

    // The wheel over the event list scrolls it as the scroll bar does, rows at a time.
    // The events with the keys: Up and Down select (the view follows), Delete deletes the
    // selected one; assistive technology reads each as "Key A down, 5 ms".
    void theEventsWithTheKeys() {
        MacroPageRig r;
        r.newMacro(QStringLiteral("Keys"));
        r.click(idOf(MacroControl::StartRecord));
        for (int i = 0; i < 30; ++i) r.tap(std::uint16_t('A' + i % 26));
        r.click(idOf(MacroControl::StopRecord));
        MacroEventList* list = r.events();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(face->child(0)->role(), QAccessible::ListItem);
        QVERIFY(face->child(0)->text(QAccessible::Name).startsWith(QStringLiteral("Key A down, ")));
        QVERIFY(face->child(1)->text(QAccessible::Name).startsWith(QStringLiteral("Key A up, ")));
        const std::size_t count = r.current()->events().size();
        QCOMPARE(r.current()->firstSelectedIndex(), static_cast<int>(count) - 1);
        for (std::size_t i = 0; i < count + 5; ++i) QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(r.current()->firstSelectedIndex(), 0);
        QVERIFY(r.current()->rowAt(0).top >= 0); // scrolled back to the start
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(r.current()->firstSelectedIndex(), 1);
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(r.current()->events().size(), count - 1);
        QCOMPARE(face->child(1)->text(QAccessible::Name).left(11), QStringLiteral("Key B down,"));
        QVERIFY(face->child(1)->state().selected);
        // Through the interface: pressing a row selects it alone.
        face->child(5)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::sendPostedEvents(); // done once control is back in the event loop
        QCOMPARE(r.current()->firstSelectedIndex(), 5);
    }

    void theWheelScrollsTheEvents() {
        MacroPageRig r;
        r.newMacro(QStringLiteral("Long"));
        r.click(idOf(MacroControl::StartRecord));
        for (int i = 0; i < 30; ++i) r.tap(std::uint16_t('A' + i % 26));
        r.click(idOf(MacroControl::StopRecord));
        MacroEventList* list = r.events();
        skinkit::SkinScrollBar* bar = list->scrollBar();
        QCOMPARE(bar->position(), bar->maximum()); // at the end, as the recording left it
        const auto wheel = [&](int delta) {
            const QPointF at(list->width() / 2.0, list->height() / 2.0);
            QWheelEvent event(at, list->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(list, &event);
        };
        const int step = QApplication::wheelScrollLines();
        const std::int32_t lastTop = r.current()->rowAt(59).top;
        wheel(120); // up one notch
        QCOMPARE(bar->position(), bar->maximum() - step);
        QCOMPARE(r.current()->rowAt(59).top, lastTop + step * MacroEventList::kRowHeight);
        wheel(-60); // half a notch does nothing yet
        QCOMPARE(bar->position(), bar->maximum() - step);
        wheel(-60);
        QCOMPARE(bar->position(), bar->maximum());
        QCOMPARE(r.current()->rowAt(59).top, lastTop);
        for (int i = 0; i < 30; ++i) wheel(120);
        QCOMPARE(bar->position(), bar->minimum());
        const macros::MacroRect first = r.current()->rowAt(0);
        QVERIFY(first.top >= 2 && first.top <= 19);
    }

    // Deleting a macro asks first; after OK the macro is gone from the list and the
    // library, and the mouse page, stored and reloaded, no longer shows it on its button.
    void deletingAMacroUsedByAButton() {
        MacroPageRig r([](const std::filesystem::path& data) {
            saveLibrary(data, {{u"Keep", 16, {{'A', 0}}}, {u"Burst", 17, {{'B', 0}, {'B', 1}}}});
        });
        MainWindowRig::click(r.rig.window->pageButton(app::kMouseSettingsPage));
        MousePageRig::choose(r.mousePage->functionButton(2), {kMacroFunction, 17});
        QCOMPARE(r.mousePage->functionButton(2)->caption(), QStringLiteral("Burst"));
        MainWindowRig::click(r.rig.window->pageButton(app::kMacroPage));

        r.answer([](pages::PopupDialog& popUp) { MacroPageRig::clickPopUp(popUp, idOf(PopupControl::Cancel)); });
        r.click(idOf(MacroControl::DeleteMacro));
        QCOMPARE(r.kinds, std::vector<int>{pages::kPopDeleteMacro});
        QCOMPARE(names(r.list()), (QStringList{"Keep", "Burst"}));

        r.answer([](pages::PopupDialog& popUp) { MacroPageRig::clickPopUp(popUp, idOf(PopupControl::Ok)); });
        r.click(idOf(MacroControl::DeleteMacro));
        QCOMPARE(names(r.list()), QStringList{"Keep"});
        QVERIFY(r.library().findMacro(17) == nullptr);
        QCOMPARE(r.current()->id, 16);
        QVERIFY(r.mousePage->functionButton(2)->caption() != QStringLiteral("Burst"));
        const profiles::Profile& profile = r.rig.window->profiles().at(std::size_t(r.rig.window->currentProfile()));
        QVERIFY(int(profile.buttons[2].function) != kMacroFunction);
    }

    // Apply: the recorded macro, put on a button, reaches the mouse's settings image at
    // that button's place, and the library is saved beside the profiles.
    void applyCarriesARecordedMacro() {
        MacroPageRig r;
        r.newMacro(QStringLiteral("Copy"));
        MainWindowRig::click(r.page->recordDelay());
        r.now = 0;
        r.click(idOf(MacroControl::StartRecord));
        r.key(40, 0xA2, false); // left Ctrl
        r.key(90, 'C', false);
        r.key(120, 'C', true);
        r.key(200, 0xA2, true);
        r.click(idOf(MacroControl::StopRecord));
        MainWindowRig::click(r.rig.window->pageButton(app::kMouseSettingsPage));
        MousePageRig::choose(r.mousePage->functionButton(3), {kMacroFunction, 16});
        MainWindowRig::click(r.rig.window->button(idOf(MainControl::Apply)));
        r.rig.settleDevice();
        QVERIFY(r.rig.seams.messages.empty());

        const profiles::DecodedProfileImage image = profiles::decodeProfileImage(r.rig.storedImage(0));
        QCOMPARE(int(image.buttons[3].actionClass), 0x03);
        QCOMPARE(int(image.buttons[3].value), int(profiles::kMacroWithRelease));
        const std::vector<profiles::ImageMacroEvent> expected{{profiles::EVENT_KEY, 0xE0, 0, 40},
                                                              {profiles::EVENT_KEY, 0x06, 0, 50},
                                                              {profiles::EVENT_KEY, 0x06, 1, 30},
                                                              {profiles::EVENT_KEY, 0xE0, 1, 80}};
        QCOMPARE(image.macros[3], expected);

        macros::MacroLibrary saved;
        saved.setMacroFolder(io::macroFolder(r.rig.data.path()));
        QCOMPARE(saved.loadMacroLibrary().loaded, std::size_t(1));
        QCOMPARE(saved.macros()[0]->events().size(), std::size_t(4));
    }

    // Saving renames a macro whose file another one took; the list shows the new name.
    void theListShowsTheNameTheLibrarySaved() {
        MacroPageRig r;
        r.newMacro(QStringLiteral("x"));
        r.newMacro(QStringLiteral("X"));
        QVERIFY(r.page->saveMacroLibrary());
        QCOMPARE(names(r.list()), (QStringList{"x", "X1"}));
        QCOMPARE(r.page->macroList()[1].name, std::u16string(u"X1"));
    }

    // One holder of the keyboard at a time, and each gives back only its own: a key
    // capture refused during a recording and then closed leaves the recorder hearing the
    // keys; a recording refused during a key capture says so, stays in the recording
    // state until Stop, and leaves the key capture alone.
    void theRecorderAndTheKeyCaptureNeverShareTheKeyboard() {
        MacroPageRig r;
        r.newMacro(QStringLiteral("Keys"));
        r.click(idOf(MacroControl::StartRecord));
        {
            pages::KeyCaptureDialog capture(r.rig.window.get(), r.rig.skin, r.rig.keyboard,
                                            r.rig.seams, nullptr);
            QVERIFY(!capture.capturing());
            QCOMPARE(r.rig.seams.messages.size(), std::size_t(1));
            QVERIFY(r.rig.seams.messages[0].startsWith(pages::kSetHookFailed));
            capture.done(2);
        }
        r.tap('A');
        QCOMPARE(r.eventsText(), QStringLiteral("+A@0 -A@0"));
        r.click(idOf(MacroControl::StopRecord));
        QVERIFY(!r.rig.keyboard.held());

        pages::KeyCaptureDialog capture(r.rig.window.get(), r.rig.skin, r.rig.keyboard, r.rig.seams,
                                        nullptr);
        QVERIFY(capture.capturing());
        r.click(idOf(MacroControl::StartRecord));
        QCOMPARE(r.rig.seams.messages.size(), std::size_t(2));
        QVERIFY(r.rig.seams.messages[1].startsWith(pages::kStartHookFailed));
        QVERIFY(r.page->recording());
        QVERIFY(r.page->button(idOf(MacroControl::StopRecord))->isVisible());
        r.click(idOf(MacroControl::StopRecord));
        QVERIFY(!r.page->recording());
        QVERIFY(capture.capturing());
        QVERIFY(r.rig.keyboard.held());
    }

    // Where the desktop lets the recorder hear only this window, the page says so while
    // it records. With the window's own key events: they are recorded and still reach the
    // window (nothing is swallowed on the way).
    void aFocusOnlyRecordingSaysSoAndHearsTheWindow() {
        MacroPageRig r({}, MacroPageRig::Keys::Desktop);
        QVERIFY(!r.rig.keyboard.desktopWide(desktop::KeyScope::Desktop));
        r.newMacro(QStringLiteral("Keys"));
        QVERIFY(!r.page->focusOnlyNote()->isVisible());
        r.click(idOf(MacroControl::StartRecord));
        QVERIFY(r.page->focusOnlyNote()->isVisible());
        QWindow* window = r.rig.window->windowHandle();
        QVERIFY(window != nullptr);
        QTest::keyClick(window, Qt::Key_A);
        QTest::keyClick(window, Qt::Key_B);
        QCOMPARE(r.eventsText(), QStringLiteral("+A@0 -A@0 +B@0 -B@0"));
        r.click(idOf(MacroControl::StopRecord));
        QVERIFY(!r.page->focusOnlyNote()->isVisible());
        QTest::keyClick(window, Qt::Key_C);
        QCOMPARE(r.eventsText(), QStringLiteral("+A@0 -A@0 +B@0 -B@0"));
    }
};

QTEST_MAIN(MacroPageTest)
#include "MacroPageTest.moc"
