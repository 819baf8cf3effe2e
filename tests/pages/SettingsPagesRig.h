#pragma once
// The main window's test rig with the real sensor and lighting pages plugged in, and
// timers for the surface analysis's countdown that run on the rig's virtual clock.

#include <QLineEdit>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

#include "AppTestSupport.h"
#include "SkinTestSupport.h"
#include "pages/buttons/ButtonsPage.h"
#include "pages/dialogs/PopupDialog.h"
#include "pages/dialogs/SupportPage.h"
#include "pages/lighting/LightingPage.h"
#include "pages/macros/MacroPage.h"
#include "pages/sensor/BeatTimer.h"
#include "pages/sensor/SensorPage.h"
#include "skinkit/ColorPanel.h"
#include "skinkit/ColorSwatchButton.h"
#include "skinkit/SkinButton.h"
#include "skinkit/SkinComboButton.h"
#include "skinkit/SkinControl.h"
#include "skinkit/SkinMenu.h"
#include "skinkit/SkinSlider.h"
#include "skinkit/SkinTripleSlider.h"
#include "support/WherePeopleClick.h"

namespace tira::test {

// Timers on a virtual clock: nothing fires until the test moves the time on, and then
// every beat that falls due fires in order, the clock standing at its time.
class VirtualBeats {
public:
    void attach(platform::VirtualClock& clock) { clock_ = &clock; }

    pages::BeatTimerFactory factory() {
        return [this] { return std::make_unique<Timer>(*this); };
    }

    // Moves the clock on by `ms`, firing the beats due meanwhile (a beat may start,
    // stop or end timers, and may open a pop-up whose answer moves the time on again).
    void advance(std::uint64_t ms) {
        const std::uint64_t end = clock_->nowMs() + ms;
        for (;;) {
            Timer* next = nullptr;
            for (Timer* timer : timers_) {
                if (timer->active && timer->due <= end && (next == nullptr || timer->due < next->due)) next = timer;
            }
            if (next == nullptr) break;
            if (next->due > clock_->nowMs()) clock_->advance(next->due - clock_->nowMs());
            if (next->singleShot) {
                next->active = false;
            } else {
                next->due += static_cast<std::uint64_t>(next->interval);
            }
            const std::function<void()> beat = next->beat;
            beat();
        }
        if (clock_->nowMs() < end) clock_->advance(end - clock_->nowMs());
    }

    int activeTimers() const {
        return static_cast<int>(std::count_if(timers_.begin(), timers_.end(), [](Timer* t) { return t->active; }));
    }

private:
    struct Timer final : pages::BeatTimer {
        explicit Timer(VirtualBeats& owner) : beats(owner) { beats.timers_.push_back(this); }
        ~Timer() override { std::erase(beats.timers_, this); }
        void start(int intervalMs, bool once, std::function<void()> callback) override {
            interval = intervalMs;
            singleShot = once;
            beat = std::move(callback);
            due = beats.clock_->nowMs() + static_cast<std::uint64_t>(intervalMs);
            active = true;
        }
        void stop() override { active = false; }
        bool isActive() const override { return active; }

        VirtualBeats& beats;
        int interval = 0;
        bool singleShot = false;
        bool active = false;
        std::uint64_t due = 0;
        std::function<void()> beat;
    };

    platform::VirtualClock* clock_ = nullptr;
    std::vector<Timer*> timers_;
};

// The rig with the real sensor and lighting pages; the other pages as the rig makes them.
class SettingsPagesRig {
public:
    explicit SettingsPagesRig(std::function<void(const std::filesystem::path&)> prepareData = {})
        : rig(std::move(prepareData), [this](QWidget* parent, MainWindowRig& r) {
              beats.attach(r.clock);
              app::PageSet set;
              set.sensor = sensor =
                  new pages::SensorPage(parent, r.skin, r.seams, r.device, *r.access, beats.factory());
              set.lighting = lighting = new pages::LightingPage(parent, r.skin);
              set.macros = new LibraryOnlyMacroPage(parent, r.skin, *r.library);
              set.support = r.support = new pages::SupportPage(parent, r.skin, r.seams, QStringLiteral("1.24"));
              set.mouseSettings = r.mouseSettings = new ValuePage(parent, r.skin, ValuePage::Field::Polling);
              return set;
          }) {}

    // Shows the window on the page (app::kSensorPage or app::kLightingPage).
    void showPage(int page) {
        rig.window->show();
        MainWindowRig::click(rig.window->pageButton(page));
    }
    profiles::Profile& currentProfile() { return rig.window->profile(rig.window->currentProfile()); }

