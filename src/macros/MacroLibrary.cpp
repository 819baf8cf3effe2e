/*
 * Keeps the owned macros in a vector that is searched linearly by id, plus a raw pointer to the
 * current one. Selecting a missing id creates that macro. Deleting clears the pointer when its
 * macro goes. Loading and saving hand the vector to the folder.
 */
#include "macros/MacroLibrary.h"

#include <algorithm>

namespace tira::macros {

// If ids repeat, the earliest macro in the vector wins; a miss returns null.
Macro* MacroLibrary::findMacro(std::int32_t id) const {
    for (const auto& macro : macros_) {
        if (macro->id == id) return macro.get();
    }
    return nullptr;
}

Macro& MacroLibrary::selectMacro(const std::u16string& name, std::int32_t id, MacroRect view) {
    Macro* macro = findMacro(id);
    if (macro == nullptr) {
        // The new macro goes at the end. Its address stays valid after later push_backs because
        // the vector moves only the unique_ptrs.
        macros_.push_back(std::make_unique<Macro>(view, id, name));
        macro = macros_.back().get();
    }
    current_ = macro;
    return *macro;
}

void MacroLibrary::deleteMacro(std::int32_t id) {
    std::erase_if(macros_, [&](const std::unique_ptr<Macro>& macro) {
        if (macro->id != id) return false;
        // erase_if destroys the macro, so current_ is cleared first to keep it from dangling;
        // every macro with the id is removed.
        if (macro.get() == current_) current_ = nullptr;
        return true;
    });
}

std::optional<profiles::ProfileMacro> MacroLibrary::copyMacroForProfile(std::int32_t id) const {
    const Macro* macro = findMacro(id);
    if (macro == nullptr) return std::nullopt;
    profiles::ProfileMacro copy(macro->name, macro->id);
    for (const EventItem& event : macro->events()) {
        copy.appendEvent(profiles::MacroEvent{event.type, event.code, event.up, event.delay});
    }
    return copy;
}

bool MacroLibrary::isHoldMacro() const {
    if (current_ == nullptr || current_->events().empty()) return false;
    // A blank event (all values zero) has up flag 0, so it never counts as a release.
    const std::vector<EventItem>& events = current_->events();
    return std::none_of(events.begin(), events.end(), [](const EventItem& event) { return event.up == 1; });
}

MacroLoadReport MacroLibrary::loadMacroLibrary() {
    // The current macro stays in the list and stays current; only its events are emptied.
    if (current_ != nullptr) current_->clearEvents();
    return folder_.load(macros_);
}

io::FileResult MacroLibrary::saveMacroLibrary() { return folder_.save(macros_); }

} // namespace tira::macros
