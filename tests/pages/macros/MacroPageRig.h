#pragma once
// The main window on the virtual mouse with the real macro page and mouse settings page
// plugged in, a key source the test types into in place of the desktop, and a clock the
// test moves by hand.

#include <QtTest>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "AppTestSupport.h"
#include "desktop/keys/KeyboardCapture.h"
#include "io/DataFolder.h"
#include "layout/ControlIds.h"
#include "macros/MacroLibrary.h"
#include "pages/buttons/ButtonsPage.h"
#include "pages/dialogs/PopupDialog.h"
#include "pages/macros/MacroEventList.h"
#include "pages/macros/MacroPage.h"
#include "skinkit/SkinButton.h"
#include "skinkit/SkinCascadeMenu.h"
#include "skinkit/SkinCheckBox.h"
#include "skinkit/SkinControl.h"
#include "skinkit/SkinEdit.h"
#include "skinkit/SkinListBox.h"

namespace tira::test {

// Keys as the desktop would hand them to the recorder.
class FakeKeySource final : public desktop::KeySource {
public:
    bool start(QWidget*, desktop::KeySink deliver, std::string& reason) override {
        if (refuse) {
            reason = "no keys on this desktop";
            return false;
        }
        deliver_ = std::move(deliver);
        return true;
    }
    void stop() override { deliver_ = {}; }
    bool desktopWide() const override { return wide; }

    bool listening() const { return static_cast<bool>(deliver_); }
    void key(std::uint16_t virtualKey, bool released) {
        desktop::KeyStroke stroke;
        stroke.virtualKey = virtualKey;
        stroke.released = released;
        if (deliver_) deliver_(stroke);
    }

    bool wide = true;
    bool refuse = false;

private:
    desktop::KeySink deliver_;
};

class MacroPageRig {
public:
    enum class Keys { Fake, Desktop };

    explicit MacroPageRig(std::function<void(const std::filesystem::path&)> prepareData = {}, Keys from = Keys::Fake)
        : rig(std::move(prepareData), [this](QWidget* parent, MainWindowRig& r) {
              app::PageSet set;
              set.sensor = new ValuePage(parent, r.skin, ValuePage::Field::PointerSpeed);
              set.lighting = new ValuePage(parent, r.skin, ValuePage::Field::Effect);
              page = new pages::MacroPage(parent, r.skin, r.seams, r.keyboard, *r.library, [this] { return now; });
              set.macros = page;
              set.support = new pages::SupportPage(parent, r.skin, r.seams, QStringLiteral("1.24"));
              mousePage = new pages::ButtonsPage(parent, r.skin, r.seams, r.keyboard, *r.library);
              set.mouseSettings = mousePage;
              return set;
          }) {
        if (from == Keys::Fake) {
            auto source = std::make_unique<FakeKeySource>();
            keys = source.get();
            rig.keyboard.setSource(desktop::KeyScope::Desktop, std::move(source));
        }
        rig.window->show();
        MainWindowRig::click(rig.window->pageButton(app::kMacroPage));
    }

    pages::MacroEventList* events() const { return page->eventList(); }
    skinkit::SkinListBox* list() const { return page->macroListBox(); }
    macros::MacroLibrary& library() const { return *rig.library; }
    macros::Macro* current() const { return library().currentMacro(); }
    void click(int buttonId) const { MainWindowRig::click(page->button(buttonId)); }

    // A new macro named as typed, committed with Enter.
    void newMacro(const QString& name) const {
        click(layout::idOf(layout::MacroControl::NewMacro));
        QVERIFY(list()->editor() != nullptr && list()->editor()->isVisible());
        QTest::keyClicks(list()->editor(), name);
        QTest::keyClick(list()->editor(), Qt::Key_Return);
    }
    // A key at a time on the test's clock (ms since the rig began).
    void key(qint64 at, std::uint16_t virtualKey, bool released) {
        now = at;
        keys->key(virtualKey, released);
    }
    void tap(std::uint16_t virtualKey) {
        keys->key(virtualKey, false);
        keys->key(virtualKey, true);
    }

    // The events of the current macro as "+A@0" (press of A after 0 ms) and "-A@100".
    QString eventsText() const {
        QStringList parts;
        if (current() == nullptr) return QStringLiteral("no macro");
        for (const macros::EventItem& event : current()->events()) {
            const QString code =
                event.code >= 'A' && event.code <= 'Z' ? QString(QChar(event.code)) : QString::number(event.code);
            parts << QStringLiteral("%1%2@%3").arg(event.up != 0 ? '-' : '+').arg(code).arg(event.delay);
        }
        return parts.join(' ');
    }
    int selectedIndex() const { return current() != nullptr ? current()->firstSelectedIndex() : -1; }

    // The centre of row i as it stands now.
    QPoint rowCentre(std::size_t i) const {
        if (i >= current()->events().size()) qFatal("row %zu of %zu", i, current()->events().size());
        const macros::MacroRect r = current()->rowAt(i);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void clickRow(std::size_t i) const { QTest::mouseClick(events(), Qt::LeftButton, Qt::NoModifier, rowCentre(i)); }

    // Opens the context menu at the point and picks the entry at the end of the path,
    // moving over each submenu header on the way.
    void pick(std::initializer_list<int> path, QPoint at = {20, 150}) const {
        QTest::mousePress(events(), Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(events(), Qt::RightButton, Qt::NoModifier, at);
        skinkit::SkinMenu* menu = events()->menu();
        QVERIFY(menu->isVisible());
        const int last = *(path.end() - 1);
        for (const int id : path) {
            const skinkit::MenuItem* item = nullptr;
            for (const auto& entry : menu->items()) {
                if (entry->id == id) item = entry.get();
            }
            QVERIFY2(item != nullptr, qPrintable(QStringLiteral("no entry %1").arg(id)));
            QMouseEvent move(QEvent::MouseMove, QPointF(item->rect.center()),
                             QPointF(menu->mapToGlobal(item->rect.center())), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(menu, &move);
            if (id == last) {
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, item->rect.center());
                break;
            }
            menu = menu->existingSubmenu(id);
            QVERIFY(menu != nullptr && menu->isVisible());
        }
    }

    // Answers the next pop-ups: `act` gets each one and clicks what it wants.
    void answer(std::function<void(pages::PopupDialog&)> act) {
        rig.seams.answer = [this, act = std::move(act)](QDialog& dialog) {
            auto* popUp = qobject_cast<pages::PopupDialog*>(&dialog);
            QVERIFY(popUp != nullptr);
            kinds.push_back(popUp->kind());
            act(*popUp);
        };
    }
    static void clickPopUp(pages::PopupDialog& popUp, int id) {
        for (skinkit::SkinButton* button : popUp.findChildren<skinkit::SkinButton*>()) {
            if (skinkit::controlId(button) == id && button->isVisible()) {
                MainWindowRig::click(button);
                return;
            }
        }
        QFAIL("no such button");
    }

    pages::MacroPage* page = nullptr;
    pages::ButtonsPage* mousePage = nullptr;
    qint64 now = 0;
    MainWindowRig rig;
    FakeKeySource* keys = nullptr; // owned by the window's keyboard capture
    std::vector<int> kinds;
};

} // namespace tira::test
