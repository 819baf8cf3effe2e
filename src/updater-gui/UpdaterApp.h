#pragma once
// The firmware updater as a whole: its window on the update flow, the log, and what
// keeps an update from being cut short by accident. While the firmware is being
// written it holds off shutdown and sleep (logind's inhibitor, where there is one) and
// defers termination signals until the update has ended; both go to the log. The
// program ends when its window closes, through OK on a result screen, Cancel or the
// close button, or on a termination signal while no update runs (also at once during
// the search for the mouse at start).

#include <QObject>
#include <QString>

#include <filesystem>
#include <memory>
#include <string_view>

#include "updater/UpdaterLog.h"
#include "updater/UpdaterView.h"

namespace tira::platform {
class Clock;
class HidTransport;
class LogFileLock;
} // namespace tira::platform
namespace tira::updater {
class UpdateFlow;
} // namespace tira::updater

namespace tira::desktop {
class LanguageChoice;
class ShutdownInhibitor;
class SingleInstance;
class UnixSignals;
} // namespace tira::desktop

namespace tira::updater_gui {

class UpdaterWindow;
class UpdaterSeams;

// Lines of ours in the updater's log, beside the flow's own.
inline constexpr std::string_view kLogInhibited = "shutdown and sleep are held off while the firmware is written";
inline constexpr std::string_view kLogNotInhibited = "shutdown and sleep cannot be held off during the update: ";
inline constexpr std::string_view kLogInhibitReleased = "shutdown and sleep are no longer held off";
inline constexpr std::string_view kLogSignalDeferred =
    " received during the update; the updater ends once the mouse is safe";
inline constexpr std::string_view kLogSignalEnds = " received; the updater ends";

struct UpdaterAppOptions {
    std::filesystem::path dataFolder;    // the log's folder, and the configuration program's instance key
    std::filesystem::path packageFolder; // config.ini and the firmware file it names
    QString skinFolder;                  // the screens' pictures and the font
};

class UpdaterApp : public QObject {
    Q_OBJECT
public:
    // `logLock` (may be null) keeps other programs' lines out of ours.
    UpdaterApp(UpdaterAppOptions options, platform::HidTransport& transport, platform::Clock& clock,
               std::unique_ptr<UpdaterSeams> seams, std::unique_ptr<desktop::ShutdownInhibitor> inhibitor,
               platform::LogFileLock* logLock = nullptr);
    ~UpdaterApp() override;

    // The window's set-up, then the start-up check on the flow's worker; the window
    // shows with the check's first screen ("12 Searching" while the mouse is searched
    // for). `instance` holds the updater's single-instance lock (may be null). False
    // when the program ends here, with exitCode(): a picture is missing.
    bool start(std::unique_ptr<desktop::SingleInstance> instance);

    int exitCode() const { return exitCode_; }
    bool ended() const { return ended_; }
    UpdaterWindow* window() const { return window_.get(); }
    updater::UpdateFlow* flow() const { return flow_.get(); }
    const updater::UpdaterLog& log() const { return log_; }

private:
    void onScreenShown(updater::UpdaterScreen screen);
    void onUpdateEnded();
    void onSignal(int signalNumber);
    void end(int exitCode);

    UpdaterAppOptions options_;
    platform::HidTransport& transport_;
    platform::Clock& clock_;
    std::unique_ptr<UpdaterSeams> seams_;
    std::unique_ptr<desktop::ShutdownInhibitor> inhibitor_;
    updater::SystemLocalTime time_;
    updater::UpdaterLog log_;
    std::unique_ptr<desktop::SingleInstance> instance_;
#if !defined(_WIN32)
    std::unique_ptr<desktop::UnixSignals> signals_;
#endif
    std::unique_ptr<desktop::LanguageChoice> language_;
    std::unique_ptr<UpdaterWindow> window_;
    // After the window: ended (its worker joined) before the window goes.
    std::unique_ptr<updater::UpdateFlow> flow_;
    int deferredSignal_ = 0;
    bool running_ = false; // the event loop runs the window
    bool ended_ = false;
    int exitCode_ = 0;
};

} // namespace tira::updater_gui
