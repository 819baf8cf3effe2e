#pragma once
// Stand-ins for the pages still being built: a settings page that shows its skin and
// leaves the profile as it is, and a macro page that saves the library it is handed
// without showing it. Each goes when its real page comes.

#include "layout/WindowLayouts.h"
#include "macros/MacroLibrary.h"
#include "pages/PageContract.h"

namespace tira::pages {

class BlankSettingsPage final : public MouseSettingsPage {
    Q_OBJECT
public:
    // `windowName`: the page's sheets ("MouseSetting", "Sensor", "ColorSetting").
    BlankSettingsPage(QWidget* parent, MainWindowServices& services, std::string_view windowName);

    void loadFromProfile(const profiles::Profile&) override {}
    void saveToProfile(profiles::Profile&) override {}
    void rebuildMacroMenus(const std::vector<MacroListEntry>&) override {}
};

class LibraryOnlyMacroPage final : public AbstractMacroPage {
    Q_OBJECT
public:
    LibraryOnlyMacroPage(QWidget* parent, MainWindowServices& services, macros::MacroLibrary& library);

    std::vector<MacroListEntry> macroList() const override;
    io::FileResult saveMacroLibrary() override { return library_.saveMacroLibrary(); }

private:
    macros::MacroLibrary& library_;
};

// The sheets of a page by name; the main window's table when there is no such page.
const layout::WindowLayout& pageLayout(std::string_view windowName);

} // namespace tira::pages
