#pragma once
// How the main window and its five pages meet. The main window creates the pages,
// shows one at a time, and exchanges the current profile with the three settings
// pages (load and save). A page gets what it works with when it is made (the skin, the
// desktop's dialogs, the mouse, the keyboard capture, the macro library) and reaches
// back to the window only through its parent: the menu and pop-up bracket (2234) goes
// up as a notification, and the two requests below are Qt signals.

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "io/FileIo.h"
#include "profiles/Profile.h"
#include "skinkit/SkinDialog.h"

class QDialog;

namespace tira::layout {
struct WindowLayout;
} // namespace tira::layout
namespace tira::skinkit {
class SkinResources;
} // namespace tira::skinkit
namespace tira::desktop {
class AppSeams;
} // namespace tira::desktop

namespace tira::pages {

// One macro of the macro page's list, in list order.
struct MacroListEntry {
    std::u16string name;
    std::int32_t id = 0;
    friend bool operator==(const MacroListEntry&, const MacroListEntry&) = default;
};

// A page: a child dialog of the main window at the page rectangle.
class Page : public skinkit::SkinDialog {
    Q_OBJECT
public:
    Page(QWidget* parent, skinkit::SkinResources& skin);

    skinkit::SkinResources& skin() const { return skin_; }

protected:
    // Names the controls the dialog template only gives internal captions ("Step1xy");
    // a page calls it once its controls exist, and it runs again after each language
    // change, once the window has given the controls the template's captions anew.
    virtual void nameControls() {}
    void changeEvent(QEvent* event) override;
    // Runs one of the page's pop-ups modally; the main window stays above the desktop
    // meanwhile (the same bracket the menus send).
    int runPopUp(QDialog& popUp, desktop::AppSeams& seams);
    // Enter and Escape do nothing on a page.
    void keyPressEvent(QKeyEvent* event) override;
    // Menu brackets (2234) of the page's controls go up to the main window.
    bool event(QEvent* event) override;

private:
    skinkit::SkinResources& skin_;
};

// What a page does with the mouse at once, outside Apply, that nothing else sent to the
// mouse may cut into (a profile switched meanwhile).
enum class MouseTask { SurfaceAnalysis, LiftOffTest };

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

signals:
    // The page asks to be stored into the current profile now (the lighting page does
    // on Enter).
    void storeRequested();
    // A task of the page's own with the mouse begins or ends (the sensor page's).
    void mouseTaskRunning(pages::MouseTask task, bool running);
};

class MouseSettingsPage : public SettingsPage {
    Q_OBJECT
public:
    using SettingsPage::SettingsPage;
    // The macros its buttons may play, in the macro page's order: given before every
    // load and whenever the page's button is pressed.
    virtual void rebuildMacroMenus(const std::vector<MacroListEntry>& macros) = 0;
};

class AbstractMacroPage : public Page {
    Q_OBJECT
public:
    using Page::Page;
    virtual std::vector<MacroListEntry> macroList() const = 0;
    // Saves the library the page shows into its folder.
    virtual io::FileResult saveMacroLibrary() = 0;

signals:
    // A macro left the library: buttons that played it fall back to their factory
    // function once the mouse settings page is stored and loaded again.
    void macroDeleted();
};

class AbstractSupportPage : public Page {
    Q_OBJECT
public:
    using Page::Page;
    // The firmware label, which the device watch writes too.
    virtual void setFirmwareText(const QString& text) = 0;
    virtual QString firmwareText() const = 0;
};

// Names a control for a screen reader in the shown language: one read by its caption
// is read by `name` from now on; one read by the text it shows keeps that text.
void nameControl(QWidget* control, const QString& name);

// The sheets of a page or dialog by its window name ("MouseSetting", "Sensor",
// "ColorSetting", "MacroSetting", "Support", "Applications"); the main window's table
// when there is no such window.
const layout::WindowLayout& pageLayout(std::string_view windowName);

} // namespace tira::pages
