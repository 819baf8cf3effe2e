#pragma once
// The "Sensor Performance" page: three resolution steps with X and Y linked or apart,
// the defined mode and its number, angle snap, pointer speed and lift-off distance,
// and the surface analysis. Lift-off Test and Save and the analysis act on the mouse
// at once, on the device thread; everything else waits for Apply.

#include <QTimer>

#include <array>
#include <memory>

#include "desktop/BusyPointer.h"
#include "layout/ControlIds.h"
#include "pages/PageContract.h"
#include "pages/sensor/BeatTimer.h"

namespace tira::desktop {
class AppSeams;
class DeviceThread;
class MouseAccess;
} // namespace tira::desktop
namespace tira::skinkit {
class SkinFullWidthDropDownButton;
class SkinButton;
class SkinCheckBox;
class SkinProgressBar;
class SkinSlider;
class SkinTripleSlider;
class SkinLabel;
class SkinWindow;
} // namespace tira::skinkit

namespace tira::pages {

class NumberEdit;

// Control ids of the sensor page.
namespace sensor {
inline constexpr std::array<int, 3> kUpperLabelIds{1089, 1091, 1092}; // X values, separate mode only
inline constexpr std::array<int, 3> kLowerLabelIds{1090, 1093, 1094}; // Y values
inline constexpr std::array<int, 3> kCaptionIds{1096, 1097, 1098};

inline constexpr int kStepMinimum = 50;
inline constexpr int kStepMaximum = 7000;
inline constexpr int kStepSize = 50;
inline constexpr std::array<int, 3> kInitialSteps{400, 1600, 7000};
inline constexpr int kDefinedValueLimit = 30;
inline constexpr int kAngleSnapItems = 16;
inline constexpr int kNumberCheckMs = 70;
inline constexpr int kLabelRefreshMs = 50;
} // namespace sensor

class SensorPage final : public SettingsPage {
    Q_OBJECT
public:
    // `timers`: what the surface analysis's countdown runs on (window timers when empty).
    // The lift-off Test and Save and the surface analysis reach the mouse at once,
    // through `device` and `mouse`.
    SensorPage(QWidget* parent, skinkit::SkinResources& skin, desktop::AppSeams& seams, desktop::DeviceThread& device,
               desktop::MouseAccess& mouse, BeatTimerFactory timers = {});
    ~SensorPage() override;

    void loadFromProfile(const profiles::Profile& profile) override;
    void saveToProfile(profiles::Profile& profile) override;
    // The main window calls this after each load: the steps display follows the box.
    void afterLoad() override { updateAxisLayout(); }

    // Lays the steps display out for linked or separate X and Y, as the box shows.
    void updateAxisLayout();
    // One beat of the defined-mode number check (70 ms) and of the value labels (50 ms).
    void numberCheckTick();
    void labelTick();
    bool timersActive() const { return numberTimer_.isActive() && labelTimer_.isActive(); }
    // True while a command of the page is with the mouse.
    bool busy() const { return busy_.busy(); }

    // The controls, for the tests and the gallery.
    skinkit::SkinCheckBox* separateBox() const { return separate_; }
    skinkit::SkinCheckBox* definedModeBox() const { return definedMode_; }
    NumberEdit* definedValueField() const { return definedValue_; }
    skinkit::SkinFullWidthDropDownButton* angleSnap() const { return angleSnap_; }
    skinkit::SkinTripleSlider* xAxis() const { return xAxis_; }
    skinkit::SkinTripleSlider* yAxis() const { return yAxis_; }
    skinkit::SkinSlider* pointSpeed() const { return pointSpeed_; }
    skinkit::SkinSlider* liftDistance() const { return liftDistance_; }
    skinkit::SkinButton* testButton() const { return test_; }
    skinkit::SkinButton* saveButton() const { return save_; }
    skinkit::SkinButton* analyzeButton() const { return analyze_; }
    skinkit::SkinProgressBar* qualityMeter() const { return meter_; }
    skinkit::SkinLabel* surfacePicture() const { return surface_; }
    // The level the Surface picture shows.
    int surfacePictureLevel() const { return surfaceLevel_; }
    skinkit::SkinLabel* upperLabel(int step) const { return upperLabels_.at(static_cast<std::size_t>(step)); }
    skinkit::SkinLabel* lowerLabel(int step) const { return lowerLabels_.at(static_cast<std::size_t>(step)); }
    skinkit::SkinLabel* caption(int step) const { return captions_.at(static_cast<std::size_t>(step)); }

protected:
    bool event(QEvent* event) override;
    void nameControls() override;
    // The timers run while the page is on the screen.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildControls(const skinkit::SkinWindow& sheets);
    void separateClicked();
    void sendLiftOff(bool save);
    void analyzeSurface();
    void showQualityLevel(int level);

    desktop::AppSeams& seams_;
    desktop::DeviceThread& device_;
    desktop::MouseAccess& mouse_;
    BeatTimerFactory timers_;
    skinkit::SkinCheckBox* separate_ = nullptr;
    skinkit::SkinCheckBox* definedMode_ = nullptr;
    NumberEdit* definedValue_ = nullptr;
    skinkit::SkinFullWidthDropDownButton* angleSnap_ = nullptr;
    skinkit::SkinTripleSlider* xAxis_ = nullptr;
    skinkit::SkinTripleSlider* yAxis_ = nullptr;
    skinkit::SkinSlider* pointSpeed_ = nullptr;
    skinkit::SkinSlider* liftDistance_ = nullptr;
    skinkit::SkinButton* test_ = nullptr;
    skinkit::SkinButton* save_ = nullptr;
    skinkit::SkinButton* analyze_ = nullptr;
    skinkit::SkinProgressBar* meter_ = nullptr;
    skinkit::SkinLabel* surface_ = nullptr;
    std::array<skinkit::SkinLabel*, 3> upperLabels_{};
    std::array<skinkit::SkinLabel*, 3> lowerLabels_{};
    std::array<skinkit::SkinLabel*, 3> captions_{};
    QTimer numberTimer_;
    QTimer labelTimer_;
    int surfaceLevel_ = 0;
    desktop::BusyPointer busy_;
    // Results that come back after the page is gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tira::pages
