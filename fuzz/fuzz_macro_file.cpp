// The macro file parser on arbitrary bytes: it must never read past the data, a
// rejected file must leave the macro as it was, and what it accepts must write
// back to a file that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "macros/MacroFiles.h"
#include "profiles/ProfileMacro.h"

namespace {

// Events and rows alike.
bool sameEvents(const tira::macros::Macro& a, const tira::macros::Macro& b) {
    if (a.events() != b.events()) return false;
    for (std::size_t i = 0; i < a.events().size(); ++i) {
        if (!(a.rowAt(i) == b.rowAt(i))) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tira::macros::Macro macro({1, 2, 3, 4}, 99, u"before");
    macro.addEvent(tira::profiles::EVENT_KEY, 0x41, 0, 7, tira::macros::kInsertAppend);
    const tira::macros::Macro before = macro;
    std::string error;
    if (!tira::macros::parseMacro({data, size}, macro, &error)) {
        if (error.empty()) std::abort();
        if (macro.name != before.name || macro.id != before.id || !(macro.view() == before.view()) ||
            !sameEvents(macro, before)) {
            std::abort(); // a partial load
        }
        return 0;
    }
    const tira::io::DataStream again = tira::macros::serializeMacro(macro);
    tira::macros::Macro reread;
    if (!tira::macros::parseMacro(again.bytes(), reread) || reread.name != macro.name || reread.id != macro.id ||
        !(reread.view() == macro.view()) || !sameEvents(reread, macro) ||
        tira::macros::serializeMacro(reread).bytes() != again.bytes()) {
        std::abort(); // a loaded macro saved unchanged is the same bytes
    }
    // Every delay held is one the mouse can carry.
    for (const tira::macros::EventItem& event : macro.events()) {
        if (event.delay < 0 || event.delay > tira::macros::kMaxMacroDelay) std::abort();
    }
    // Editing a loaded macro must stay within its events whatever its stored rows and view.
    macro.scrollToRow(static_cast<int>(size) - 3);
    macro.selectPreviousEvent();
    macro.deleteSelectedEvent();
    macro.addEvent(tira::profiles::EVENT_KEY, 0x42, 1, 0, tira::macros::kInsertAfterSelected);
    return 0;
}
