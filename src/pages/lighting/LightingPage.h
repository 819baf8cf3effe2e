#pragma once
// The "Color Settings" page: which lighting zones are lit (all, none, or the scroll
// wheel and the logo chosen apart), their colours, the effect and the colour shift,
// shown live on the picture of the mouse. It sends nothing to the mouse itself.

#include <QTimer>

#include <array>

#include "layout/ControlIds.h"
#include "pages/PageContract.h"
#include "skinkit/MousePicture.h"

namespace tira::skinkit {
class SkinButton;
class ColorSwatchButton;
class SkinCheckBox;
class SkinEdit;
class SkinWindow;
} // namespace tira::skinkit

namespace tira::pages {

// Control ids of the lighting page.
namespace lighting {
// Skin element of the picture of the mouse the page lights.
inline constexpr int kMousePictureElement = 113;
// Zones 2 and 3 ("DPI Indicator", "DPI Buttons"): boxes and colour buttons never shown.

inline constexpr int kFieldCheckMs = 100;

// The profile's zone mask and effect bits.
inline constexpr int kAllZones = 0x0F;
inline constexpr int kSelectedZones = 0x10;
inline constexpr int kScrollWheelZone = 0x01;
inline constexpr int kLogoZone = 0x08;
inline constexpr int kColorShiftBit = 0x10;
} // namespace lighting

// A colour as the page shows it (0xFFRRGGBB) and as the profile keeps it (0x00BBGGRR).
std::uint32_t profileColorFromArgb(QRgb argb);
QRgb argbFromProfileColor(std::uint32_t color);

class LightingPage final : public SettingsPage {
    Q_OBJECT
public:
    enum class Mode { None, On, Off, Select };

    LightingPage(QWidget* parent, skinkit::SkinResources& skin);

    void loadFromProfile(const profiles::Profile& profile) override;
    void saveToProfile(profiles::Profile& profile) override;

    // One beat of the colour fields' check (100 ms).
    void fieldCheckTick();
    bool fieldTimerActive() const { return fieldTimer_.isActive(); }

    Mode mode() const;
    bool colorShift() const { return colorShift_; }
    skinkit::MousePicture* preview() const { return preview_; }
    skinkit::SkinButton* modeButton(Mode mode) const;
    skinkit::SkinCheckBox* scrollWheelBox() const { return scrollWheel_; }
    skinkit::SkinCheckBox* logoBox() const { return logo_; }
    skinkit::ColorSwatchButton* scrollWheelColor() const { return scrollWheelColor_; }
    skinkit::ColorSwatchButton* logoColor() const { return logoColor_; }
    skinkit::SkinButton* preset(int index) const { return presets_.at(static_cast<std::size_t>(index)); }
    skinkit::SkinButton* effectButton(int effect) const { return effects_.at(static_cast<std::size_t>(effect)); }
    skinkit::SkinButton* colorShiftButton() const { return colorShiftButton_; }
    skinkit::SkinButton* solidColorButton() const { return solidColorButton_; }
    skinkit::SkinEdit* colorField(int index) const { return fields_.at(static_cast<std::size_t>(index)); }
    // The boxes of zones 2 and 3, which are never shown.
    const std::array<skinkit::SkinCheckBox*, 2>& hiddenBoxes() const { return hiddenBoxes_; }

protected:
    bool event(QEvent* event) override;
    void nameControls() override;
    // Enter stores the page into the current profile first.
    void keyPressEvent(QKeyEvent* event) override;
    // The field check runs while the page is on the screen.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildControls(const skinkit::SkinWindow& sheets);
    void chooseMode(Mode mode);
    void showSelectControls(bool shown);
    void chooseEffect(int effect);
    void chooseColorShift(bool shift);
    void startColorCycle();
    void restoreSavedColors();
    void presetClicked(int index);
    // The colour in the three fields and on both zones.
    void showColor(QRgb argb);

    skinkit::LightingAnimation animation_;
    skinkit::SkinButton* on_ = nullptr;
    skinkit::SkinButton* off_ = nullptr;
    skinkit::SkinButton* select_ = nullptr;
    skinkit::SkinCheckBox* scrollWheel_ = nullptr;
    skinkit::SkinCheckBox* logo_ = nullptr;
    skinkit::ColorSwatchButton* scrollWheelColor_ = nullptr;
    skinkit::ColorSwatchButton* logoColor_ = nullptr;
    std::array<skinkit::SkinCheckBox*, 2> hiddenBoxes_{};
    std::array<skinkit::SkinButton*, 2> hiddenButtons_{};
    std::array<skinkit::SkinButton*, 20> presets_{};
    std::array<skinkit::SkinButton*, 4> effects_{};
    skinkit::SkinButton* colorShiftButton_ = nullptr;
    skinkit::SkinButton* solidColorButton_ = nullptr;
    std::array<skinkit::SkinEdit*, 3> fields_{};
    skinkit::MousePicture* preview_ = nullptr;
    bool colorShift_ = false;
    QTimer fieldTimer_;
    // The field texts at the last check.
    std::array<QString, 3> seenTexts_;
};

} // namespace tira::pages
