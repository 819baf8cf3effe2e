/*
 * Runs the three surface analysis pop-ups in a chain. SurfaceStartDlg opens the mouse and starts
 * the analysis on the services' device thread. It then runs SurfaceCountdownDlg modally, and that
 * dialog runs the result pop-up when its countdown ends or on Enter. A dialog ends with 1 only
 * when the one it ran ended with 1, and with 2 otherwise. A shared alive flag discards device
 * results that arrive after the start dialog is destroyed.
 */
#include "pages/sensor/SurfaceAnalysisDlg.h"

#include "desktop/AppSeams.h"
#include "desktop/DeviceThread.h"
#include "desktop/MouseAccess.h"
#include "device/Apply.h"
#include "device/DeviceCommands.h"
#include "layout/WindowLayouts.h"
#include "pages/PageContract.h"
#include "pages/sensor/CQelNUMEdit.h"
#include "skinkit/CZulButton.h"
#include "skinkit/CZulStatic.h"
#include "skinkit/SkinResources.h"

namespace tira::pages {

// An error of kind None after a failed open means no mouse was found. Any other kind gives its
// text, for example "it cannot be opened: " followed by hidErrorText.
std::string OpenFailureReason(const MouseLink& link) {
    const HidError& error = link.lastError();
    return error.failed() ? "it cannot be opened: " + HidErrorText(error) : "no TIRA is connected";
}

SurfaceCountdownDlg::SurfaceCountdownDlg(QWidget* owner, SkinResources& skin, desktop::AppSeams& seams,
                                         const BeatTimerFactory& timers)
    : CPopDlg(kPopSurfaceCountdown, owner, skin), seams_(seams), countdown_(timers()), resultDelay_(timers()) {
    okButton()->setEnabled(false);
    timeText()->setText(QString::number(kSeconds));
    timeText()->show();
    for (int frame = 1; frame <= layout::kAnalysisFrames; ++frame) {
        image()->addPicture(skin.loadFile(QStringLiteral("TQA2-%1.bmp").arg(frame)));
    }
    image()->show();
}

void SurfaceCountdownDlg::countdownTick() {
    // The shown number is the countdown's only state, so hiding and showing again resumes from it.
    const int left = ReadWholeNumber(timeText()->text());
    // This is the beat after 0 is shown. OK becomes usable here, and countdownOver_ keeps
    // showEvent from restarting the countdown.
    if (left <= 0) {
        okButton()->setEnabled(true);
        countdown_->stop();
        countdownOver_ = true;
        return;
    }
    timeText()->setText(QString::number(left - 1));
    // Starting at kSeconds 10, the first beat sees left 10, shows 9 and selects index 1; each
    // later beat moves one index on, modulo kAnalysisFrames.
    frame_ = (11 - left) % layout::kAnalysisFrames;
    image()->setPictureIndex(frame_);
    // The result delay starts on the beat that shows 0.
    if (left - 1 == 0) {
        // The mouse finishes measuring; the result screen follows shortly.
        resultDelay_->start(kResultDelayMs, true, [this] { onOk(); });
    }
}

void SurfaceCountdownDlg::onOk() {
    // Enter may have opened the result screen already; the countdown's end then adds
    // no second one.
    if (resultOpen_) return;
    // The flag is set before the modal run so the delay cannot open a second result screen; the
    // stop handles Enter arriving before the delay.
    resultOpen_ = true;
    resultDelay_->stop();
    CPopDlg result(kPopSurfaceResult, this, skin());
    const int answer = seams_.runModal(result);
    resultOpen_ = false;
    done(answer == 1 ? 1 : 2);
}

void SurfaceCountdownDlg::showEvent(QShowEvent* event) {
    CPopDlg::showEvent(event);
    // This condition prevents restarting a finished countdown and double-starting a running one.
    if (!countdownOver_ && !countdown_->isActive()) countdown_->start(kBeatMs, false, [this] { countdownTick(); });
}

void SurfaceCountdownDlg::hideEvent(QHideEvent* event) {
    // A hidden pop-up neither counts down nor opens the result screen.
    countdown_->stop();
    resultDelay_->stop();
    CPopDlg::hideEvent(event);
}

// openReason is filled only when the open failed; start is meaningful only when opened.
struct SurfaceStartDlg::StartResult {
    bool opened = false;
    std::string openReason;
    CommandResult start;
};

SurfaceStartDlg::SurfaceStartDlg(QWidget* owner, MainWindowServices& services, BeatTimerFactory timers)
    : CPopDlg(kPopSurfaceStart, owner, services.skin()), services_(services), timers_(std::move(timers)) {}

// The completion lambda keeps its own copy of this flag, so after destruction it sees false and
// skips started().
SurfaceStartDlg::~SurfaceStartDlg() { *alive_ = false; }

void SurfaceStartDlg::onOk() {
    // This prevents a second start while one is in flight.
    if (busy_.busy()) return;
    busy_.set(true);
    desktop::MouseAccess& mouse = services_.mouse();
    services_.deviceThread().run(
        [&mouse] {
            MouseLink& link = mouse.link();
            StartResult result;
            if (!link.OpenMouseDevice()) {
                result.openReason = OpenFailureReason(link);
                // A failed open leaves the link closed before the reason is returned.
                link.Close();
                return result;
            }
            result.opened = true;
            result.start = StartSurfaceAnalysis(link);
            return result;
        },
        [this, alive = alive_](StartResult result) {
            if (*alive) started(result);
        });
}

void SurfaceStartDlg::started(const StartResult& result) {
    // Busy clears on both paths, so the user can retry or cancel after the message.
    busy_.set(false);
    if (!result.opened || !result.start.done()) {
        // The pop-up stays: the user may plug the mouse in and start again.
        const std::string reason =
            result.opened ? "starting the surface analysis: " + result.start.reason() : result.openReason;
        services_.seams().showMessage(QString::fromLatin1(kMouseNotFoundMessage) + QLatin1Char('\n') +
                                      QString::fromStdString(reason));
        return;
    }
    SurfaceCountdownDlg countdown(this, skin(), services_.seams(), timers_);
    // The pop-up ends with 1 only if the whole chain was confirmed.
    done(services_.seams().runModal(countdown) == 1 ? 1 : 2);
}

void SurfaceStartDlg::onCancel() {
    // Cancel does nothing while the device work is pending.
    if (!busy_.busy()) CPopDlg::onCancel();
}

} // namespace tira::pages
