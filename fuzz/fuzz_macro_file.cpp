// The macro file parser on arbitrary bytes: it must never read past the data, a
// rejected file must leave the macro as it was, and what it accepts must write
// back to a file that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "macros/MacroFiles.h"

namespace {

// Events and rows alike.
bool sameEvents(const tira::CMacro& a, const tira::CMacro& b) {
    if (a.events() != b.events()) return false;
    for (std::size_t i = 0; i < a.events().size(); ++i) {
        if (!(a.rowAt(i) == b.rowAt(i))) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tira::CMacro macro(nullptr, {1, 2, 3, 4}, 99, u"before");
    macro.AddEvent(tira::EVENT_KEY, 0x41, 0, 7, tira::kInsertAppend);
    const tira::CMacro before = macro;
    std::string error;
    if (!tira::ParseMacro({data, size}, macro, &error)) {
        if (error.empty()) std::abort();
        if (macro.name != before.name || macro.id != before.id || !(macro.view == before.view) ||
            !sameEvents(macro, before)) {
            std::abort(); // a partial load
        }
        return 0;
    }
    const tira::DataStream again = tira::SerializeMacro(macro);
    tira::CMacro reread;
    if (!tira::ParseMacro(again.bytes(), reread) || reread.name != macro.name || reread.id != macro.id ||
        !(reread.view == macro.view) || !sameEvents(reread, macro) ||
        tira::SerializeMacro(reread).bytes() != again.bytes()) {
        std::abort(); // a loaded macro saved unchanged is the same bytes
    }
    // Editing a loaded macro must stay within its events whatever its stored rows and view.
    macro.ScrollToRow(static_cast<int>(size) - 3);
    macro.SelectPreviousEvent();
    macro.DeleteSelectedEvent();
    macro.AddEvent(tira::EVENT_KEY, 0x42, 1, 0, tira::kInsertAfterSelected);
    return 0;
}
