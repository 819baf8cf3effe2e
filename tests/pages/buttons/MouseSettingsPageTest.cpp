// The mouse settings page in the main window, driven by real mouse events on the
// offscreen platform, against the virtual mouse on virtual time.

#include <QtTest>
#include <QAccessible>

#include "MousePageRig.h"
#include "layout/WindowLayouts.h"
#include "profiles/ProfileImage.h"
#include "skinkit/SkinCheckBox.h"
#include "skinkit/SkinLayout.h"
#include "skinkit/SkinSlider.h"

using namespace tira;
using tira::layout::idOf;
using tira::layout::MainControl;
using tira::layout::PopupControl;
using namespace tira::test;
using pages::ButtonsPage;

namespace {

constexpr int kLeftClick = 0;
constexpr int kSingleKey = 13;
constexpr int kMacro = 14;
constexpr int kDefaults = pages::kDefaultCommandsItem;

QStringList texts(const skinkit::SkinMenu* menu) {
    QStringList list;
    for (const auto& item : menu->items()) list << item->text;
    return list;
}
std::vector<int> ids(const skinkit::SkinMenu* menu) {
    std::vector<int> list;
    for (const auto& item : menu->items()) list.push_back(item->id);
    return list;
}

// Clicks a slider's track where the value lies (the thumb's centre travels from half a
// thumb in to half a thumb before the end).
void clickSliderAt(skinkit::SkinSlider* slider, double fraction) {
    const int thumb = slider->thumbRect().width();
    const int x = thumb / 2 + static_cast<int>(fraction * (slider->width() - thumb));
    const QPoint point(x, slider->height() / 2);
    QTest::mouseMove(slider, point);
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, point);
}

} // namespace

class MouseSettingsPageTest : public QObject {
    Q_OBJECT
private slots:
    // Before any profile: the factory functions, 1000 Hz, and the sliders' start values.
    void setUpShowsTheFactoryLayout() {
        MousePageRig r;
        ButtonsPage fresh(nullptr, r.rig.skin, r.rig.seams, r.rig.keyboard, r.library());
        const QStringList captions{"Left Click", "Right Click", "Scroll Click", "Forward",
                                   "Back",       "Dpi up",      "Dpi down"};
        for (std::size_t n = 0; n < pages::kFunctionButtonCount; ++n) {
            QCOMPARE(fresh.functionButton(n)->caption(), captions[static_cast<int>(n)]);
            QCOMPARE(fresh.functionButton(n)->chosenId(), static_cast<int>(n));
            QCOMPARE(fresh.functionButton(n)->geometry(),
                     skinkit::toQRect(layout::kMouseSettingControls[n].rect)); // Function1 … Function7 lead the table
        }
        QCOMPARE(fresh.marker(1)->geometry(), QRect(473, 75, 26, 22));
        for (std::size_t n = 0; n < 3; ++n) QVERIFY(!fresh.rateButton(n)->checked());
        QVERIFY(fresh.rateButton(3)->checked());
        struct Expected {
            skinkit::SkinSlider* slider;
            int minimum, maximum, value, state;
        };
        for (const Expected& e :
             {Expected{fresh.doubleClickSlider(), 200, 1400, 800, 0}, Expected{fresh.scrollSpeedSlider(), 1, 6, 1, 0},
              Expected{fresh.accelerationSlider(), 1, 3, 2, 3}}) {
            QCOMPARE(e.slider->minimum(), e.minimum);
            QCOMPARE(e.slider->maximum(), e.maximum);
            QCOMPARE(e.slider->value(), e.value);
            QCOMPARE(e.slider->state(), e.state);
        }
        QVERIFY(!fresh.enableBox()->checked());
        QCOMPARE(fresh.size(), QSize(783, 349));
    }

