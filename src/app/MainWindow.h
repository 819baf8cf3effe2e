#pragma once
// The configuration program's window: captionless and skinned, with the five page
// buttons, the profile bar (each profile with its menu: rename, save, export, import,
// disable/enable), Reset to Default, Language, OK, Apply and Cancel. It owns the five
// profiles and the pages, and keeps the program in step with the mouse: arrival and
// removal, and the profile the user picks on the mouse itself.

#include <QPointer>
#include <QTimer>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/BusyPointer.h"
#include "desktop/KeyboardCapture.h"
#include "device/Apply.h"
#include "device/DeviceWatch.h"
#include "layout/ControlIds.h"
#include "pages/PageContract.h"
#include "platform/SystemMouseSettings.h"
#include "profiles/Profile.h"
#include "skinkit/SkinDialog.h"

namespace tira::skinkit {
class SkinButton;
class SkinDropDownButton;
class SkinLabel;
class SkinResources;
} // namespace tira::skinkit

namespace tira::desktop {
class AppSeams;
class DeviceThread;
class MouseAccess;
} // namespace tira::desktop

namespace tira::app {

inline constexpr int kPageCount = 5;
enum PageIndex : int { kMouseSettingsPage = 0, kSensorPage = 1, kLightingPage = 2, kMacroPage = 3, kSupportPage = 4 };

// Control ids of the main window.

// Items of the profile menus and the language button.
enum ProfileMenuItem : int { kRename = 1, kSaveCurrent = 2, kExport = 3, kImport = 4, kDisableEnable = 5 };
inline constexpr std::array<const char*, 11> kLanguages{"English",  "German",  "Spanish",   "French",
                                                        "Japanese", "Chinese", "Koream",    "Russian",
                                                        "Hindi",    "Arabic",  "Portuguese"};

inline constexpr int kProfilePollMs = 2000;

// Said once when a TIRA is there but this user may not open it.
inline constexpr const char* kAccessDeniedText =
    "A TIRA mouse is connected, but this user may not use it. Install the udev rule that lets the user at "
    "the desktop use the mouse:\n"
    "  tiractl udev-rule | sudo tee /etc/udev/rules.d/70-tira.rules\n"
    "  sudo udevadm control --reload && sudo udevadm trigger\n"
    "then unplug the mouse and plug it in again.";

// The five pages, made by whoever composes the program.
struct PageSet {
    pages::MouseSettingsPage* mouseSettings = nullptr;
    pages::SettingsPage* sensor = nullptr;
    pages::SettingsPage* lighting = nullptr;
    pages::AbstractMacroPage* macros = nullptr;
    pages::AbstractSupportPage* support = nullptr;
};
// Makes the pages as children of the window, in the order the window creates them.
using PageFactory = std::function<PageSet(QWidget* parent, pages::MainWindowServices& services)>;

// The five profiles as read at start, and what was wrong with the files that could not
// be used.
struct StartupProfiles {
    std::array<profiles::Profile, profiles::kProfileCount> profiles;
    // One line per refused file, naming it and the reason.
    std::vector<std::string> refused;
    // The refused file of a profile is moved aside (not overwritten) before its first save.
    std::array<bool, profiles::kProfileCount> keepAside{};
};
StartupProfiles loadStartupProfiles(const std::filesystem::path& dataFolder);

struct MainWindowSetup {
    std::filesystem::path dataFolder;
    skinkit::SkinResources& skin;
    desktop::AppSeams& seams;
    desktop::DeviceThread& device;
    desktop::MouseAccess& mouse; // device thread only
    platform::SystemMouseSettings& systemSettings;
    PageFactory makePages;
    QString programVersion;
    // Where export and import propose files.
    std::filesystem::path exportFolder;
    // Called after Apply handed the settings to the desktop (the program says then what
    // the desktop did not take).
    std::function<void()> afterApplySettings;
};

class MainWindow : public skinkit::SkinDialog, public pages::MainWindowServices {
    Q_OBJECT
public:
    MainWindow(MainWindowSetup setup, StartupProfiles startup);
    ~MainWindow() override;

    // The window's operations, as its buttons and menus trigger them.
    void switchPage(int page);
    void switchProfile(int profile);
    // Stores the pages, applies the desktop settings, saves the files and the macro
    // library, then writes the mouse on the device thread; `finished` runs when all is done.
    void apply(std::function<void()> finished = {});
    void reset();
    void profileMenu(int profile, int item);
    void ok();
    void cancel();

