// tiractl macro list | show
#include <nlohmann/json.hpp>

#include "cli/Commands.h"
#include "io/DataFolder.h"
#include "io/TextCodec.h"
#include "macros/MacroFiles.h"

namespace tira::cli {

namespace {

const char* const kMacroUsage = "usage: tiractl macro list [--json]\n"
                                "       tiractl macro show FILE [--json]\n"
                                "\n"
                                "  list   the macro library in the data folder's Macros folder\n"
                                "  show   one .macro file: its name, id and events\n";

nlohmann::json macroJson(const CMacro& macro) {
    nlohmann::json events = nlohmann::json::array();
    for (const CEventItem& e : macro.events) {
        events.push_back({{"type", e.type},
                          {"code", e.code},
                          {"up", e.up},
                          {"delay", e.delay},
                          {"text", Utf16ToUtf8(EventDisplayText(e.code, e.up))}});
    }
    return {{"id", macro.id}, {"name", Utf16ToUtf8(macro.name)}, {"events", std::move(events)}};
}

void printMacro(const CMacro& macro) {
    std::cout << macro.id << "  " << Printable(Utf16ToUtf8(macro.name)) << "  (" << macro.events.size() << " events)\n";
    for (const CEventItem& e : macro.events) {
        std::cout << "    " << Utf16ToUtf8(EventDelayText(e.delay)) << "  "
                  << Utf16ToUtf8(EventDisplayText(e.code, e.up)) << '\n';
    }
}

int list(const GlobalOptions& options) {
    const auto data = ResolveDataFolder(options);
    if (!data) return kExitFailed;
    CMacroLibrary library;
    library.setMacroFolder(MacroFolder(*data));
    const MacroLoadReport report = library.LoadMacroLibrary();
    for (const std::string& problem : report.problems) Fail(problem);
    if (options.json) {
        nlohmann::json macros = nlohmann::json::array();
        for (const auto& macro : library.macros()) macros.push_back(macroJson(*macro));
        std::cout << macros.dump(2) << '\n';
    } else {
        for (const auto& macro : library.macros()) printMacro(*macro);
        if (library.macros().empty()) std::cout << "no macros in " << Printable(MacroFolder(*data).string()) << '\n';
    }
    return report.problems.empty() ? kExitOk : kExitFailed;
}

int show(const std::string& file, const GlobalOptions& options) {
    std::string error;
    const auto bytes = ReadWholeFile(file, &error);
    if (!bytes) {
        Fail(error);
        return kExitFailed;
    }
    CMacro macro;
    if (!ParseMacro(*bytes, macro, &error)) {
        Fail(file + ": not a macro file: " + error);
        return kExitFailed;
    }
    if (options.json) {
        std::cout << macroJson(macro).dump(2) << '\n';
    } else {
        printMacro(macro);
    }
    return kExitOk;
}

} // namespace

int RunMacroCommand(Args& args, const GlobalOptions& options) {
    if (args.empty() || args.wantsHelp()) {
        std::cout << kMacroUsage;
        return args.empty() ? kExitUsage : kExitOk;
    }
    if (args[0] == "list" && args.size() == 1) return list(options);
    if (args[0] == "show" && args.size() == 2) return show(args[1], options);
    std::cerr << kMacroUsage;
    return kExitUsage;
}

} // namespace tira::cli
