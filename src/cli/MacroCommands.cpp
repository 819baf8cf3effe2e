// tiractl macro list | show | import | export
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "cli/Commands.h"
#include "cli/ProfileJson.h"
#include "io/DataFolder.h"
#include "io/TextCodec.h"
#include "layout/WindowLayouts.h"
#include "macros/MacroEventText.h"
#include "macros/MacroFiles.h"
#include "macros/MacroLibrary.h"

namespace tira::cli {

namespace {

const char* const kMacroUsage = "usage: tiractl macro list [--json]\n"
                                "       tiractl macro show FILE [--json]\n"
                                "       tiractl macro import FILE.json\n"
                                "       tiractl macro export NAME\n"
                                "\n"
                                "  list    the macro library in the data folder's Macros folder\n"
                                "  show    one .macro file: its name, id and events\n"
                                "  import  adds a macro written as `macro show --json` prints it to the library\n"
                                "  export  prints the library's macro of that name as JSON, for import elsewhere\n";

// More than any recording needs; keeps a mistaken file from filling the library.
constexpr std::size_t kMaxImportedEvents = 65535;

// Builds the JSON that `show --json`, `list --json` and `export` print and that import reads back.
// Each event also carries a display text made from its code and up flag.
nlohmann::json macroJson(const macros::Macro& macro) {
    nlohmann::json events = nlohmann::json::array();
    for (const macros::EventItem& e : macro.events()) {
        events.push_back({{"type", e.type},
                          {"code", e.code},
                          {"up", e.up},
                          {"delay", e.delay},
                          {"text", io::utf16ToUtf8(macros::eventDisplayText(e.code, e.up))}});
    }
    return {{"id", macro.id}, {"name", io::utf16ToUtf8(macro.name)}, {"events", std::move(events)}};
}

// A header line with id, name and event count, then one indented line per event with its delay
// text and display text.
void printMacro(const macros::Macro& macro) {
    std::cout << macro.id << "  " << printable(io::utf16ToUtf8(macro.name)) << "  (" << macro.events().size()
              << " events)\n";
    for (const macros::EventItem& e : macro.events()) {
        std::cout << "    " << io::utf16ToUtf8(macros::eventDelayText(e.delay)) << "  "
                  << io::utf16ToUtf8(macros::eventDisplayText(e.code, e.up)) << '\n';
    }
}

// Every load problem of the library is reported, but the macros that did load are still listed.
// Any problem makes the exit status kExitFailed.
int list(const GlobalOptions& options) {
    const auto data = resolveDataFolder(options);
    if (!data) return kExitFailed;
    macros::MacroLibrary library;
    library.setMacroFolder(io::macroFolder(*data));
    const macros::MacroLoadReport report = library.loadMacroLibrary();
    for (const std::string& problem : report.problems) fail(problem);
    if (options.json) {
        nlohmann::json macros = nlohmann::json::array();
        for (const auto& macro : library.macros()) macros.push_back(macroJson(*macro));
        std::cout << macros.dump(2) << '\n';
    } else {
        for (const auto& macro : library.macros()) printMacro(*macro);
        if (library.macros().empty())
            std::cout << "no macros in " << printable(io::pathToUtf8(io::macroFolder(*data))) << '\n';
    }
    return report.problems.empty() ? kExitOk : kExitFailed;
}

// Reads one .macro file directly, so no data folder or library is involved.
int show(const std::string& file, const GlobalOptions& options) {
    std::string error;
    const auto bytes = io::readWholeFile(io::pathFromUtf8(file), &error);
    if (!bytes) {
        fail(error);
        return kExitFailed;
    }
    macros::Macro macro;
    if (!macros::parseMacro(*bytes, macro, &error)) {
        fail(file + ": not a macro file: " + error);
        return kExitFailed;
    }
    if (options.json) {
        std::cout << macroJson(macro).dump(2) << '\n';
    } else {
        printMacro(macro);
    }
    return kExitOk;
}

// The rules a macro event keeps that the JSON types alone do not say; an empty string
// when the event keeps them.
std::string eventFault(const profiles::MacroEvent& e, const std::string& field) {
    // refuse names the offending field. For example, field "events[3]" with key ".code" becomes:
    // field "events[3].code": followed by the reason.
    auto refuse = [&](const char* key, const std::string& why) { return "field \"" + field + key + "\": " + why; };
    switch (e.type) {
    case profiles::EVENT_KEY:
        // Key events take a virtual-key code between 1 and 254 inclusive.
        if (e.code < 1 || e.code > 254) return refuse(".code", "a key's code is a virtual-key code, 1 to 254");
        break;
    case profiles::EVENT_MOUSE_BUTTON:
        if (e.code != 1 && e.code != 2 && e.code != 4 && e.code != 166 && e.code != 167) {
            return refuse(".code", "a mouse button is 1, 2, 4, 166 or 167");
        }
        break;
    case profiles::EVENT_WHEEL:
        if (e.code != profiles::kWheelUpCode && e.code != profiles::kWheelDownCode)
            return refuse(".code", "the wheel is 151 (up) or 152 (down)");
        // A wheel event must have up equal to 0.
        if (e.up != 0) return refuse(".up", "a wheel event has 0");
        break;
    default: return refuse(".type", std::to_string(e.type) + " is not 1 (key), 16 (mouse button) or 17 (wheel)");
    }
    // The delay must lie between 0 and kMaxMacroDelay inclusive, whatever the event type.
    if (e.delay < 0 || e.delay > macros::kMaxMacroDelay) {
        return refuse(".delay", "0 to " + std::to_string(macros::kMaxMacroDelay) + " ms, the most the mouse can hold");
    }
    return {};
}

// The library of the data folder, loaded whole; nullopt (after saying why) when a file
// of it cannot be read, since saving would then drop what could not be read.
bool loadWholeLibrary(const std::filesystem::path& data, macros::MacroLibrary& library) {
    library.setMacroFolder(io::macroFolder(data));
    const macros::MacroLoadReport report = library.loadMacroLibrary();
    for (const std::string& problem : report.problems) fail(problem);
    return report.problems.empty();
}

// Everything in the file is checked before the data folder is touched. Faults in the file's
// content return kExitRefused, while read, library and save failures return kExitFailed. The macro
// gets the file's id when it is free, and the library is saved only after all checks pass.
int importMacro(const std::string& file, const GlobalOptions& options) {
    std::string error;
    const auto text = io::readWholeFile(io::pathFromUtf8(file), &error);
    if (!text) {
        fail("cannot read " + error);
        return kExitFailed;
    }
    // Parsed with no callback and exceptions off, so malformed text yields a discarded value
    // instead of throwing.
    const nlohmann::json json = nlohmann::json::parse(text->begin(), text->end(), nullptr, false);
    if (json.is_discarded()) {
        fail(file + ": not valid JSON");
        return kExitRefused;
    }
    const std::optional<profiles::ProfileMacro> macro = macroFromJson(json, error);
    if (!macro) {
        fail(file + ": " + error);
        return kExitRefused;
    }
    // Both a "name" key and a non-empty name are required.
    if (!json.contains("name") || macro->name.empty()) {
        fail(file + ": field \"name\": a macro needs a name");
        return kExitRefused;
    }
    if (macro->events.size() > kMaxImportedEvents) {
        fail(file + ": field \"events\": more than " + std::to_string(kMaxImportedEvents) + " events");
        return kExitRefused;
    }
    // The first event that breaks a rule stops the import, and its index is named in the message.
    for (std::size_t i = 0; i < macro->events.size(); ++i) {
        if (std::string fault = eventFault(macro->events[i], "events[" + std::to_string(i) + "]"); !fault.empty()) {
            fail(file + ": " + fault);
            return kExitRefused;
        }
    }

    const auto data = resolveDataFolder(options);
    if (!data) return kExitFailed;
    macros::MacroLibrary library;
    // An incomplete library is never saved, since saving it would drop the files that did not
    // load.
    if (!loadWholeLibrary(*data, library)) {
        fail("macro not imported: the library holds files that cannot be read; nothing was changed");
        return kExitFailed;
    }
    const std::string name = io::utf16ToUtf8(macro->name);
    // Names are compared exactly as UTF-16 strings, so a duplicate name is refused rather than
    // overwritten.
    for (const auto& present : library.macros()) {
        if (present->name == macro->name) {
            fail(file + ": field \"name\": the library already has a macro named " + printable(name));
            return kExitRefused;
        }
    }
    // Ids are the library's own: the file's is kept when it is free, else the next one.
    std::int32_t id = macro->id;
    // The replacement id is the larger of kFirstMacroId and the highest present id + 1. With ids
    // 100, 101 and 105 present it would be 106, if kFirstMacroId is not larger. Ids at the int32
    // maximum are skipped so +1 cannot overflow. With INT32_MAX-1 and INT32_MAX present, the
    // result INT32_MAX is taken and the import fails.
    if (id < macros::kFirstMacroId || library.findMacro(id) != nullptr) {
        id = macros::kFirstMacroId;
        for (const auto& present : library.macros()) {
            if (present->id < std::numeric_limits<std::int32_t>::max()) id = std::max(id, present->id + 1);
        }
        if (library.findMacro(id) != nullptr) {
            fail("macro not imported: the library has no free id left");
            return kExitFailed;
        }
    }
    // Shown in the macro page's event list, whose width its rows take.
    macros::Macro* added =
        &library.selectMacro(macro->name, id, {0, 0, layout::kEventListView.width, layout::kEventListView.height});
    // The events are appended in the file's order to the macro that selectMacro returns.
    for (const profiles::MacroEvent& e : macro->events)
        added->addEvent(e.type, e.code, e.up, e.delay, macros::kInsertAppend);
    // The library is written to disk only here. If saving fails, the message says the macro was
    // not imported.
    if (const io::FileResult saved = library.saveMacroLibrary(); !saved) {
        fail("macro not imported: " + saved.message);
        return kExitFailed;
    }
    if (options.json) {
        std::cout << macroJson(*added).dump(2) << '\n';
    } else {
        std::cout << "imported " << printable(io::utf16ToUtf8(added->name)) << " as macro " << added->id << " ("
                  << added->events().size() << " events)\n";
    }
    return kExitOk;
}

// Prints the first library macro whose name matches exactly. A library that only partly loaded
// still exports, but the exit status is then kExitFailed.
int exportMacro(const std::string& name, const GlobalOptions& options) {
    const auto data = resolveDataFolder(options);
    if (!data) return kExitFailed;
    macros::MacroLibrary library;
    // A macro that loaded is exported even when another file of the library did not.
    const bool whole = loadWholeLibrary(*data, library);
    const std::u16string wanted = io::utf8ToUtf16(name);
    for (const auto& macro : library.macros()) {
        if (macro->name == wanted) {
            std::cout << macroJson(*macro).dump(2) << '\n';
            return whole ? kExitOk : kExitFailed;
        }
    }
    fail("no macro named " + printable(name) + " in " + printable(io::pathToUtf8(io::macroFolder(*data))));
    return kExitFailed;
}

} // namespace

// Each subcommand needs exactly its own number of words; anything else prints the usage on
// standard error with a usage status.
int runMacroCommand(Args& args, const GlobalOptions& options) {
    if (args.empty() || args.wantsHelp()) {
        std::cout << kMacroUsage;
        return args.empty() ? kExitUsage : kExitOk;
    }
    if (args[0] == "list" && args.size() == 1) return list(options);
    if (args[0] == "show" && args.size() == 2) return show(args[1], options);
    if (args[0] == "import" && args.size() == 2) return importMacro(args[1], options);
    if (args[0] == "export" && args.size() == 2) return exportMacro(args[1], options);
    std::cerr << kMacroUsage;
    return kExitUsage;
}

} // namespace tira::cli
