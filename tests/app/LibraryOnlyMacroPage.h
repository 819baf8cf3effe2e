#pragma once
// A macro page for the tests of the other pages and the main window: it saves the
// library it is handed without showing it.

#include "macros/MacroLibrary.h"
#include "pages/PageContract.h"
#include "pages/macros/MacroPage.h"
#include "skinkit/SkinWindow.h"

namespace tira::test {

class LibraryOnlyMacroPage final : public pages::AbstractMacroPage {
public:
    LibraryOnlyMacroPage(QWidget* parent, skinkit::SkinResources& skin, macros::MacroLibrary& library)
        : AbstractMacroPage(parent, skin), library_(library) {
        setBackground(skinkit::SkinWindow(skin, pages::pageLayout("MacroSetting")).background());
    }

    std::vector<pages::MacroListEntry> macroList() const override { return pages::macroListOf(library_); }
    io::FileResult saveMacroLibrary() override { return library_.saveMacroLibrary(); }

private:
    macros::MacroLibrary& library_;
};

} // namespace tira::test
