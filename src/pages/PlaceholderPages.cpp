/*
 * Builds two minimal pages. A settings page only paints its named window's skin background and
 * leaves profiles and menus untouched. A macro page paints the macro sheet, lists the library's
 * macros by name and id, and saves through the library.
 */
#include "pages/PlaceholderPages.h"

#include "layout/WindowLayouts.h"
#include "skinkit/SkinResources.h"
#include "skinkit/SkinWindow.h"

namespace tira::pages {

// An unknown window name falls back to the first layout entry.
const layout::WindowLayout& pageLayout(std::string_view windowName) {
    for (const layout::WindowLayout& window : layout::kWindows) {
        if (window.name == windowName) return window;
    }
    return layout::kWindows.front();
}

BlankSettingsPage::BlankSettingsPage(QWidget* parent, MainWindowServices& services, std::string_view windowName)
    : MouseSettingsPage(parent, services) {
    setBackground(skinkit::SkinWindow(services.skin(), pageLayout(windowName)).background());
}

LibraryOnlyMacroPage::LibraryOnlyMacroPage(QWidget* parent, MainWindowServices& services, macros::MacroLibrary& library)
    : AbstractMacroPage(parent, services), library_(library) {
    setBackground(skinkit::SkinWindow(services.skin(), pageLayout("MacroSetting")).background());
}

std::vector<MacroListEntry> LibraryOnlyMacroPage::macroList() const {
    std::vector<MacroListEntry> list;
    // Keeps library order; an empty library gives an empty list.
    for (const auto& macro : library_.macros()) list.push_back({macro->name, macro->id});
    return list;
}

} // namespace tira::pages
