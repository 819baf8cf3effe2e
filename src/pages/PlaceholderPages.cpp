#include "pages/PlaceholderPages.h"

#include "layout/WindowLayouts.h"
#include "skinkit/SkinResources.h"
#include "skinkit/SkinWindow.h"

namespace tira::pages {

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

LibraryOnlyMacroPage::LibraryOnlyMacroPage(QWidget* parent, MainWindowServices& services,
                                           const std::filesystem::path& macroFolder)
    : AbstractMacroPage(parent, services) {
    setBackground(skinkit::SkinWindow(services.skin(), pageLayout("MacroSetting")).background());
    library_.setMacroFolder(macroFolder);
    problems_ = library_.loadMacroLibrary().problems;
}

std::vector<MacroListEntry> LibraryOnlyMacroPage::macroList() const {
    std::vector<MacroListEntry> list;
    for (const auto& macro : library_.macros()) list.push_back({macro->name, macro->id});
    return list;
}

} // namespace tira::pages