    // A screen reader hears which button a drop-down sets, and a marker on the mouse
    // picture as that button's label, also after the language changed.
    void theButtonsAreNamedForWhatTheyStandFor() {
        MousePageRig r;
        ButtonsPage page(nullptr, r.rig.skin, r.rig.seams, r.rig.keyboard, r.library());
        for (const bool afterLanguageChange : {false, true}) {
            if (afterLanguageChange) {
                QEvent change(QEvent::LanguageChange);
                QCoreApplication::sendEvent(&page, &change);
            }
            for (std::size_t n = 0; n < pages::kFunctionButtonCount; ++n) {
                const QString button = QStringLiteral("Button %1").arg(n + 1);
                QAccessibleInterface* marker = QAccessible::queryAccessibleInterface(page.marker(n));
                QVERIFY(marker != nullptr);
                QCOMPARE(marker->role(), QAccessible::StaticText);
                QCOMPARE(marker->text(QAccessible::Name), button);
                QCOMPARE(page.marker(n)->focusPolicy(), Qt::NoFocus);
                QAccessibleInterface* function = QAccessible::queryAccessibleInterface(page.functionButton(n));
                QVERIFY(function != nullptr);
                QCOMPARE(function->role(), QAccessible::ComboBox);
                QCOMPARE(function->text(QAccessible::Name), button + QStringLiteral(" function"));
                QCOMPARE(function->text(QAccessible::Value), page.functionButton(n)->caption());
            }
        }
    }

