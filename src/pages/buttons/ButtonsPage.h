#pragma once
// The "Mouse Settings" page: the function of each of the mouse's seven buttons, the
// polling rate, the double-click value, the scroll speed and pointer acceleration. The
// controls hold the values between loadFromProfile and saveToProfile; nothing reaches
// the mouse until the main window applies the profile.
//
// Each button's drop-down offers the default commands (a submenu), profile switching,
// scrolling, a single key (the key-capture pop-up), a recorded macro (a submenu that
// follows the macro page's list) and "Disable Button". The last button doing "Left
// Click" keeps it: choosing anything else for it opens the left-click warning.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "layout/ControlIds.h"
#include "pages/PageContract.h"

namespace tira::desktop {
class AppSeams;
class KeyboardCapture;
} // namespace tira::desktop
namespace tira::macros {
class MacroLibrary;
} // namespace tira::macros
namespace tira::skinkit {
class SkinButton;
class SkinCheckBox;
class SkinDropDownButton;
class SkinSlider;
class SkinWindow;
} // namespace tira::skinkit

namespace tira::pages {

inline constexpr std::size_t kFunctionButtonCount = 7;
// Function1 … Function7 and the markers Bn1 … Bn7 that label the buttons on the picture.
// The rate buttons "125", "250", "500", "1000" and the polling interval each stands for.
inline constexpr std::array<std::int16_t, 4> kRateIntervals{8, 4, 2, 1};

// The header of the default commands' submenu; never a button function.
inline constexpr int kDefaultCommandsItem = 255;
inline constexpr int kDefaultCommandsMenuWidth = 100;
// A macro submenu is as wide as its widest name plus this.
inline constexpr int kMacroMenuMargin = 50;

struct SliderSetting {
    int minimum;
    int maximum;
    int step;
    int initial;
};
inline constexpr SliderSetting kDoubleClickSetting{200, 1400, 200, 800};
inline constexpr SliderSetting kScrollSpeedSetting{1, 6, 1, 1};
inline constexpr SliderSetting kAccelerationSetting{1, 3, 1, 2};

class ButtonsPage final : public MouseSettingsPage {
    Q_OBJECT
public:
    // `keyboard`: the key-capture pop-up hears the keys through it. `library`: a button
    // that plays a macro takes its copy from it.
    ButtonsPage(QWidget* parent, skinkit::SkinResources& skin, desktop::AppSeams& seams,
                desktop::KeyboardCapture& keyboard, const macros::MacroLibrary& library);

    void loadFromProfile(const profiles::Profile& profile) override;
    void saveToProfile(profiles::Profile& profile) override;
    void rebuildMacroMenus(const std::vector<MacroListEntry>& macros) override;

    // Button n (0 … 6).
    skinkit::SkinDropDownButton* functionButton(std::size_t n) const { return functions_.at(n); }
    skinkit::SkinButton* marker(std::size_t n) const { return markers_.at(n); }
    // "125", "250", "500", "1000" in that order.
    skinkit::SkinCheckBox* rateButton(std::size_t n) const { return rates_.at(n); }
    skinkit::SkinCheckBox* enableBox() const { return enable_; }
    skinkit::SkinSlider* doubleClickSlider() const { return doubleClick_; }
    skinkit::SkinSlider* scrollSpeedSlider() const { return scrollSpeed_; }
    skinkit::SkinSlider* accelerationSlider() const { return acceleration_; }

protected:
    bool event(QEvent* event) override;
    void nameControls() override;

private:
    void buildFunctionMenu(skinkit::SkinDropDownButton* combo);
    // The functions' names in the menus and on the drop-downs, in the shown language.
    void showFunctionNames();
    skinkit::SkinSlider* makeSlider(const skinkit::SkinWindow& sheets, int id, const SliderSetting& setting);
    // Drop-down n reported the entry `code`; it applies the entry afterwards unless vetoed.
    void functionChosen(std::size_t n, int code);
    bool isOnlyLeftClick(std::size_t n) const;
    void chooseRate(std::size_t n);
    void showAccelerationState();
    void openLeftClickWarning();
    void openKeyCapture(std::size_t n);

    desktop::AppSeams& seams_;
    desktop::KeyboardCapture& keyboard_;
    const macros::MacroLibrary& library_;

    std::array<skinkit::SkinDropDownButton*, kFunctionButtonCount> functions_{};
    std::array<skinkit::SkinButton*, kFunctionButtonCount> markers_{};
    std::array<skinkit::SkinCheckBox*, layout::kRateButtons.size()> rates_{};
    skinkit::SkinCheckBox* enable_ = nullptr;
    skinkit::SkinSlider* doubleClick_ = nullptr;
    skinkit::SkinSlider* scrollSpeed_ = nullptr;
    skinkit::SkinSlider* acceleration_ = nullptr;
};

} // namespace tira::pages
