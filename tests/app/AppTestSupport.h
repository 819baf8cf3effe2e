#pragma once
// What the configuration program's widget tests share: desktop seams that answer at
// once, a recording desktop-settings backend, settings pages that keep one value, and
// a main window wired to the virtual mouse on virtual time.

#include <QApplication>
#include <QDialog>
#include <QTest>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LibraryOnlyMacroPage.h"
#include "TempDir.h"
#include "app/MainWindow.h"
#include "app/MouseFollower.h"
#include "desktop/AppSeams.h"
#include "desktop/DeviceThread.h"
#include "desktop/LanguageChoice.h"
#include "desktop/MouseAccess.h"
#include "desktop/keys/DesktopKeySource.h"
#include "desktop/keys/KeyboardCapture.h"
#include "desktop/keys/WindowKeySource.h"
#include "io/DataFolder.h"
#include "macros/MacroLibrary.h"
#include "pages/dialogs/SupportPage.h"
#include "platform/Clock.h"
#include "platform/SystemMouseSettings.h"
#include "platform/desktop/RefusalRecorder.h"
#include "profiles/ProfileImage.h"
#include "sim/VirtualTira.h"
#include "skinkit/SkinComboButton.h"
#include "skinkit/SkinResources.h"
#include "support/RecordingMouseSettings.h"

namespace tira::test {

class FakeAppSeams final : public desktop::AppSeams {
public:
    void showMessage(const QString& text) override { messages.push_back(text); }
    void postQuit(int exitCode) override { quits.push_back(exitCode); }
    // Shows the dialog, lets the test act on it with real events, and returns the result
    // the dialog ended with (0 when it did not end).
    int runModal(QDialog& dialog) override {
        dialog.setResult(0);
        dialog.show();
        if (answer) answer(dialog);
        const int result = dialog.result();
        dialog.hide();
        ++modalRuns;
        return result;
    }
    QString saveFileName(QWidget*, const QString& proposed, const QString&) override {
        proposals.push_back(proposed);
        return takeFile();
    }
    QString openFileName(QWidget*, const QString& proposed, const QString&) override {
        proposals.push_back(proposed);
        return takeFile();
    }
    void openUrl(const QUrl& url) override { urls.push_back(url); }
    void notify(const QString& text) override { notices.push_back(text); }
    bool sendDesktopNotification(const QString& text) override {
        desktopNotifications.push_back(text);
        return desktopNotificationsWork;
    }

    std::vector<QString> messages;
    std::vector<int> quits;
    std::function<void(QDialog&)> answer;
    int modalRuns = 0;
    std::deque<QString> files; // answers of the file dialogs, in order; empty: cancelled
    std::vector<QString> proposals;
    std::vector<QUrl> urls;
    std::vector<QString> notices;
    std::vector<QString> desktopNotifications;
    bool desktopNotificationsWork = false;

private:
    QString takeFile() {
        if (files.empty()) return {};
        QString file = files.front();
        files.pop_front();
        return file;
    }
};

using RecordingDesktopSettings = RecordingMouseSettings;

// A settings page that keeps one value in place of its controls: the profile's
// polling interval (mouse settings), pointer speed (sensor) or lighting effect
// (lighting). It counts what the window asks of it.
class ValuePage final : public pages::MouseSettingsPage {
public:
    enum class Field { Polling, PointerSpeed, Effect };
    ValuePage(QWidget* parent, skinkit::SkinResources& skin, Field field)
        : MouseSettingsPage(parent, skin), field_(field) {}

