#pragma once
// The user's library of recorded macros: every macro in load and creation order, the
// one the macro page shows (current), and the folder it is kept in (MacroFolder).
// The application owns it; the macro page, its event list and the mouse settings page
// are handed it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "io/FileIo.h"
#include "macros/Macro.h"
#include "macros/MacroFolder.h"
#include "profiles/ProfileMacro.h"

namespace tira::macros {

class MacroLibrary {
public:
    explicit MacroLibrary(std::filesystem::path folder = {}) : folder_(std::move(folder)) {}

    void setMacroFolder(std::filesystem::path folder) { folder_ = MacroFolder(std::move(folder)); }
    const std::filesystem::path& macroFolder() const { return folder_.path(); }

    const std::vector<std::unique_ptr<Macro>>& macros() const { return macros_; }
    Macro* currentMacro() const { return current_; }
    Macro* findMacro(std::int32_t id) const;

    // Makes the macro with the id current, creating it first (with that name and the
    // view it will be shown in) when the library has none.
    Macro& selectMacro(const std::u16string& name, std::int32_t id, MacroRect view = {});
    void deleteMacro(std::int32_t id);
    std::optional<profiles::ProfileMacro> copyMacroForProfile(std::int32_t id) const;
    // True when the current macro has events and none of its non-blank events is a release.
    bool isHoldMacro() const;

    // Adds what the folder holds (see MacroFolder::load); the current macro's events go first.
    MacroLoadReport loadMacroLibrary();
    io::FileResult saveMacroLibrary();

private:
    MacroFolder folder_;
    std::vector<std::unique_ptr<Macro>> macros_;
    Macro* current_ = nullptr;
};

} // namespace tira::macros
