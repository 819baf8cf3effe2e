#pragma once
// The "Mouse Settings" page: the function of each of the mouse's seven buttons, the
// polling rate, the double-click value, the scroll speed and pointer acceleration. The
// controls hold the values between LoadFromProfile and SaveToProfile; nothing reaches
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

#include "pages/PageContract.h"

class QDialog;

namespace tira {
class CZulButton;
class CZulCheckBox;
class CZulComboButton;
class CZulSliderCtrl;
class SkinWindow;
} // namespace tira

namespace tira::pages {

inline constexpr std::size_t kFunctionButtonCount = 7;
// Function1 … Function7 and the markers Bn1 … Bn7 that label the buttons on the picture.
inline constexpr std::array<int, kFunctionButtonCount> kFunctionIds{1012, 1021, 1022, 1023, 1024, 1025, 1026};
inline constexpr std::array<int, kFunctionButtonCount> kMarkerIds{1032, 1033, 1013, 1034, 1037, 1035, 1036};
// The rate buttons "125", "250", "500", "1000" and the polling interval each stands for.
inline constexpr std::array<int, 4> kRateIds{1028, 1027, 1029, 1030};
inline constexpr std::array<std::int16_t, 4> kRateIntervals{8, 4, 2, 1};
inline constexpr int kDoubleClickId = 1014;
inline constexpr int kScrollSpeedId = 1015;
inline constexpr int kAccelerationId = 1016;
inline constexpr int kEnableId = 1040;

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

class CMouseSettingsDlg final : public MouseSettingsPage {
    Q_OBJECT
public:
    CMouseSettingsDlg(QWidget* parent, MainWindowServices& services);

    void LoadFromProfile(const Profile& profile) override;
    void SaveToProfile(Profile& profile) override;
    void RebuildMacroMenus(const std::vector<MacroListEntry>& macros) override;

    // Button n (0 … 6).
    CZulComboButton* functionButton(std::size_t n) const { return functions_.at(n); }
    CZulButton* marker(std::size_t n) const { return markers_.at(n); }
    // "125", "250", "500", "1000" in that order.
    CZulCheckBox* rateButton(std::size_t n) const { return rates_.at(n); }
    CZulCheckBox* enableBox() const { return enable_; }
    CZulSliderCtrl* doubleClickSlider() const { return doubleClick_; }
    CZulSliderCtrl* scrollSpeedSlider() const { return scrollSpeed_; }
    CZulSliderCtrl* accelerationSlider() const { return acceleration_; }

protected:
    bool event(QEvent* event) override;

private:
    void buildFunctionMenu(CZulComboButton* combo);
    CZulSliderCtrl* makeSlider(const SkinWindow& sheets, int id, const SliderSetting& setting);
    // Drop-down n reported the entry `code`; it applies the entry afterwards unless vetoed.
    void functionChosen(std::size_t n, int code);
    bool isOnlyLeftClick(std::size_t n) const;
    void chooseRate(std::size_t n);
    void showAccelerationState();
    void openLeftClickWarning();
    void openKeyCapture(std::size_t n);
    // Runs a pop-up of the page modally, the main window on top meanwhile.
    int runPopUp(QDialog& dialog);

    std::array<CZulComboButton*, kFunctionButtonCount> functions_{};
    std::array<CZulButton*, kFunctionButtonCount> markers_{};
    std::array<CZulCheckBox*, kRateIds.size()> rates_{};
    CZulCheckBox* enable_ = nullptr;
    CZulSliderCtrl* doubleClick_ = nullptr;
    CZulSliderCtrl* scrollSpeed_ = nullptr;
    CZulSliderCtrl* acceleration_ = nullptr;
};

} // namespace tira::pages