    void theMenuOffersTheFunctionsInOrder() {
        MousePageRig r;
        skinkit::SkinDropDownButton* combo = r.function(1);
        MainWindowRig::click(combo);
        skinkit::SkinMenu* menu = combo->menu();
        QVERIFY(menu->isVisible());
        QCOMPARE(ids(menu), (std::vector<int>{kDefaults, 9, 10, 8, 11, 12, kSingleKey, kMacro, 15}));
        QCOMPARE(texts(menu), (QStringList{"Default Commands", "Profile switch up", "Profile switch down",
                                           "Profile switch roll", "Scroll up", "Scroll down", "Single key assign...",
                                           "Assign record macro", "Disable Button"}));
        // Hovering the header opens the default commands, 100 pixels wide.
        MousePageRig::hover(menu, MousePageRig::ownItem(menu, kDefaults)->rect.center());
        skinkit::SkinMenu* defaults = menu->existingSubmenu(kDefaults);
        QVERIFY(defaults != nullptr && defaults->isVisible());
        QCOMPARE(defaults->width(), 100);
        QCOMPARE(ids(defaults), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
        QCOMPARE(texts(defaults),
                 (QStringList{"Left Click", "Right Click", "Scroll Click", "Forward", "Back", "Dpi up", "Dpi down"}));
        // The two headers cannot be chosen: clicking them keeps the menu open and the
        // function as it was, also while there is no macro to list.
        for (const int header : {kDefaults, kMacro}) {
            const QPoint at = MousePageRig::ownItem(menu, header)->rect.center();
            MousePageRig::hover(menu, at);
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
            QVERIFY(menu->isVisible());
        }
        QVERIFY(!menu->existingSubmenu(kMacro)->isVisible());
        QCOMPARE(combo->caption(), QStringLiteral("Right Click"));
        QCOMPARE(combo->chosenId(), 1);
        QVERIFY(r.kinds.empty());
    }

    void aChoiceSetsCaptionAndCodeAndKeepsTheValue_data() {
        QTest::addColumn<std::vector<int>>("path");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("code");
        QTest::newRow("Left Click") << std::vector<int>{kDefaults, 0} << "Left Click" << 0;
        QTest::newRow("Scroll Click") << std::vector<int>{kDefaults, 2} << "Scroll Click" << 2;
        QTest::newRow("Dpi down") << std::vector<int>{kDefaults, 6} << "Dpi down" << 6;
        QTest::newRow("Profile switch up") << std::vector<int>{9} << "Profile switch up" << 9;
        QTest::newRow("Profile switch down") << std::vector<int>{10} << "Profile switch down" << 10;
        QTest::newRow("Profile switch roll") << std::vector<int>{8} << "Profile switch roll" << 8;
        QTest::newRow("Scroll up") << std::vector<int>{11} << "Scroll up" << 11;
        QTest::newRow("Scroll down") << std::vector<int>{12} << "Scroll down" << 12;
        QTest::newRow("Disable Button") << std::vector<int>{15} << "Disable Button" << 15;
    }
    void aChoiceSetsCaptionAndCodeAndKeepsTheValue() {
        QFETCH(std::vector<int>, path);
        QFETCH(QString, caption);
        QFETCH(int, code);
        MousePageRig r;
        skinkit::SkinDropDownButton* combo = r.function(4);
        combo->setCaption(QStringLiteral("Q"), kSingleKey, 'Q');
        if (path.size() == 1) {
            MousePageRig::choose(combo, {path[0]});
        } else {
            MousePageRig::choose(combo, {path[0], path[1]});
        }
        QCOMPARE(combo->caption(), caption);
        QCOMPARE(combo->chosenId(), code);
        QCOMPARE(combo->value(), int('Q'));
        QVERIFY(r.kinds.empty());
        QVERIFY(combo->captionFollowsChoice());
    }

    // The last button doing "Left Click" keeps it; the warning says why, and the rule
    // holds before the key capture and for macros too.
    void theLastLeftClickStays_data() {
        QTest::addColumn<bool>("secondLeftClick"); // button 3 does "Left Click" as well
        QTest::addColumn<std::vector<int>>("path");
        QTest::addColumn<int>("popUp"); // the kind that opens, 0 for none
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("code");
        QTest::newRow("Right Click refused")
            << false << std::vector<int>{kDefaults, 1} << int(pages::kPopLeftClickWarn) << "Left Click" << 0;
        QTest::newRow("a single key refused before the capture")
            << false << std::vector<int>{kSingleKey} << int(pages::kPopLeftClickWarn) << "Left Click" << 0;
        QTest::newRow("a macro refused") << false << std::vector<int>{kMacro, 40} << int(pages::kPopLeftClickWarn)
                                         << "Left Click" << 0;
        QTest::newRow("Disable refused") << false << std::vector<int>{15} << int(pages::kPopLeftClickWarn)
                                         << "Left Click" << 0;
        QTest::newRow("Left Click again is silent")
            << false << std::vector<int>{kDefaults, 0} << 0 << "Left Click" << 0;
        QTest::newRow("with a second Left Click") << true << std::vector<int>{kDefaults, 1} << 0 << "Right Click" << 1;
        QTest::newRow("a single key with a second Left Click")
            << true << std::vector<int>{kSingleKey} << int(pages::kPopAssignKey) << "" << kSingleKey;
    }
    void theLastLeftClickStays() {
        QFETCH(bool, secondLeftClick);
        QFETCH(std::vector<int>, path);
        QFETCH(int, popUp);
        QFETCH(QString, caption);
        QFETCH(int, code);
        MousePageRig r;
        r.addMacro(u"Burst", 40);
        r.reopenPage();
        if (secondLeftClick) MousePageRig::choose(r.function(2), {kDefaults, kLeftClick});
        QCOMPARE(r.function(2)->chosenId(), secondLeftClick ? kLeftClick : 2);
        r.answer([](pages::PopupDialog& dialog) { MousePageRig::click(dialog, idOf(PopupControl::Ok)); });
        MousePageRig::choose(r.function(0), {path[0], path.back()});
        QCOMPARE(r.kinds, popUp == 0 ? std::vector<int>{} : std::vector<int>{popUp});
        QCOMPARE(r.function(0)->caption(), caption);
        QCOMPARE(r.function(0)->chosenId(), code);
        // The window stayed on top while the pop-up was open, and the veto lasted one choice.
        for (const bool topmost : r.topmostWhileOpen) QVERIFY(topmost);
        QVERIFY(!r.rig.window->topmost());
        QVERIFY(r.function(0)->captionFollowsChoice());
        QCOMPARE(r.rig.seams.messages, std::vector<QString>{});
    }

    // The warning has no Cancel button: its sheet gives that button no place, and the
    // pop-up is built without it and without asking the skin for its faces.
    void theLeftClickWarningIsBuiltFromItsSheets() {
        MousePageRig r;
        pages::PopupDialog warning(pages::kPopLeftClickWarn, r.page, r.rig.skin);
        warning.show();
        QCOMPARE(r.rig.seams.messages, std::vector<QString>{});
        QCOMPARE(warning.size(), QSize(375, 185));
        QCOMPARE(warning.okButton()->geometry(), QRect(317, 150, 56, 24));
        QCOMPARE(warning.closeButton()->geometry(), QRect(348, 0, 27, 23));
        QVERIFY(warning.okButton()->isVisible() && warning.closeButton()->isVisible());
        QVERIFY(!warning.cancelButton()->isVisible());
        QVERIFY(!warning.timeText() && !warning.image());
    }

    // After a refusal the next allowed choice goes through (the veto lasts one choice).
    void aRefusalLeavesTheNextChoiceFree() {
        MousePageRig r;
        r.answer([](pages::PopupDialog& dialog) { MousePageRig::click(dialog, idOf(PopupControl::Close)); });
        MousePageRig::choose(r.function(0), {11});
        QCOMPARE(r.function(0)->chosenId(), kLeftClick);
        MousePageRig::choose(r.function(1), {kDefaults, kLeftClick});
        MousePageRig::choose(r.function(0), {11});
        QCOMPARE(r.function(0)->caption(), QStringLiteral("Scroll up"));
        QCOMPARE(r.kinds, std::vector<int>{pages::kPopLeftClickWarn});
    }

    void aMacroChoiceShowsItsNameAndSavesItsCopy() {
        MousePageRig r;
        r.addMacro(u"Short", 16, 'B');
        r.addMacro(u"A much longer macro name", 17, 'C');
        r.reopenPage();
        skinkit::SkinDropDownButton* combo = r.function(3);
        skinkit::SkinMenu* macros = combo->menu()->existingSubmenu(kMacro);
        QCOMPARE(ids(macros), (std::vector<int>{16, 17}));
        const QFontMetrics metrics(macros->itemFont());
        QCOMPARE(macros->width(), metrics.horizontalAdvance(QStringLiteral("A much longer macro name")) + 50);
        MousePageRig::choose(combo, {kMacro, 17});
        QCOMPARE(combo->caption(), QStringLiteral("A much longer macro name"));
        QCOMPARE(combo->chosenId(), kMacro);
        QCOMPARE(combo->value(), 17);

        profiles::Profile profile;
        r.page->saveToProfile(profile);
        QCOMPARE(int(profile.buttons[3].function), kMacro);
        QCOMPARE(int(profile.buttons[3].parameter), 17);
        QCOMPARE(profile.macros[3], *r.library().copyMacroForProfile(17));
        QCOMPARE(profile.macros[3].events.size(), std::size_t(2));
        // Loaded back, the button shows the name its copy carries.
        r.page->loadFromProfile(profiles::Profile{});
        QCOMPARE(combo->caption(), QStringLiteral("Forward"));
        r.page->loadFromProfile(profile);
        QCOMPARE(combo->caption(), QStringLiteral("A much longer macro name"));
        QCOMPARE(combo->value(), 17);
    }

    // The macro menus follow the macro page's list whenever the page is opened; a button
    // showing a macro keeps it, and one whose macro is gone goes back to its factory
    // function when the macro page stores and reloads the page.
    void theMacroMenusFollowTheMacroPage() {
        MousePageRig r;
        r.addMacro(u"First", 20);
        r.reopenPage();
        MousePageRig::choose(r.function(1), {kMacro, 20});
        QCOMPARE(r.function(1)->caption(), QStringLiteral("First"));
        r.addMacro(u"Second", 21);
        QCOMPARE(ids(r.function(6)->menu()->existingSubmenu(kMacro)), std::vector<int>{20});
        r.reopenPage();
        for (std::size_t n = 0; n < pages::kFunctionButtonCount; ++n) {
            QCOMPARE(ids(r.function(n)->menu()->existingSubmenu(kMacro)), (std::vector<int>{20, 21}));
        }
        QCOMPARE(r.function(1)->caption(), QStringLiteral("First"));
        QCOMPARE(r.function(1)->value(), 20);

        r.library().deleteMacro(20);
        r.rig.window->storeAndReloadMouseSettings();
        QCOMPARE(r.function(1)->caption(), QStringLiteral("Right Click"));
        QCOMPARE(r.function(1)->chosenId(), 1);
        QCOMPARE(ids(r.function(1)->menu()->existingSubmenu(kMacro)), std::vector<int>{21});
        QCOMPARE(int(r.rig.window->profiles().at(0).buttons[1].parameter), 0);
    }

    // Each field loads into its control and saves back unchanged, inside the controls'
    // ranges and outside them (a slider shows an outside value as it is).
    void everyFieldLoadsAndSavesBack_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        for (const int v : {8, 4, 2, 1, 3, 0, -1}) QTest::addRow("pollingInterval %d", v) << "polling" << v;
        for (const int v : {200, 1400, 600, 0, 300, 5000, -200})
            QTest::addRow("doubleClickSetting %d", v) << "doubleClick" << v;
        for (const int v : {1, 6, 0, 7, -3}) QTest::addRow("scrollLines %d", v) << "scroll" << v;
        for (const int v : {0, 1, 5}) QTest::addRow("accelerationEnabled %d", v) << "enabled" << v;
        for (const int v : {1, 3, 0, 4}) QTest::addRow("accelerationLevel %d", v) << "level" << v;
    }
    void everyFieldLoadsAndSavesBack() {
        QFETCH(QString, field);
        QFETCH(int, value);
        MousePageRig r;
        ButtonsPage* page = r.page;
        profiles::Profile profile;
        profile.accelerationEnabled = 1;
        profile.accelerationLevel = 3;
        if (field == "polling") profile.pollingInterval = static_cast<std::int16_t>(value);
        if (field == "doubleClick") profile.doubleClickSetting = static_cast<std::int16_t>(value);
        if (field == "scroll") profile.scrollLines = static_cast<std::int16_t>(value);
        if (field == "enabled") profile.accelerationEnabled = value;
        if (field == "level") profile.accelerationLevel = static_cast<std::int16_t>(value);
        page->loadFromProfile(profile);

        const int checkedRate = field != "polling" ? 3
                                : value == 8       ? 0
                                : value == 4       ? 1
                                : value == 2       ? 2
                                : value == 1       ? 3
                                                   : -1;
        for (int n = 0; n < 4; ++n) QCOMPARE(page->rateButton(std::size_t(n))->checked(), n == checkedRate);
        QCOMPARE(page->doubleClickSlider()->value(), int(profile.doubleClickSetting));
        QCOMPARE(page->scrollSpeedSlider()->value(), int(profile.scrollLines));
        QCOMPARE(page->enableBox()->checked(), profile.accelerationEnabled != 0);
        // Disabled with acceleration off, but still at the profile's level.
        QCOMPARE(page->accelerationSlider()->state(), profile.accelerationEnabled != 0 ? 0 : 3);
        QCOMPARE(page->accelerationSlider()->value(), int(profile.accelerationLevel));

        profiles::Profile saved;
        saved.pollingInterval = 99;
        page->saveToProfile(saved);
        // No rate checked leaves the field as it was; the rest is the profile's.
        QCOMPARE(int(saved.pollingInterval), checkedRate < 0 ? 99 : int(profile.pollingInterval));
        QCOMPARE(saved.doubleClickSetting, profile.doubleClickSetting);
        QCOMPARE(saved.scrollLines, profile.scrollLines);
        QCOMPARE(saved.accelerationEnabled, profile.accelerationEnabled != 0 ? 1 : 0);
        QCOMPARE(saved.accelerationLevel, profile.accelerationLevel);
        QVERIFY(page->grab().width() == 783); // paints with any of them
    }

