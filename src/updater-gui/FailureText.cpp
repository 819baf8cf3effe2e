/*
 * Turns an update failure into the translated text the updater's window shows. stepSentence gives
 * one sentence for the step the flow stopped at, and failureText adds at most one cause after it.
 * That cause is the sentence for the HID error the system reported or, when there is none, the
 * sentence for the status the mouse answered. Every string goes through the "UpdateFailure"
 * translation context, so the language follows the translators the application has installed.
 */
#include "updater-gui/FailureText.h"

#include <QCoreApplication>

#include "updater/BootloaderProtocol.h"
#include "updater/UpdateFlow.h"

namespace tira::updater_gui {

namespace {

using updater::UpdateStep;

// Only the step and, for WriteBlock, the block number are read here; error and reply status are
// left to failureText.
QString stepSentence(const updater::UpdateFailure& failure) {
    switch (failure.step) {
    case UpdateStep::ConfigurationProgramRunning:
        return QCoreApplication::translate("UpdateFailure",
                                           "The TIRA configuration program is running; it must be closed first.");
    case UpdateStep::Package:
        return QCoreApplication::translate("UpdateFailure", "The firmware package could not be read.");
    case UpdateStep::FindMouse:
        return QCoreApplication::translate("UpdateFailure",
                                           "No TIRA was found, neither in normal mode nor in its bootloader.");
    case UpdateStep::ControllerTooOld:
        // The minimum version comes from the bootloader protocol's text, so the sentence names the
        // same version the check enforces.
        return QCoreApplication::translate("UpdateFailure", "The mouse's controller takes no firmware older than %1.")
            .arg(QString::fromStdString(updater::secondControllerMinVersionText()));
    case UpdateStep::NoImage:
        return QCoreApplication::translate("UpdateFailure", "The package has no firmware for the mouse's controller.");
    case UpdateStep::ReadVersion:
        return QCoreApplication::translate("UpdateFailure", "The mouse's firmware version could not be read.");
    case UpdateStep::EnterBootloader:
        return QCoreApplication::translate("UpdateFailure", "The mouse did not restart into its bootloader.");
    case UpdateStep::BootloaderMissing:
        return QCoreApplication::translate("UpdateFailure", "The bootloader did not appear after the restart.");
    case UpdateStep::Echo:
        return QCoreApplication::translate("UpdateFailure", "The bootloader did not echo the first block.");
    case UpdateStep::Info:
        return QCoreApplication::translate("UpdateFailure", "The bootloader's information could not be read.");
    case UpdateStep::WrongBootloader:
        return QCoreApplication::translate("UpdateFailure", "The bootloader found is not the TIRA's.");
    case UpdateStep::Start:
        return QCoreApplication::translate("UpdateFailure", "The bootloader did not accept the image.");
    // Counted from 1, as a person counts blocks; the log counts from 0.
    case UpdateStep::WriteBlock:
        // With failure.block 4 the window says "Writing block 5 failed."
        return QCoreApplication::translate("UpdateFailure", "Writing block %1 failed.").arg(failure.block + 1);
    case UpdateStep::Complete:
        return QCoreApplication::translate("UpdateFailure", "The bootloader did not accept the written image.");
    case UpdateStep::Reconnect:
        return QCoreApplication::translate("UpdateFailure", "The mouse did not come back after the update.");
    case UpdateStep::Stopped:
        return QCoreApplication::translate("UpdateFailure",
                                           "The update was stopped before anything was written to the mouse.");
    }
    // Reached only when the step matches none of the cases above, such as a value outside the
    // listed enumerators.
    return QCoreApplication::translate("UpdateFailure", "The update failed.");
}

// What the system said of the HID call that failed, with its error number.
QString hidErrorSentence(const platform::HidError& error) {
    // The number shown in brackets is whatever platform::windowsErrorNumber gives for the error's
    // kind, looked up once for every case.
    const int number = platform::windowsErrorNumber(error.kind);
    switch (error.kind) {
    // An empty string here tells failureText there is no system error, so it falls back to the
    // reply status.
    case platform::HidErrorKind::None: return {};
    case platform::HidErrorKind::NotReady:
        return QCoreApplication::translate("UpdateFailure", "The mouse was not ready (%1).").arg(number);
    case platform::HidErrorKind::Crc:
        return QCoreApplication::translate("UpdateFailure", "The data was damaged on the way (%1).").arg(number);
    case platform::HidErrorKind::WriteFault:
        return QCoreApplication::translate("UpdateFailure", "The mouse could not be written to (%1).").arg(number);
    case platform::HidErrorKind::InvalidParameter:
        return QCoreApplication::translate("UpdateFailure", "The mouse refused the request (%1).").arg(number);
    case platform::HidErrorKind::FunctionFailed:
        return QCoreApplication::translate("UpdateFailure", "The request failed (%1).").arg(number);
    case platform::HidErrorKind::AccessDenied:
        return QCoreApplication::translate("UpdateFailure", "Access to the mouse was denied (%1).").arg(number);
    case platform::HidErrorKind::DeviceGone:
        return QCoreApplication::translate("UpdateFailure", "The mouse was unplugged (%1).").arg(number);
    case platform::HidErrorKind::NotOpen:
        return QCoreApplication::translate("UpdateFailure", "The mouse was not open (%1).").arg(number);
    case platform::HidErrorKind::Other:
        return QCoreApplication::translate("UpdateFailure", "The mouse is not working (%1).").arg(number);
    }
    // Reached only for a kind outside the cases above; the empty result again means no system
    // cause.
    return {};
}

// What the mouse answered the step's command.
QString resultSentence(std::uint8_t result) {
    // The three named statuses get their own sentence; the read failure alone is shown without a
    // number.
    switch (result) {
    case updater::kReadFailed:
        return QCoreApplication::translate("UpdateFailure", "The mouse's reply could not be read.");
    case updater::kHcInvalidData:
        return QCoreApplication::translate("UpdateFailure", "The mouse reported invalid data (%1).").arg(result);
    case updater::kHcBusy:
        return QCoreApplication::translate("UpdateFailure", "The mouse stayed busy (%1).").arg(result);
    case updater::kHcNotReady:
        return QCoreApplication::translate("UpdateFailure", "The mouse was not ready (%1).").arg(result);
    // Any status not named above is shown as its raw number, so an unknown reply still reaches the
    // user.
    default: return QCoreApplication::translate("UpdateFailure", "The mouse answered with status %1.").arg(result);
    }
}

} // namespace

// The result is the step sentence alone, or the step sentence, one space and a single cause.
QString failureText(const updater::UpdateFailure& failure) {
    QString text = stepSentence(failure);
    // The system's error says more than the reply it kept from being read.
    QString cause = hidErrorSentence(failure.error);
    // A reply status is used only when no system error was recorded and the failure carries one.
    if (cause.isEmpty() && failure.result) cause = resultSentence(*failure.result);
    // With no error and a read failure at Echo, the text is "The bootloader did not echo the first
    // block. The mouse's reply could not be read."
    if (!cause.isEmpty()) text += QLatin1Char(' ') + cause;
    return text;
}

} // namespace tira::updater_gui