    VirtualBeats beats;
    pages::SensorPage* sensor = nullptr;
    pages::LightingPage* lighting = nullptr;
    MainWindowRig rig; // last: its page factory fills the members above
};

// The main window with every real page.
class RealPagesRig {
public:
    RealPagesRig()
        : rig({}, [this](QWidget* parent, MainWindowRig& r) {
              beats.attach(r.clock);
              app::PageSet set;
              set.sensor = sensor =
                  new pages::SensorPage(parent, r.skin, r.seams, r.device, *r.access, beats.factory());
              set.lighting = lighting = new pages::LightingPage(parent, r.skin);
              set.macros = macros = new pages::MacroPage(parent, r.skin, r.seams, r.keyboard, *r.library);
              set.support = new pages::SupportPage(parent, r.skin, r.seams, QStringLiteral("1.24"));
              set.mouseSettings = buttons = new pages::ButtonsPage(parent, r.skin, r.seams, r.keyboard, *r.library);
              return set;
          }) {
        rig.window->show();
    }

    void showPage(int page) { MainWindowRig::click(rig.window->pageButton(page)); }

    VirtualBeats beats;
    pages::ButtonsPage* buttons = nullptr;
    pages::SensorPage* sensor = nullptr;
    pages::LightingPage* lighting = nullptr;
    pages::MacroPage* macros = nullptr;
    MainWindowRig rig; // last: its page factory fills the members above
};

// Clicks a pop-up's button (OK 1076, Cancel 1077, Close 1078) as a user does.
inline void clickPopButton(QDialog& dialog, int id) {
    for (skinkit::SkinButton* button : dialog.findChildren<skinkit::SkinButton*>(Qt::FindDirectChildrenOnly)) {
        if (skinkit::controlId(button) == id) {
            MainWindowRig::click(button);
            return;
        }
    }
    QFAIL("the pop-up has no such button");
}

// The point along a slider's travel for a value; `thumbWidth` the thumb picture's.
inline QPoint travelPoint(const QWidget* slider, int thumbWidth, int minimum, int maximum, int value) {
    const double f = double(value - minimum) / double(maximum - minimum);
    return {qRound(f * (slider->width() - thumbWidth)) + thumbWidth / 2, slider->height() / 2};
}

// A click on a slider's track where `value` lies.
inline void clickSliderAt(skinkit::SkinSlider* slider, int value) {
    const QPoint point = travelPoint(slider, slider->thumbRect().width(), slider->minimum(), slider->maximum(), value);
    moveTo(slider, point);
    pressAt(slider, point);
    releaseAt(slider, point);
}

// Drags a thumb of a three-thumb slider from where it is to where `value` lies.
inline void dragThumb(skinkit::SkinTripleSlider* slider, int thumb, int value) {
    const QPoint from = slider->thumbRect(thumb).center();
    const QPoint to =
        travelPoint(slider, slider->thumbRect(thumb).width(), slider->minimum(), slider->maximum(), value);
    moveTo(slider, from);
    pressAt(slider, from);
    moveTo(slider, to, Qt::LeftButton);
    releaseAt(slider, to);
}

// Chooses an item of a drop-down as a user does: open it, click the item where it shows.
inline void chooseFromMenu(skinkit::SkinComboButton* combo, int itemId) {
    MainWindowRig::click(combo);
    skinkit::SkinMenu* menu = combo->menu();
    QVERIFY(menu != nullptr && menu->isVisible());
    QVERIFY(menu->findItem(itemId) != nullptr);
    QVERIFY2(clickMenuItem(*menu, itemId), "the item shows nowhere a person could click it");
}

// Opens a zone colour button's panel and picks the swatch at a point of the panel.
inline void pickFromPanel(skinkit::ColorSwatchButton* button, QPoint point) {
    MainWindowRig::click(button);
    skinkit::ColorPanel* panel = button->panel();
    QVERIFY(panel->isVisible());
    pressAt(panel, point);
    releaseAt(panel, point);
}

// Replaces a field's text by typing: to its end, back over every character, then the keys.
inline void typeInto(QLineEdit* field, const QString& keys) {
    MainWindowRig::click(field);
    QTest::keyClick(field, Qt::Key_End);
    for (qsizetype n = field->text().size(); n > 0; --n) QTest::keyClick(field, Qt::Key_Backspace);
    for (const QChar c : keys) QTest::keyClick(field, c.toLatin1());
}

inline int popKind(const QDialog& dialog) {
    const auto* pop = qobject_cast<const pages::PopupDialog*>(&dialog);
    return pop != nullptr ? pop->kind() : 0;
}

} // namespace tira::test
