#pragma once
// The main window on the virtual mouse with the real mouse settings page plugged in,
// and the hands that work its menus and pop-ups with real input events.

#include <QtTest>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "AppTestSupport.h"
#include "macros/MacroLibrary.h"
#include "pages/buttons/ButtonsPage.h"
#include "pages/dialogs/PopupDialog.h"
#include "skinkit/SkinButton.h"
#include "skinkit/SkinControl.h"
#include "skinkit/SkinDropDownButton.h"
#include "skinkit/SkinMenu.h"
#include "support/WherePeopleClick.h"

namespace tira::test {

class MousePageRig {
public:
    explicit MousePageRig(std::function<void(const std::filesystem::path&)> prepareData = {})
        : rig(std::move(prepareData), [this](QWidget* parent, MainWindowRig& r) {
              // In the order the window makes its pages.
              app::PageSet set;
              set.sensor = new ValuePage(parent, r.skin, ValuePage::Field::PointerSpeed);
              set.lighting = new ValuePage(parent, r.skin, ValuePage::Field::Effect);
              set.macros = new LibraryOnlyMacroPage(parent, r.skin, *r.library);
              set.support = new pages::SupportPage(parent, r.skin, r.seams, QStringLiteral("1.24"));
              page = new pages::ButtonsPage(parent, r.skin, r.seams, r.keyboard, *r.library);
              set.mouseSettings = page;
              return set;
          }) {
        rig.window->show();
    }

    skinkit::SkinDropDownButton* function(std::size_t n) const { return page->functionButton(n); }
    macros::MacroLibrary& library() const { return *rig.library; }

    // A macro in the library with one key press and release; the page sees it the next
    // time its tab is opened.
    void addMacro(const std::u16string& name, std::int32_t id, std::int16_t key = 'A') const {
        library().selectMacro(name, id);
        library().currentMacro()->addEvent(profiles::EVENT_KEY, key, 0, 10, macros::kInsertAppend);
        library().currentMacro()->addEvent(profiles::EVENT_KEY, key, 1, 20, macros::kInsertAppend);
    }
    // Leaves the page and comes back to it, as a user does to see a new macro.
    void reopenPage() {
        MainWindowRig::click(rig.window->pageButton(app::kMacroPage));
        MainWindowRig::click(rig.window->pageButton(app::kMouseSettingsPage));
    }

    // Chooses from a drop-down as a user does: opens it, moves over each submenu header
    // of the path so its submenu opens, and clicks the last entry, each where it shows.
    static void choose(skinkit::SkinComboButton* combo, std::initializer_list<int> path) {
        MainWindowRig::click(combo);
        skinkit::SkinMenu* menu = combo->menu();
        QVERIFY(menu != nullptr && menu->isVisible());
        const int last = *(path.end() - 1);
        for (const int id : path) {
            const skinkit::MenuItem* item = ownItem(menu, id);
            QVERIFY2(item != nullptr, qPrintable(QStringLiteral("no entry %1").arg(id)));
            const std::optional<QPoint> at = visibleItemCentre(*menu, id);
            QVERIFY2(at, qPrintable(QStringLiteral("entry %1 shows nowhere a person could click it").arg(id)));
            hover(menu, menu->mapFromGlobal(*at));
            if (id == last) {
                QVERIFY(clickMenuItem(*menu, id));
                break;
            }
            menu = menu->existingSubmenu(id);
            QVERIFY(menu != nullptr && menu->isVisible());
        }
        QCoreApplication::processEvents(); // the page opens its pop-ups once the menu has closed
    }
    // The pointer moving over a menu. Sent to the menu itself: the offscreen platform
    // gives a moved cursor to the window below the menu.
    static void hover(QWidget* menu, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(menu->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(menu, &move);
    }
    // The entry of this menu itself (not of its submenus).
    static const skinkit::MenuItem* ownItem(const skinkit::SkinMenu* menu, int id) {
        for (const auto& item : menu->items()) {
            if (item->id == id) return item.get();
        }
        return nullptr;
    }

    // Answers the next pop-ups: `act` gets each one and clicks what it wants.
    void answer(std::function<void(pages::PopupDialog&)> act) {
        rig.seams.answer = [this, act = std::move(act)](QDialog& dialog) {
            auto* popUp = qobject_cast<pages::PopupDialog*>(&dialog);
            QVERIFY(popUp != nullptr);
            kinds.push_back(popUp->kind());
            topmostWhileOpen.push_back(rig.window->topmost());
            act(*popUp);
        };
    }
    static void click(pages::PopupDialog& popUp, int id) {
        for (skinkit::SkinButton* button : popUp.findChildren<skinkit::SkinButton*>()) {
            if (skinkit::controlId(button) == id) {
                QVERIFY(button->isVisible());
                MainWindowRig::click(button);
                return;
            }
        }
        QFAIL("no such button");
    }

    pages::ButtonsPage* page = nullptr; // made while the rig makes its window
    MainWindowRig rig;
    std::vector<int> kinds;             // the kinds of the pop-ups that opened, in order
    std::vector<bool> topmostWhileOpen; // whether the window stayed on top meanwhile
};

} // namespace tira::test
