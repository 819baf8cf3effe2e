#pragma once
// UpdateFlow: the updater's behaviour without its pixels. At start it checks the
// package, finds the mouse, compares versions and asks the view for the matching
// screen; OK on an update offer runs the programming sequence on one worker
// thread, which moves the progress bar and ends on a result screen.
//
// Screen state: 0 at start and after "06 encountered problem", 4 when the mouse's
// firmware is newer than the package's, 5 when the package's is newer, 7 after
// "07 Update Completed". OK starts an update only in states 4 and 5.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/Clock.h"
#include "platform/HidTransport.h"
#include "updater/BootloaderProtocol.h"
#include "updater/FirmwarePackage.h"
#include "updater/UpdateFailure.h"
#include "updater/UpdaterHidLink.h"
#include "updater/UpdaterLog.h"
#include "updater/UpdaterSettings.h"
#include "updater/UpdaterView.h"

namespace tira::updater {

inline constexpr int kStateStart = 0;
inline constexpr int kStateMouseNewer = 4;
inline constexpr int kStatePackageNewer = 5;
inline constexpr int kStateCompleted = 7;

// The second controller takes no firmware older than 3.08.
inline constexpr std::uint16_t kSecondControllerMinVersion = 308;
// That version as versions are written: "3.08".
std::string secondControllerMinVersionText();
inline constexpr int kNormalTagTries = 2;
inline constexpr int kBootloaderTagTries = 3;
inline constexpr std::uint32_t kTagRetryPauseMs = 500;
inline constexpr std::uint32_t kSecondPhaseStartMs = 1000;
inline constexpr std::uint32_t kCompletedScreenMs = 6000;
inline constexpr int kReconnectTries = 11;
inline constexpr std::uint32_t kReconnectPauseMs = 1000;
// The search's pauses are taken in slices this long, so that a stop ends it at once.
inline constexpr std::uint32_t kSearchSliceMs = 50;

// Not lines of the original updater's, but log readers meet them beside them.
inline constexpr const char* kLogEmptyImage = "the firmware file has no image for this mouse";
inline constexpr const char* kLogStopped = "stopped before anything was written to the mouse";

struct UpdateFlowSetup {
    platform::HidTransport& hid;
    platform::Clock& clock;
    UpdaterLog& log;
    UpdaterView& view;
    std::filesystem::path programFolder; // where config.ini and the firmware file lie
    // Seam: whether the configuration program runs; it must not talk to the mouse
    // while the updater does.
    std::function<bool()> configurationProgramRunning;
    UpdaterSettings settings{};
    // Called on the worker thread as its last act, once an update has ended (on its
    // result screen) and the mouse is no longer being written: a window holds shutdown
    // and termination off until then.
    std::function<void()> updateEnded{};
    // Seam: asked before a mouse found in its bootloader (an update cut short) gets
    // the image again. The updater's window writes at once (null); tiractl asks first,
    // like any update. False leaves the mouse as it is.
    std::function<bool()> confirmRecovery{};
};

enum class FlowAction { None, CloseWindow };

class UpdateFlow {
public:
    explicit UpdateFlow(UpdateFlowSetup setup);
    ~UpdateFlow();
    UpdateFlow(const UpdateFlow&) = delete;
    UpdateFlow& operator=(const UpdateFlow&) = delete;

    // The start-up check, run once while the window is set up.
    void startUp();
    // The same check on the worker thread, so that a window can show the search and
    // take a cancel or a termination signal meanwhile.
    void startUpInBackground();
    // Ends the start-up check where it stands: no further try, no screen, and no update
    // begins. False, changing nothing, while firmware is being written: that runs to its
    // end (updateEnded). Any thread.
    bool stop();
    bool stopped() const;

    // Buttons OK (1001), Cancel (1002) and close (1003). While an update runs they
    // do nothing: its screen has no buttons, and leaving mid-flash would leave the
    // mouse without firmware. Closing stops a search still running.
    FlowAction onOk();
    FlowAction onCancel() { return closeUnlessUpdating(); }
    FlowAction onClose() { return closeUnlessUpdating(); }

    // Returns once the worker (if any) has finished.
    void waitForWorker();
    bool updating() const { return updating_; }
    int screenState() const { return state_; }

    const std::optional<FirmwarePackage>& package() const { return package_; }
    const std::optional<std::string>& controllerTag() const { return tag_; }
    const FirmwareImage* selectedImage() const { return image_; }
    const CommandSet& commandSet() const { return *commandSet_; }
    // Why the last start-up check or update did not end with new firmware in the
    // mouse; nullopt while nothing has failed. Safe to ask from any thread.
    std::optional<UpdateFailure> failure() const;

private:
    void show(UpdaterScreen screen);
    void noteFailure(UpdateFailure failure);
    // Stopped before anything was written: said in the log, no screen.
    void noteStopped();
    void showProblem(UpdateFailure failure);
    void checkNormalMode();
    void checkBootloaderMode();
    std::optional<std::string> readTag(std::uint8_t reportId, int tries);
    bool chooseImage(const std::optional<std::string>& tag);
    // A pause of the start-up search, cut short by stop(); false once stopped.
    bool searchPause(std::uint32_t milliseconds);
    // Marks the mouse as being written unless the flow was stopped first.
    bool beginWriting();
    void startWorker(bool fromFirstPhase);
    void runWorker(bool fromFirstPhase);
    void runUpdate(bool fromFirstPhase);
    void confirmUpdate();
    FlowAction closeUnlessUpdating();

    UpdateFlowSetup setup_;
    UpdaterHidLink link_;
    std::optional<FirmwarePackage> package_;
    std::optional<std::string> tag_;
    const FirmwareImage* image_ = nullptr;
    const CommandSet* commandSet_ = &kCommandSet80;
    std::atomic<int> state_{kStateStart};
    // Set together under writingMutex_: an update never begins once the flow is stopped,
    // and a stop never comes while one runs.
    std::mutex writingMutex_;
    std::atomic<bool> updating_{false};
    std::atomic<bool> stopped_{false};
    mutable std::mutex failureMutex_;
    std::optional<UpdateFailure> failure_;
    std::thread worker_;
};

} // namespace tira::updater
