/*
 * Turns the device layer's failure pieces into a sentence in the language shown. linkErrorText is
 * the core: it uses the link's own reason when that reason is one of device::kLinkTexts, else a
 * phrase chosen by the error's kind, and always appends the error number. commandFailureText and
 * openFailureText wrap it for a command's result and for opening the mouse.
 */
#include "desktop/DeviceFailureText.h"

#include <QCoreApplication>

#include <algorithm>
#include <string_view>

#include "device/Apply.h"
#include "device/LinkTexts.h"

namespace tira::desktop {

namespace {

// What an error of that kind means when the link did not say it in its own words.
QString kindText(platform::HidErrorKind kind) {
    using Kind = platform::HidErrorKind;
    // Each phrase is looked up under the "HidError" context, except NotOpen, which reuses the
    // device layer's own string under "Device".
    switch (kind) {
    case Kind::None: break;
    case Kind::NotReady: return QCoreApplication::translate("HidError", "the mouse was not ready");
    case Kind::Crc: return QCoreApplication::translate("HidError", "the data was damaged on the way");
    case Kind::WriteFault: return QCoreApplication::translate("HidError", "the mouse could not be written to");
    case Kind::InvalidParameter: return QCoreApplication::translate("HidError", "the mouse refused the request");
    case Kind::FunctionFailed: return QCoreApplication::translate("HidError", "the request failed");
    case Kind::AccessDenied: return QCoreApplication::translate("HidError", "access to the mouse was denied");
    case Kind::DeviceGone: return QCoreApplication::translate("HidError", "the mouse was unplugged");
    case Kind::NotOpen: return QCoreApplication::translate("Device", device::kNoMouseOpen);
    case Kind::Other: return QCoreApplication::translate("HidError", "the mouse is not working");
    }
    // Reached for None, and for any value outside the listed kinds, giving an empty phrase.
    return {};
}

} // namespace

QString linkErrorText(const platform::HidError& error) {
    if (!error.failed()) return {};
    // The detail is compared by content, not by pointer, so only an exact copy of a listed link
    // text matches. Only such a text can have a "Device" translation, so any other detail is
    // replaced by the kind's phrase.
    const bool linkText = std::any_of(device::kLinkTexts.begin(), device::kLinkTexts.end(),
                                      [&error](const char* text) { return error.detail == std::string_view(text); });
    const QString what =
        linkText ? QCoreApplication::translate("Device", error.detail.c_str()) : kindText(error.kind);
    // What failed, and the system's error number.
    return QCoreApplication::translate("HidError", "%1 (%2)")
        .arg(what)
        .arg(platform::windowsErrorNumber(error.kind));
}

QString commandFailureText(const device::CommandResult& result) {
    switch (result.code) {
    case device::DeviceResult::Done: return {};
    case device::DeviceResult::MacrosTooLong: return QCoreApplication::translate("Device", device::kMacrosTooLong);
    case device::DeviceResult::Failed: break;
    }
    // A Failed result that carries no failed link error still gets a word, so the caller never
    // shows an empty reason.
    return result.error.failed() ? linkErrorText(result.error) : QCoreApplication::translate("HidError", "failed");
}

QString openFailureText(const platform::HidError& error) {
    // No error with the open failure means nothing was found to open, rather than something that
    // would not open.
    if (!error.failed()) return QCoreApplication::translate("Device", device::kNoMouseConnected);
    return QCoreApplication::translate("HidError", "it cannot be opened: %1").arg(linkErrorText(error));
}

} // namespace tira::desktop
