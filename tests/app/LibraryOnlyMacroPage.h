#pragma once
// A macro page for the tests of the other pages and the main window: it holds the
// library (loaded from and saved to the data folder) without showing it.

#include <filesystem>

#include "macros/MacroLibrary.h"
#include "pages/PageContract.h"
#include "skinkit/SkinWindow.h"

namespace tira::test {

class LibraryOnlyMacroPage final : public pages::AbstractMacroPage {
public:
    LibraryOnlyMacroPage(QWidget* parent, skinkit::SkinResources& skin, const std::filesystem::path& macroFolder)
        : AbstractMacroPage(parent, skin) {
        setBackground(skinkit::SkinWindow(skin, pages::pageLayout("MacroSetting")).background());
        library_.setMacroFolder(macroFolder);
        problems_ = library_.loadMacroLibrary().problems;
    }

    std::vector<pages::MacroListEntry> macroList() const override {
        std::vector<pages::MacroListEntry> list;
        for (const auto& macro : library_.macros()) list.push_back({macro->name, macro->id});
        return list;
    }
    macros::MacroLibrary& library() override { return library_; }
    io::FileResult saveMacroLibrary() override { return library_.saveMacroLibrary(); }
    std::vector<std::string> loadProblems() const override { return problems_; }

private:
    macros::MacroLibrary library_;
    std::vector<std::string> problems_;
};

} // namespace tira::test
