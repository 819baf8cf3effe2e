#pragma once
// What the update flow asks of the updater's window. The flow decides which
// screen shows and when; the window draws it. Every call may come from the
// window's thread or from the update worker.

#include <string>

// Marks the texts a person reads for Qt's lupdate; the updater's window translates them
// where it shows them (QCoreApplication::translate("Updater", text)). This layer has no Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x // spelt as Qt spells it, so both may be seen
#endif

namespace tira::updater {

enum class UpdaterScreen {
    FirmwareIncorrect = 1,
    CanNotFind = 2,
    FirmwareUpToDate = 3,
    FirmwareNewer = 4,
    UpdateFirmware = 5,
    EncounteredProblem = 6,
    UpdateCompleted = 7,
    SuccessfullyUpdate = 9,
    FirmwareUpdate = 10,
    PleaseExit = 11,
    // Not one of the original screens: shown while the mouse is searched for at start, a
    // search that can take five minutes, so that the updater is seen and can be
    // cancelled meanwhile.
    Searching = 12,
};

// The screen's number and title, as its pictures are named: "01 Firmware incorrect".
// The skin's layout table names the screens' pictures with these too.
constexpr const char* screenTitle(UpdaterScreen screen) {
    switch (screen) {
    case UpdaterScreen::FirmwareIncorrect: return "01 Firmware incorrect";
    case UpdaterScreen::CanNotFind: return "02 Can not find";
    case UpdaterScreen::FirmwareUpToDate: return "03 Firmware up to date";
    case UpdaterScreen::FirmwareNewer: return "04 Firmware Newer";
    case UpdaterScreen::UpdateFirmware: return "05 Update firmware";
    case UpdaterScreen::EncounteredProblem: return "06 encountered problem";
    case UpdaterScreen::UpdateCompleted: return "07 Update Completed";
    case UpdaterScreen::SuccessfullyUpdate: return "09 Successfully update";
    case UpdaterScreen::FirmwareUpdate: return "10 Firmware update";
    case UpdaterScreen::PleaseExit: return "11 Please exit";
    case UpdaterScreen::Searching: return "12 Searching";
    }
    return "";
}

inline constexpr const char* kSearchCaption = QT_TRANSLATE_NOOP("Updater", "TIRA Firmware Updater Software");
inline constexpr const char* kSearchMessage = QT_TRANSLATE_NOOP(
    "Updater", "TIRA Firmware Updater Software is trying to find the bootloader device, this may take several minutes");

class UpdaterView {
public:
    virtual ~UpdaterView() = default;
    virtual void showScreen(UpdaterScreen screen) = 0;
    // The mouse's firmware version (static 1008) and the package's (static 1009);
    // set before the screen that shows them.
    virtual void setMouseVersionText(const std::string& text) = 0;
    virtual void setPackageVersionText(const std::string& text) = 0;
    // The progress bar of "10 Firmware update" (range 0 to 100).
    virtual void setProgress(int value) = 0;
    // A modal message box with an OK button; returns once it is closed. Caption and text
    // are constants marked for translation in the "Updater" context.
    virtual void showMessage(const std::string& caption, const std::string& text) = 0;
};

} // namespace tira::updater