    // The functions: what each code shows, and what saving writes back.
    void everyFunctionLoadsAndSavesBack_data() {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("savedFunction");
        for (int code = 0; code <= 15; ++code) {
            if (code == 7 || code == kSingleKey || code == kMacro) continue;
            const std::u16string_view text = profiles::buttonFunctionText(code);
            QTest::addRow("code %d", code)
                << code << 0 << QString::fromUtf16(text.data(), qsizetype(text.size())) << code;
        }
        QTest::newRow("key A") << kSingleKey << int('A') << "A" << kSingleKey;
        QTest::newRow("key keypad 7") << kSingleKey << 103 << "7" << kSingleKey;
        QTest::newRow("key without a name") << kSingleKey << 173 << "" << kSingleKey;
        QTest::newRow("key -1") << kSingleKey << -1 << "" << kSingleKey;
        QTest::newRow("macro without a copy") << kMacro << 30 << "" << 5; // gone: the factory function
        // Codes no entry carries leave the drop-down as it was (button 6: "Dpi up").
        QTest::newRow("code 7") << 7 << 0 << "Dpi up" << 5;
        QTest::newRow("code 200") << 200 << 0 << "Dpi up" << 5;
        QTest::newRow("the submenu header's code") << kDefaults << 0 << "Default Commands" << kDefaults;
    }
    void everyFunctionLoadsAndSavesBack() {
        QFETCH(int, function);
        QFETCH(int, parameter);
        QFETCH(QString, caption);
        QFETCH(int, savedFunction);
        MousePageRig r;
        profiles::Profile profile;
        profile.buttons[5].function = static_cast<std::uint8_t>(function);
        profile.buttons[5].parameter = static_cast<std::int16_t>(parameter);
        r.page->loadFromProfile(profile);
        QCOMPARE(r.function(5)->caption(), caption);
        profiles::Profile saved;
        r.page->saveToProfile(saved);
        QCOMPARE(int(saved.buttons[5].function), savedFunction);
        // The parameter is the page's only for keys and macros.
        const int savedParameter = savedFunction == kSingleKey ? parameter : savedFunction == kMacro ? parameter : 0;
        QCOMPARE(int(saved.buttons[5].parameter), savedParameter);
        for (std::size_t n = 0; n < pages::kFunctionButtonCount; ++n) {
            if (n != 5) QCOMPARE(int(saved.buttons[n].function), int(n));
        }
    }

