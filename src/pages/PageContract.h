#pragma once
// How the main window and its five pages meet. The main window creates the pages,
// shows one at a time, and exchanges the current profile with the three settings
// pages; the pages reach back only through MainWindowServices.

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "io/FileIo.h"
#include "profiles/Profile.h"
#include "skinkit/SkinDialog.h"

namespace tira::skinkit {
class SkinResources;
} // namespace tira::skinkit

namespace tira::desktop {
class AppSeams;
class DeviceThread;
class KeyboardCapture;
class MouseAccess;
} // namespace tira::desktop

namespace tira::pages {

class SettingsPage;

// One macro of the macro page's list, in list order.
struct MacroListEntry {
    std::u16string name;
    std::int32_t id = 0;
    friend bool operator==(const MacroListEntry&, const MacroListEntry&) = default;
};

// What the main window offers its pages.
class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;
    // Stores the mouse settings page into the current profile and loads it back from it
    // (the macro page asks for this after deleting a macro, so no button keeps it).
    virtual void storeAndReloadMouseSettings() = 0;
    // Stores a settings page into the current profile now (the lighting page does on Enter).
    virtual void storeIntoCurrentProfile(SettingsPage& page) = 0;
    // The macro page's list, for the mouse settings page's macro menus.
    virtual std::vector<MacroListEntry> macroList() const = 0;
    // The mouse: the commands that act at once (lift-off distance, surface analysis)
    // are posted to the device thread.
    virtual desktop::DeviceThread& deviceThread() = 0;
    virtual desktop::MouseAccess& mouse() = 0;
    // Message boxes, modal dialogs, files and web addresses.
    virtual desktop::AppSeams& seams() = 0;
    virtual skinkit::SkinResources& skin() = 0;
    // The program's one keyboard capture, which the mouse page's key capture and the
    // macro recorder share (one holder at a time).
    virtual desktop::KeyboardCapture& keyboardCapture() = 0;
    // The pop-up and menu bracket: true while a pop-up or menu of a page is open, so the
    // main window stays on top of the desktop meanwhile.
    virtual void setTopmost(bool topmost) = 0;
};

// A page: a child dialog of the main window at the page rectangle.
class Page : public skinkit::SkinDialog {
    Q_OBJECT
public:
    Page(QWidget* parent, MainWindowServices& services);

    MainWindowServices& services() const { return services_; }

protected:
    // Enter and Escape do nothing on a page.
    void keyPressEvent(QKeyEvent* event) override;
    // Menu brackets (2234) of the page's controls go up to the main window.
    bool event(QEvent* event) override;

private:
    MainWindowServices& services_;
};

// The mouse settings, sensor and lighting pages keep their values in their controls
// and exchange them with the current profile.
class SettingsPage : public Page {
    Q_OBJECT
public:
    using Page::Page;
    virtual void loadFromProfile(const profiles::Profile& profile) = 0;
    virtual void saveToProfile(profiles::Profile& profile) = 0;
    // Called after every load (the sensor page brings its steps display in line with
    // its "separate X and Y" box here).
    virtual void afterLoad() {}
};

class MouseSettingsPage : public SettingsPage {
    Q_OBJECT
public:
    using SettingsPage::SettingsPage;
    // The main window calls this when the page's button is pressed.
    virtual void rebuildMacroMenus(const std::vector<MacroListEntry>& macros) = 0;
};

class AbstractMacroPage : public Page {
    Q_OBJECT
public:
    using Page::Page;
    virtual std::vector<MacroListEntry> macroList() const = 0;
    // Saves the library the page shows into its folder.
    virtual io::FileResult saveMacroLibrary() = 0;
};

class AbstractSupportPage : public Page {
    Q_OBJECT
public:
    using Page::Page;
    // The firmware label, which the device watch writes too.
    virtual void setFirmwareText(const QString& text) = 0;
    virtual QString firmwareText() const = 0;
};

} // namespace tira::pages
