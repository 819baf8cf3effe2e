// What following the application in front reads from outside, on arbitrary bytes: the
// rules file, a desktop entry, a window's text. A rules file that is taken writes back
// as the same rules; every text that comes out is clean and bounded.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "focus/DesktopEntry.h"
#include "focus/ForeignText.h"
#include "focus/RulesFile.h"

namespace {

void mustBeClean(const std::string& text) {
    if (!tira::focus::isCleanText(text) || text.size() > tira::focus::kMaxAppKeyBytes) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tira::focus::AppRules rules;
    if (tira::focus::parseRules(bytes, rules)) {
        tira::focus::AppRules again;
        if (!tira::focus::parseRules(tira::focus::formatRules(rules), again) || !(again == rules)) std::abort();
        for (const tira::focus::AppRule& rule : rules.rules()) {
            mustBeClean(rule.app.text());
            if (!tira::focus::AppRules::isProfile(rule.profile)) std::abort();
        }
    } else if (!rules.empty()) {
        std::abort(); // a refused file leaves the rules as they were
    }
    if (const auto entry = tira::focus::parseDesktopEntry(bytes, "fuzzed.desktop")) {
        mustBeClean(entry->name);
        mustBeClean(entry->icon);
        mustBeClean(entry->startupWmClass);
        if (entry->name.empty()) std::abort();
    }
    mustBeClean(tira::focus::cleanForeignText(bytes, tira::focus::kMaxAppKeyBytes));
    return 0;
}