    void loadFromProfile(const profiles::Profile& profile) override {
        ++loads;
        value = field_ == Field::Polling        ? profile.pollingInterval
                : field_ == Field::PointerSpeed ? profile.pointerSpeed
                                                : profile.lightingEffect;
    }
    void saveToProfile(profiles::Profile& profile) override {
        ++saves;
        if (field_ == Field::Polling) profile.pollingInterval = static_cast<std::int16_t>(value);
        if (field_ == Field::PointerSpeed) profile.pointerSpeed = static_cast<std::uint8_t>(value);
        if (field_ == Field::Effect) profile.lightingEffect = value;
    }
    void afterLoad() override { ++afterLoads; }
    void rebuildMacroMenus(const std::vector<pages::MacroListEntry>& macros) override {
        ++rebuilds;
        lastMacros = macros;
    }

    int value = 0;
    int loads = 0;
    int saves = 0;
    int afterLoads = 0;
    int rebuilds = 0;
    std::vector<pages::MacroListEntry> lastMacros;

private:
    Field field_;
};

// Runs the device thread's jobs and the results they send back until nothing is left.
inline void settle(desktop::DeviceThread& device) {
    for (int round = 0; round < 50; ++round) {
        device.waitIdle();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        if (device.idle()) {
            QCoreApplication::processEvents();
            if (device.idle()) return;
        }
    }
}

// The virtual mouse as it leaves the factory: the five default profiles stored.
inline sim::VirtualTiraState factoryMouse() {
    sim::VirtualTiraState state;
    const auto profiles = profiles::makeStartupProfiles({});
    for (std::size_t i = 0; i < profiles::kProfileCount; ++i) state.images[i] = *buildProfileImage(profiles[i]);
    return state;
}

class MainWindowRig;

// Makes the rig's pages; the default puts value pages in place of the three settings
// pages. A page's own tests plug the real page in through this, with what the rig has.
using RigPageFactory = std::function<app::PageSet(QWidget* parent, MainWindowRig& rig)>;

// How the rig's value pages are made: all five with the window, or each when the window
// asks for it, as the program makes its pages.
enum class PageMaking { AllAtOnce, OneAtATime };

// A main window on the virtual mouse and virtual time, in a data folder of its own.
class MainWindowRig {
public:
    // `transport`: what the program talks to in place of the virtual mouse itself (a
    // wrapper of it that misbehaves, say).
    explicit MainWindowRig(std::function<void(const std::filesystem::path&)> prepareData = {},
                           RigPageFactory makePages = {}, platform::HidTransport* transport = nullptr,
                           PageMaking making = PageMaking::AllAtOnce)
        : mouse(clock, factoryMouse()) {
        if (prepareData) prepareData(data.path());
        skin.loadSkinImages();
        access = std::make_unique<desktop::MouseAccess>(transport != nullptr ? *transport : mouse, clock, true);
        keyboard.setSource(desktop::KeyScope::Window, std::make_unique<desktop::WindowKeySource>());
        keyboard.setSource(desktop::KeyScope::Desktop, desktop::makeDesktopKeySource());
        profileSet = std::make_unique<profiles::ProfileSet>(data.path());
        const profiles::ProfileSetLoad loaded = profileSet->load();
        profileSet->holdRefusedFiles(loaded);
        for (const profiles::ProfileFileOutcome& file : loaded.files) {
            if (!file.usable()) refused.push_back(file.message);
        }
        // The library is loaded before the window is made, as the program does it.
        library = std::make_unique<macros::MacroLibrary>(io::macroFolder(data.path()));
        macroProblems = library->loadMacroLibrary().problems;
        follower = std::make_unique<app::MouseFollower>(device, *access, *profileSet);
        app::PageFactory factory = [this, makePages, making](QWidget* parent, int page, app::PageSet& set) {
            if (making == PageMaking::OneAtATime) {
                valuePage(parent, page, set);
                return;
            }
            // All made with the window, whichever it asks for first.
            set = makePages ? makePages(parent, *this) : valuePages(parent);
        };
        app::ApplySetup apply{refusals,
                              [this] {
                                  if (std::string notice = refusals.takeNotice(); !notice.empty()) {
                                      notices.push_back(std::move(notice));
                                  }
                              },
                              device, *access, *library};
        window = std::make_unique<app::MainWindow>(app::MainWindowSetup{
            skin, seams, *profileSet, *follower, std::move(apply), std::move(factory), QStringLiteral("1.24"),
            data.path() / "export", &language});
        // The drop-downs' reopen guard runs on this clock, which each click moves on.
        for (skinkit::SkinComboButton* combo : window->findChildren<skinkit::SkinComboButton*>()) {
            combo->setTickSource([this] { return ticks += 1000; });
        }
        // Plugging and unplugging reach the window as the program's device watch passes them.
        mouse.setDeviceChangeListener([this](const std::string& path, bool arrived) {
            device.deliver([this, path, arrived] {
                if (arrived) {
                    follower->deviceArrived(path);
                } else {
                    follower->deviceRemoved(path);
                }
            });
        });
        settle(device);
    }
    ~MainWindowRig() {
        device.waitIdle();
        mouse.setDeviceChangeListener({});
        window.reset();
    }

