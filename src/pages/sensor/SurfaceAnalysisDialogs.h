#pragma once
// The surface analysis's pop-ups, a chain of three: the start screen (kind 152) starts
// the analysis in the mouse and opens the countdown (kind 156), whose end opens the
// result screen (kind 162). Each ends with 1 only when the next one did, so the sensor
// page reads the surface only after all three were confirmed.

#include <memory>
#include <string>

#include "desktop/BusyPointer.h"
#include "pages/dialogs/PopupDialog.h"
#include "pages/sensor/BeatTimer.h"

namespace tira::device {
class MouseLink;
}

namespace tira::desktop {
class AppSeams;
class DeviceThread;
class MouseAccess;
} // namespace tira::desktop

namespace tira::pages {

// Kind 156: ten seconds counted down once a second over three animation frames; then,
// half a second after the last step, the result screen opens by itself. Enter opens
// it at once.
class SurfaceCountdownDialog final : public PopupDialog {
    Q_OBJECT
public:
    static constexpr int kSeconds = 10;
    static constexpr int kBeatMs = 1000;
    static constexpr int kResultDelayMs = 500;

    SurfaceCountdownDialog(QWidget* owner, skinkit::SkinResources& skin, desktop::AppSeams& seams,
                           const BeatTimerFactory& timers);

    // One beat of the countdown.
    void countdownTick();
    bool countdownActive() const { return countdown_->isActive(); }
    bool resultOpen() const { return resultOpen_; }
    // The animation frame shown (0-2).
    int frame() const { return frame_; }

protected:
    // Opens the result screen and ends with what it ended with.
    void onOk() override;
    // The countdown runs while the pop-up is on the screen.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    desktop::AppSeams& seams_;
    std::unique_ptr<BeatTimer> countdown_;
    std::unique_ptr<BeatTimer> resultDelay_;
    int frame_ = 0;
    bool countdownOver_ = false;
    bool resultOpen_ = false;
};

// Kind 152: OK opens the mouse and starts the analysis on the device thread, then runs
// the countdown. Without the mouse it says so and stays open.
class SurfaceStartDialog final : public PopupDialog {
    Q_OBJECT
public:
    SurfaceStartDialog(QWidget* owner, skinkit::SkinResources& skin, desktop::AppSeams& seams,
                       desktop::DeviceThread& device, desktop::MouseAccess& mouse, BeatTimerFactory timers);
    ~SurfaceStartDialog() override;

    // True while the mouse is being opened and told to start.
    bool busy() const { return busy_.busy(); }

protected:
    void onOk() override;
    void onCancel() override;
    bool acceptsDialogKeys() const override { return !busy_.busy(); }

private:
    struct StartResult;
    void started(const StartResult& result);

    desktop::AppSeams& seams_;
    desktop::DeviceThread& device_;
    desktop::MouseAccess& mouse_;
    BeatTimerFactory timers_;
    desktop::BusyPointer busy_;
    // Results that come back after the pop-up is gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tira::pages