    // Device watch: a device interface arrived or went away (any device).
    void deviceArrived(const std::string& path);
    void deviceRemoved(const std::string& path);
    // One beat of the profile poll.
    void pollProfile();

    bool applying() const { return applying_; }
    int visiblePage() const;
    int currentProfile() const { return current_; }
    const std::array<profiles::Profile, profiles::kProfileCount>& profiles() const { return profiles_; }
    profiles::Profile& profile(int index) { return profiles_.at(static_cast<std::size_t>(index)); }
    const PageSet& pages() const { return pages_; }
    skinkit::SkinButton* pageButton(int page) const { return pageButtons_.at(static_cast<std::size_t>(page)); }
    skinkit::SkinButton* profileButton(int profile) const {
        return profileButtons_.at(static_cast<std::size_t>(profile));
    }
    skinkit::SkinDropDownButton* profileMenu(int profile) const {
        return profileMenus_.at(static_cast<std::size_t>(profile));
    }
    skinkit::SkinDropDownButton* languageButton() const { return language_; }
    skinkit::SkinButton* button(int id) const;
    skinkit::SkinLabel* versionLabel() const { return version_; }
    QTimer& pollTimer() { return pollTimer_; }
    // Whether the window keeps itself above other windows now (2234 brackets).
    bool topmost() const { return topmost_; }
    // The text the firmware label shows for the mouse now.
    QString firmwareLabelText() const;
    // The mouse moved from the virtual one to a real one: the labels say so.
    void mouseChanged() { showFirmwareText(firmwareVersion_); }

    // pages::MainWindowServices
    void storeAndReloadMouseSettings() override;
    void storeIntoCurrentProfile(pages::SettingsPage& page) override;
    std::vector<pages::MacroListEntry> macroList() const override;
    desktop::DeviceThread& deviceThread() override { return setup_.device; }
    desktop::MouseAccess& mouse() override { return setup_.mouse; }
    desktop::AppSeams& seams() override { return setup_.seams; }
    skinkit::SkinResources& skin() override { return setup_.skin; }
    desktop::KeyboardCapture& keyboardCapture() override { return keyboard_; }
    void setTopmost(bool topmost) override;

    // Saves the macro library (the exit path does this); false with a message on failure.
    bool saveMacroLibrary();

signals:
    // Apply finished (also when it stopped early); the message is empty when all went well.
    void applyFinished(const QString& message);
    // The firmware label's text changed (the tray names the virtual mouse from it).
    void firmwareTextChanged(const QString& text);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void storePages();
    void loadPages();
    void showFirmwareText(const QString& version);
    void refreshProfileButton(int profile);
    void applySystemSettings(bool byApply);
    // Saves profile k (moving a refused file aside first); empty on success, else the reason.
    std::string saveProfileFile(int profile);
    void exportProfile(int profile);
    void importProfile(int profile);
    void finishApply(const device::ApplyDeviceResult& result, std::vector<std::string> fileProblems,
                     std::function<void()> finished);
    void setBusy(bool busy);
    void readFirmwareVersionAtStart();
    void showMouseCheck(const std::optional<std::string>& label, bool accessDenied);

    MainWindowSetup setup_;
    // Held only while a page's pop-up or recording runs, which ends before the window.
    desktop::KeyboardCapture keyboard_;
    std::array<profiles::Profile, profiles::kProfileCount> profiles_;
    std::array<bool, profiles::kProfileCount> keepAside_{};
    int current_ = 0;
    bool applying_ = false;
    bool topmost_ = false;
    desktop::BusyPointer busy_;
    PageSet pages_;
    std::array<pages::Page*, kPageCount> pageList_{};
    std::array<skinkit::SkinButton*, kPageCount> pageButtons_{};
    std::array<skinkit::SkinButton*, profiles::kProfileCount> profileButtons_{};
    std::array<skinkit::SkinDropDownButton*, profiles::kProfileCount> profileMenus_{};
    skinkit::SkinDropDownButton* language_ = nullptr;
    skinkit::SkinLabel* version_ = nullptr;
    std::vector<skinkit::SkinButton*> bottomButtons_;
    QTimer pollTimer_;
    bool pollRunning_ = false;
    QString firmwareVersion_ = QStringLiteral("-.--");
    bool toldAccessDenied_ = false;
    // Results of device jobs are dropped once the window is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tira::app