    void settleDevice() { settle(device); }

    // Value pages for the three settings pages, the library-only macro page and the
    // support page, in the order the window makes its pages.
    app::PageSet valuePages(QWidget* parent) {
        app::PageSet set;
        for (const int page :
             {app::kSensorPage, app::kLightingPage, app::kMacroPage, app::kSupportPage, app::kMouseSettingsPage}) {
            valuePage(parent, page, set);
        }
        return set;
    }
    // One of them, counted in pagesMade.
    void valuePage(QWidget* parent, int page, app::PageSet& set) {
        pagesMade.push_back(page);
        switch (page) {
        case app::kMouseSettingsPage:
            set.mouseSettings = mouseSettings = new ValuePage(parent, skin, ValuePage::Field::Polling);
            return;
        case app::kSensorPage:
            set.sensor = sensor = new ValuePage(parent, skin, ValuePage::Field::PointerSpeed);
            return;
        case app::kLightingPage:
            set.lighting = lighting = new ValuePage(parent, skin, ValuePage::Field::Effect);
            return;
        case app::kMacroPage: set.macros = new LibraryOnlyMacroPage(parent, skin, *library); return;
        case app::kSupportPage: set.support = support = new pages::SupportPage(parent, skin, seams, "1.24"); return;
        default: return;
        }
    }
    // A left click with real mouse events in the middle of a widget.
    static void click(QWidget* widget) {
        QTest::mouseMove(widget);
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    // The image the virtual mouse holds for profile k.
    profiles::ProfileImage storedImage(std::size_t k) const { return mouse.state().images[k]; }

    TempDir data;
    // The Language button's choice, kept in the data folder.
    desktop::LanguageChoice language{io::languageSettingsPath(data.path())};
    platform::VirtualClock clock;
    sim::VirtualTira mouse;
    FakeAppSeams seams;
    skinkit::SkinResources skin{QStringLiteral(TIRA_CONFIG_SKIN_DIR), seams};
    RecordingDesktopSettings desktopSettings;
    platform::RefusalRecorder refusals{desktopSettings};
    desktop::DeviceThread device;
    std::unique_ptr<desktop::MouseAccess> access;
    desktop::KeyboardCapture keyboard;
    std::unique_ptr<profiles::ProfileSet> profileSet;
    std::unique_ptr<app::MouseFollower> follower;
    std::vector<std::string> refused;
    std::vector<std::string> notices; // what Apply said of the desktop's refusals
    std::unique_ptr<macros::MacroLibrary> library;
    std::vector<std::string> macroProblems; // what loading the library said
    ValuePage* mouseSettings = nullptr;
    ValuePage* sensor = nullptr;
    ValuePage* lighting = nullptr;
    pages::SupportPage* support = nullptr;
    std::vector<int> pagesMade; // the value pages, in the order they were made
    std::unique_ptr<app::MainWindow> window;
    qint64 ticks = 0;
};

} // namespace tira::test
