/*
 * Drives the surface analysis pop-ups. SurfaceStartDialog's OK opens the mouse and starts the
 * analysis through the device thread. It then runs SurfaceCountdownDialog modally, which in turn
 * runs the result pop-up modally. Each dialog ends with 1 only when the one it ran ended with 1,
 * and with 2 otherwise. A shared flag drops device results that arrive after the start dialog is
 * destroyed, and the two countdown timers run only while the countdown is shown.
 */
#include "pages/sensor/SurfaceAnalysisDialogs.h"

#include <QCoreApplication>

#include "desktop/AppSeams.h"
#include "desktop/DeviceFailureText.h"
#include "desktop/DeviceThread.h"
#include "desktop/MouseAccess.h"
#include "device/Apply.h"
#include "device/DeviceCommands.h"
#include "layout/WindowLayouts.h"
#include "pages/PageContract.h"
#include "pages/sensor/NumberEdit.h"
#include "skinkit/SkinButton.h"
#include "skinkit/SkinLabel.h"
#include "skinkit/SkinResources.h"

namespace tira::pages {

// Both timers come from the same factory, so tests can pass virtual timers. OK stays disabled
// until the countdown has run out.
SurfaceCountdownDialog::SurfaceCountdownDialog(QWidget* owner, skinkit::SkinResources& skin, desktop::AppSeams& seams,
                                               const BeatTimerFactory& timers)
    : PopupDialog(kPopSurfaceCountdown, owner, skin), seams_(seams), countdown_(timers()), resultDelay_(timers()) {
    okButton()->setEnabled(false);
    timeText()->setText(QString::number(kSeconds));
    timeText()->show();
    for (int frame = 1; frame <= layout::kAnalysisFrames; ++frame) {
        image()->addPicture(skin.loadFile(QStringLiteral("TQA2-%1.bmp").arg(frame)));
    }
    image()->show();
}

void SurfaceCountdownDialog::countdownTick() {
    // The countdown keeps no counter of its own: the number shown is read back each beat. So after
    // a hide and a later show it carries on from the shown value.
    const int left = readWholeNumber(timeText()->text());
    // This is the beat after 0 is shown. Marking the countdown over keeps showEvent from starting
    // it again.
    if (left <= 0) {
        okButton()->setEnabled(true);
        countdown_->stop();
        countdownOver_ = true;
        return;
    }
    timeText()->setText(QString::number(left - 1));
    // Tracing from kSeconds 10: the first beat sees left 10, shows 9 and picks index (11 - 10) %
    // kAnalysisFrames = 1; each later beat picks the next index, wrapping at kAnalysisFrames.
    frame_ = (11 - left) % layout::kAnalysisFrames;
    image()->setPictureIndex(frame_);
    // The delay starts on the beat that shows 0, not on the later beat that enables OK.
    if (left - 1 == 0) {
        // The mouse finishes measuring; the result screen follows shortly.
        resultDelay_->start(kResultDelayMs, true, [this] { onOk(); });
    }
}

void SurfaceCountdownDialog::onOk() {
    // Enter may have opened the result screen already; the countdown's end then adds
    // no second one.
    if (resultOpen_) return;
    // The flag is set before the modal run, because a delay firing during that run would otherwise
    // open a second result screen; stopping the delay covers the case where Enter came first.
    resultOpen_ = true;
    resultDelay_->stop();
    PopupDialog result(kPopSurfaceResult, this, skin());
    const int answer = seams_.runModal(result);
    resultOpen_ = false;
    // Any result other than 1, such as a cancel, ends this pop-up with 2.
    done(answer == 1 ? 1 : 2);
}

void SurfaceCountdownDialog::showEvent(QShowEvent* event) {
    PopupDialog::showEvent(event);
    // Both checks keep a repeated show from restarting a finished countdown or starting a running
    // one twice.
    if (!countdownOver_ && !countdown_->isActive()) countdown_->start(kBeatMs, false, [this] { countdownTick(); });
}

void SurfaceCountdownDialog::hideEvent(QHideEvent* event) {
    // Stopping both timers means a hidden pop-up neither counts nor opens the result screen by
    // itself.
    countdown_->stop();
    resultDelay_->stop();
    PopupDialog::hideEvent(event);
}

// Carries the device-thread work's outcome back to started(); start is meaningful only when opened
// is true.
struct SurfaceStartDialog::StartResult {
    bool opened = false;
    platform::HidError openError; // kind None when no mouse is there at all
    device::CommandResult start;
};

SurfaceStartDialog::SurfaceStartDialog(QWidget* owner, skinkit::SkinResources& skin, desktop::AppSeams& seams,
                                       desktop::DeviceThread& device, desktop::MouseAccess& mouse,
                                       BeatTimerFactory timers)
    : PopupDialog(kPopSurfaceStart, owner, skin), seams_(seams), device_(device), mouse_(mouse),
      timers_(std::move(timers)) {}

// The completion lambda holds its own copy of alive_, so it can still read this flag after the
// dialog is gone and then skip started().
SurfaceStartDialog::~SurfaceStartDialog() { *alive_ = false; }

void SurfaceStartDialog::onOk() {
    // The busy guard keeps a second OK from queueing a second open-and-start while one is in
    // flight.
    if (busy_.busy()) return;
    busy_.set(true);
    // The device-thread lambda captures only this reference, not the dialog, so it never touches
    // the dialog itself.
    desktop::MouseAccess& mouse = mouse_;
    device_.run(
        [&mouse] {
            device::MouseLink& link = mouse.link();
            StartResult result;
            if (!link.openMouseDevice()) {
                result.openError = link.lastError();
                // The link is closed on a failed open, so a later OK starts from a closed link.
                link.close();
                return result;
            }
            result.opened = true;
            result.start = device::startSurfaceAnalysis(link);
            return result;
        },
        [this, alive = alive_](StartResult result) {
            if (*alive) started(result);
        });
}

void SurfaceStartDialog::started(const StartResult& result) {
    // Busy is cleared first, on both paths, so OK and Cancel work again after a failure message.
    busy_.set(false);
    if (!result.opened || !result.start.done()) {
        // The pop-up stays: the user may plug the mouse in and start again.
        const QString reason =
            result.opened ? QCoreApplication::translate("SurfaceStartDialog", "starting the surface analysis: %1")
                                .arg(desktop::commandFailureText(result.start))
                          : desktop::openFailureText(result.openError);
        seams_.showMessage(QCoreApplication::translate("Device", device::kMouseNotFoundMessage) + QLatin1Char('\n') +
                           reason);
        return;
    }
    SurfaceCountdownDialog countdown(this, skin(), seams_, timers_);
    // The start pop-up ends with 1 only when the countdown, and therefore the result screen, ended
    // with 1.
    done(seams_.runModal(countdown) == 1 ? 1 : 2);
}

void SurfaceStartDialog::onCancel() {
    // Cancel is ignored while the mouse is being opened, so the completion never lands on a closed
    // pop-up.
    if (!busy_.busy()) PopupDialog::onCancel();
}

} // namespace tira::pages
