#include "updater-gui/UpdaterApp.h"

#include <QMetaObject>

#include <csignal>
#include <string>

#include "desktop/LanguageChoice.h"
#include "desktop/ProgramKeys.h"
#include "desktop/ShutdownInhibitor.h"
#include "desktop/SingleInstance.h"
#if !defined(_WIN32)
#include "desktop/UnixSignals.h"
#endif
#include "updater-gui/UpdaterSeams.h"
#include "updater-gui/UpdaterWindow.h"
#include "io/DataFolder.h"
#include "updater/UpdateFlow.h"

namespace tira::updater_gui {

namespace {

std::string signalName(int number) {
    switch (number) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
#ifdef SIGHUP // not on Windows
    case SIGHUP: return "SIGHUP";
#endif
    default: return "signal " + std::to_string(number);
    }
}

} // namespace

UpdaterApp::UpdaterApp(UpdaterAppOptions options, platform::HidTransport& transport, platform::Clock& clock,
                       std::unique_ptr<UpdaterSeams> seams, std::unique_ptr<desktop::ShutdownInhibitor> inhibitor,
                       platform::LogFileLock* logLock)
    : options_(std::move(options)), transport_(transport), clock_(clock), seams_(std::move(seams)),
      inhibitor_(std::move(inhibitor)), log_(time_, logLock) {}

UpdaterApp::~UpdaterApp() {
    // The worker finishes before anything it reaches goes: a search stops, and a worker
    // waiting on the search's message box is let go.
    if (flow_) flow_->stop();
    if (window_) window_->closeMessages();
    flow_.reset();
}

bool UpdaterApp::start(std::unique_ptr<desktop::SingleInstance> instance) {
    instance_ = std::move(instance);
    if (QString error; instance_ && !instance_->listen(&error)) qWarning("tira-updater: %s", qPrintable(error));

    // The configuration program's choice of language, else the desktop's.
    language_ = std::make_unique<desktop::LanguageChoice>(io::languageSettingsPath(options_.dataFolder));
    language_->applyStored();
    window_ = std::make_unique<UpdaterWindow>(options_.skinFolder, *seams_);
    if (!window_->loadPictures()) {
        end(1);
        return false;
    }
    if (!updater::setUpUpdaterLog(log_, options_.dataFolder)) {
        qWarning("tira-updater: the log folder under %s cannot be made; nothing is logged",
                 options_.dataFolder.string().c_str());
    }
    // From here on a termination signal never ends the program in the middle of an update.
#if !defined(_WIN32) // no termination signals on Windows
    signals_ = std::make_unique<desktop::UnixSignals>(std::initializer_list<int>{SIGTERM, SIGINT, SIGHUP});
    connect(signals_.get(), &desktop::UnixSignals::received, this, &UpdaterApp::onSignal);
#endif
    connect(window_.get(), &UpdaterWindow::screenShown, this, &UpdaterApp::onScreenShown);
    connect(window_.get(), &UpdaterWindow::closing, this, [this] { end(0); });

    // The configuration program must not talk to the mouse while the updater does; it
    // answers on its single-instance socket while it runs.
    const QString configurationKey = desktop::configurationProgramKey(options_.dataFolder);
    updater::UpdateFlowSetup setup{transport_,
                                   clock_,
                                   log_,
                                   *window_,
                                   options_.packageFolder,
                                   [configurationKey] { return desktop::SingleInstance::isRunning(configurationKey); },
                                   {},
                                   [this] {
                                       QMetaObject::invokeMethod(
                                           this, [this] { onUpdateEnded(); }, Qt::QueuedConnection);
                                   }};
    flow_ = std::make_unique<updater::UpdateFlow>(std::move(setup));
    window_->setFlow(flow_.get());

    // The check (with its search of up to five minutes) runs on the flow's worker; the
    // window shows with its first screen, and a cancel or a signal ends it meanwhile.
    running_ = true;
    flow_->startUpInBackground();
    return true;
}

void UpdaterApp::onScreenShown(updater::UpdaterScreen screen) {
    if (!ended_ && !window_->isVisible()) {
        window_->centre();
        window_->show();
    }
    // "10 Firmware update" shows before the worker starts writing.
    if (screen != updater::UpdaterScreen::FirmwareUpdate || !inhibitor_ || inhibitor_->held()) return;
    if (QString why; inhibitor_->acquire(&why)) {
        log_.write(kLogInhibited);
    } else {
        log_.write(std::string(kLogNotInhibited) + why.toStdString());
    }
}

void UpdaterApp::onUpdateEnded() {
    if (window_) window_->updateEnded();
    if (inhibitor_ && inhibitor_->held()) {
        inhibitor_->release();
        log_.write(kLogInhibitReleased);
    }
    if (deferredSignal_ != 0) end(0);
}

void UpdaterApp::onSignal(int signalNumber) {
    if (flow_ && !flow_->stop()) {
        // Ending now would leave the mouse with half its firmware.
        if (deferredSignal_ == 0) log_.write(signalName(signalNumber) + std::string(kLogSignalDeferred));
        deferredSignal_ = signalNumber;
        return;
    }
    log_.write(signalName(signalNumber) + std::string(kLogSignalEnds));
    end(0);
}

void UpdaterApp::end(int exitCode) {
    if (ended_) return;
    ended_ = true;
    exitCode_ = exitCode;
    // Nothing is being written (end never comes while it is): a search stops at once.
    if (flow_) flow_->stop();
    if (window_) {
        window_->closeMessages();
        window_->hide();
    }
    // Before the event loop runs, start() returns and the program ends there.
    if (running_) seams_->postQuit(exitCode);
}

} // namespace tira::updater_gui