    // The four rate buttons act as one group; Enable turns the acceleration slider on
    // and off; the sliders take the value under a click, on their steps.
    void theControlsAnswerClicks() {
        MousePageRig r;
        ButtonsPage* page = r.page;
        MainWindowRig::click(page->rateButton(2));
        MainWindowRig::click(page->rateButton(2)); // the checked one stays checked
        for (int n = 0; n < 4; ++n) QCOMPARE(page->rateButton(std::size_t(n))->checked(), n == 2);
        MainWindowRig::click(page->rateButton(0));
        for (int n = 0; n < 4; ++n) QCOMPARE(page->rateButton(std::size_t(n))->checked(), n == 0);

        QCOMPARE(page->accelerationSlider()->state(), 3);
        MainWindowRig::click(page->enableBox());
        QVERIFY(page->enableBox()->checked());
        QCOMPARE(page->accelerationSlider()->state(), 0);
        clickSliderAt(page->accelerationSlider(), 1.0);
        QCOMPARE(page->accelerationSlider()->value(), 3);
        MainWindowRig::click(page->enableBox());
        QCOMPARE(page->accelerationSlider()->state(), 3);
        clickSliderAt(page->accelerationSlider(), 0.0); // a disabled slider takes no click
        QCOMPARE(page->accelerationSlider()->value(), 3);

        clickSliderAt(page->doubleClickSlider(), 1.0);
        QCOMPARE(page->doubleClickSlider()->value(), 1400);
        clickSliderAt(page->doubleClickSlider(), 0.52); // between steps: the nearest one
        QCOMPARE(page->doubleClickSlider()->value(), 800);
        clickSliderAt(page->scrollSpeedSlider(), 0.0);
        QCOMPARE(page->scrollSpeedSlider()->value(), 1);

        profiles::Profile saved;
        page->saveToProfile(saved);
        QCOMPARE(int(saved.pollingInterval), 8);
        QCOMPARE(int(saved.accelerationEnabled), 0);
        QCOMPARE(int(saved.accelerationLevel), 3);
        QCOMPARE(int(saved.doubleClickSetting), 800);
        QCOMPARE(int(saved.scrollLines), 1);
        // The markers label the picture; clicking them changes nothing.
        MainWindowRig::click(page->marker(0));
        QVERIFY(r.kinds.empty());
    }

