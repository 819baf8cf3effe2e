#pragma once
// The configuration program as a whole: one instance per user and data folder, the
// skin, the mouse on its device thread, the main window and the tray, the profile that
// follows the application in front, and the one way out (the tray's "Exit", `tira
// --quit`, a termination signal or the end of the desktop session), which removes the
// tray icon and saves the macro library before the program ends.

#include <QFileSystemWatcher>
#include <QObject>
#include <QSocketNotifier>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/SingleInstance.h"
#include "desktop/keys/KeyboardCapture.h"

namespace tira::platform {
class HidTransport;
class Clock;
class RefusalRecorder;
class SystemMouseSettings;
class UdevHidMonitor;
class Win32HidMonitor;
struct HidDeviceEvent;
} // namespace tira::platform
namespace tira::skinkit {
class SkinResources;
} // namespace tira::skinkit
namespace tira::sim {
class VirtualTira;
} // namespace tira::sim
namespace tira::profiles {
class ProfileSet;
struct ProfileSetLoad;
} // namespace tira::profiles
namespace tira::macros {
class MacroLibrary;
struct MacroProblem;
} // namespace tira::macros

namespace tira::desktop {
class AppSeams;
class DesktopFocusWatch;
class LanguageChoice;
class DeviceThread;
class MouseAccess;
class UnixSignals;
} // namespace tira::desktop

namespace tira::app {

class FocusFollower;
class MainWindow;
class MouseFollower;
class TrayIcon;

// Said once, where the desktop shows no tray icon, when the window is put away (or the
// program starts without it): how to get the window back, and how to end the program.
inline const QString kRunningWithoutTray = QStringLiteral(QT_TRANSLATE_NOOP(
    "ConfigApp",
    "TIRA keeps running without a window: this desktop shows no tray icon to bring it back.\n"
    "To show the window again, start TIRA again (from the application menu, or run tira).\n"
    "To end TIRA, choose Quit in its entry of the application menu, or run tira --quit."));

struct AppOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path skinFolder;
    bool hidden = false; // start in the tray (autostart)
};

// What the program talks to; made by the caller from --device, --clock and --trace.
struct AppDevice {
    platform::HidTransport* transport = nullptr;
    platform::Clock* clock = nullptr;
    sim::VirtualTira* virtualMouse = nullptr; // set when the transport is the virtual mouse
    std::filesystem::path virtualStateFile;   // the file it shares with other programs
    // --device auto (or none): the virtual mouse only stands in until a real TIRA arrives,
    // which the program then moves to (when its pauses run on the real clock).
    bool autoDevice = false;
    bool realClock = true;
};

class ConfigApp : public QObject {
    Q_OBJECT
public:
    ConfigApp(AppOptions options, AppDevice device, std::unique_ptr<desktop::AppSeams> seams,
              std::unique_ptr<platform::SystemMouseSettings> systemSettings);
    ~ConfigApp() override;

    // Builds everything and shows the window (or only the tray icon); false when the
    // skin could not be loaded (the message has been shown).
    bool start(std::unique_ptr<desktop::SingleInstance> instance);

    // The exit path, from any state (a message box open, a pop-up running): tray icon
    // removed, macro library saved, device jobs finished, then every event loop ends.
    // Nothing on the way waits for the user: a library that cannot be saved is told on
    // stderr and through the desktop's notification, and the program ends with 1.
    void exitProgram();

    MainWindow* window() const { return window_.get(); }
    // Null until the tray is set up (see setUpTray).
    TrayIcon* tray() const { return tray_.get(); }
    MouseFollower* follower() const { return follower_.get(); }
    FocusFollower* focusFollower() const { return focus_.get(); }
    desktop::DeviceThread& deviceThread() const { return *deviceThread_; }
    bool exiting() const { return exiting_; }
    // The status the program ends with once exiting().
    int exitCode() const { return exitCode_; }

private:
    void makeWindow();
    // Following the application in front; what is wrong with the rules file, if anything.
    std::optional<QString> startFollowingApplications();
    // The "Applications..." dialog of profile `profile` (0 to 4).
    void showApplications(int profile);
    // The tray icon, once: at start when the program starts hidden, else once the window
    // has painted (or when the window is put away before that).
    void setUpTray();
    // Without a tray the window put away leaves nothing on the screen: said once.
    void tellHowToComeBack();
    // What loading the profiles and the macro library found, each box after the one before.
    void tellStartupProblems(const profiles::ProfileSetLoad& loaded, const std::vector<macros::MacroProblem>& macroProblems,
                             const std::optional<QString>& rulesProblem);
    void watchDevices();
    void watchHidDevices();
    void watchSharedState();
    void hidEvent(const platform::HidDeviceEvent& event);
    void showWindow();

    AppOptions options_;
    AppDevice device_;
    std::unique_ptr<desktop::AppSeams> seams_;
    std::unique_ptr<platform::SystemMouseSettings> systemSettings_;
    std::unique_ptr<platform::RefusalRecorder> refusals_;
    std::unique_ptr<desktop::LanguageChoice> language_;
    std::unique_ptr<skinkit::SkinResources> skin_;
    std::unique_ptr<desktop::MouseAccess> mouse_;
    std::unique_ptr<desktop::SingleInstance> instance_;
#if defined(_WIN32)
    std::unique_ptr<platform::Win32HidMonitor> hidMonitor_; // its window's messages come through Qt's loop
#else
    std::unique_ptr<desktop::UnixSignals> signals_;
    std::unique_ptr<platform::UdevHidMonitor> udev_;
    std::unique_ptr<QSocketNotifier> udevNotifier_;
#endif
    // Other programs that share the virtual mouse (tiractl sim unplug, plug, the profile
    // button) change its state file; the device thread adopts what they did.
    std::unique_ptr<QFileSystemWatcher> stateWatcher_;
    std::atomic<bool> syncQueued_ = false;
    std::unique_ptr<TrayIcon> tray_;
    // The pages' key capture and the macro recorder share it, one holder at a time.
    desktop::KeyboardCapture keyboard_;
    std::unique_ptr<profiles::ProfileSet> profiles_;
    // The user's macros, handed to the pages that show and use them; they go first.
    std::unique_ptr<macros::MacroLibrary> macroLibrary_;
    std::unique_ptr<MouseFollower> follower_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<platform::Clock> focusClock_; // the real one: focus changes settle in real time
    std::unique_ptr<FocusFollower> focus_;
#if defined(TIRA_HAVE_FOCUS_WATCH)
    // Which window is in front, as this desktop tells it (the X11 and Wayland ways).
    std::unique_ptr<desktop::DesktopFocusWatch> focusWatch_;
#endif
    // Declared last, so it is ended (its jobs finished) before the window goes.
    std::unique_ptr<desktop::DeviceThread> deviceThread_;
    bool exiting_ = false;
    int exitCode_ = 0;
    bool inTray_ = false;
    bool toldHowToComeBack_ = false;
};

} // namespace tira::app