    // Apply through the window: the mouse's image of the profile carries the functions,
    // the keys' HID usages, the macro and the polling rate chosen on the page.
    void applyWritesThePageIntoTheMouse() {
        MousePageRig r;
        r.addMacro(u"Double A", 24, 'A');
        r.reopenPage();
        MousePageRig::choose(r.function(1), {11});         // Scroll up
        MousePageRig::choose(r.function(2), {kMacro, 24}); // the macro
        MousePageRig::choose(r.function(6), {15});         // Disable Button
        // A key through the capture pop-up: the right Shift key, from its position.
        r.answer([](pages::PopupDialog& dialog) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, 54 + 8, 0xFFE2, 0);
            QApplication::sendEvent(&dialog, &press);
            MousePageRig::click(dialog, idOf(PopupControl::Ok));
        });
        MousePageRig::choose(r.function(4), {kSingleKey});
        QCOMPARE(r.function(4)->caption(), QStringLiteral("Right SHIFT"));
        MainWindowRig::click(r.page->rateButton(2)); // 500
        MainWindowRig::click(r.rig.window->button(idOf(MainControl::Apply)));
        r.rig.settleDevice();
        QVERIFY(r.rig.seams.messages.empty());

        const profiles::DecodedProfileImage image = profiles::decodeProfileImage(r.rig.storedImage(0));
        QCOMPARE(int(image.pollingInterval), 2);
        QCOMPARE(image.buttons[0], (profiles::ImageButtonEntry{0x00, 0x01, 0, 0})); // Left Click
        QCOMPARE(image.buttons[1], (profiles::ImageButtonEntry{0x01, 0x01, 0, 0})); // Scroll up
        QCOMPARE(int(image.buttons[2].actionClass), 0x03);                // macro, with a release
        QCOMPARE(int(image.buttons[2].value), int(profiles::kMacroWithRelease));
        QCOMPARE(image.macros[2].size(), std::size_t(2));
        QCOMPARE(int(image.macros[2][0].usage), 0x04);                    // 'A'
        QCOMPARE(image.buttons[4], (profiles::ImageButtonEntry{0x02, 0xE5, 0, 0})); // the right Shift's usage
        QCOMPARE(image.buttons[6], (profiles::ImageButtonEntry{0xFF, 0x00, 0, 0})); // disabled
        // The file holds the same.
        const profiles::Profile& stored = r.rig.window->profiles().at(0);
        QCOMPARE(int(stored.buttons[4].parameter), 161);
        QCOMPARE(stored.macroNameOf(2), std::u16string(u"Double A"));
    }
};

QTEST_MAIN(MouseSettingsPageTest)
#include "MouseSettingsPageTest.moc"
