// tiractl app list | add | remove | watch
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>

#include "cli/Commands.h"
#include "focus/AppIdentity.h"
#include "focus/RulesFile.h"
#include "io/DataFolder.h"

#ifdef TIRA_HAVE_FOCUS_WATCH
#include <poll.h>

#include "platform/focus/FocusSources.h"
#endif

namespace tira::cli {

namespace {

const char* const kAppUsage = "usage: tiractl app list [--json]\n"
                              "       tiractl app add APP PROFILE\n"
                              "       tiractl app remove APP\n"
                              "       tiractl app watch [--json]\n"
                              "\n"
                              "  list    the applications that switch the mouse to a profile while they are in front\n"
                              "  add     APP switches the mouse to PROFILE (1 to 5) while it is in front; an\n"
                              "          application has one profile, so one that had another moves\n"
                              "  remove  APP no longer switches the mouse\n"
                              "  watch   prints each application that comes to the front with its id, the APP a\n"
                              "          rule takes, until interrupted (an X11 desktop, or a Wayland one that lists\n"
                              "          its windows to programs, such as Sway)\n"
                              "\n"
                              "APP is a desktop id (firefox-esr.desktop) or a window class or instance\n"
                              "(steam_app_570, game.exe; any case). The rules are in the data folder's\n"
                              "ApplicationRules.txt, which the configuration program reads too.\n";

// Parses an APP operand. On failure it prints the parser's reason and returns nullopt, which add
// and remove turn into status 2.
std::optional<focus::AppKey> appKey(const std::string& text) {
    std::string why;
    auto key = focus::AppKey::parse(text, &why);
    if (!key) fail("not an application id: " + printable(text) + " (" + why + ")");
    return key;
}

// Scans the application folders again on every call. list and watch use the result to show display
// names beside ids.
focus::DesktopCatalog installedApplications() {
    return focus::DesktopCatalog::scan(focus::DesktopCatalog::applicationFolders());
}

// With --json it prints only an array of profile, app and display name, without the following-off
// note. Otherwise it prints that note when following is off, a line naming the file when there are
// no rules, and one line per rule. A rules file that fails to load gives status 1.
int list(const GlobalOptions& options) {
    const auto data = resolveDataFolder(options);
    if (!data) return kExitFailed;
    focus::RulesStore store(io::appRulesPath(*data));
    if (const focus::RulesLoadResult loaded = store.load(); !loaded) {
        fail(loaded.message);
        return kExitFailed;
    }
    const focus::DesktopCatalog catalog = installedApplications();
    if (options.json) {
        nlohmann::json rules = nlohmann::json::array();
        for (const focus::AppRule& rule : store.rules().rules()) {
            rules.push_back(
                {{"profile", rule.profile}, {"app", rule.app.text()}, {"name", catalog.displayName(rule.app)}});
        }
        std::cout << rules.dump(2) << '\n';
        return kExitOk;
    }
    if (!store.rules().following()) {
        std::cout << "following the application in front is off (TIRA's tray menu: Follow applications)\n";
    }
    if (store.rules().empty())
        std::cout << "no application has a profile (" << printable(store.file().string()) << ")\n";
    for (const focus::AppRule& rule : store.rules().rules()) {
        std::cout << rule.profile << "  " << printable(rule.app.text());
        // The display name is shown only when it differs from the id, e.g. "3  steam_app_570"
        // alone when the catalog knows no other name.
        if (const std::string name = catalog.displayName(rule.app); name != rule.app.text()) {
            std::cout << "  (" << printable(name) << ")";
        }
        std::cout << '\n';
    }
    return kExitOk;
}

// Applies `change` to the rules file; nothing is written when it cannot be read.
int changeRules(const GlobalOptions& options, const std::function<void(focus::AppRules&)>& change) {
    const auto data = resolveDataFolder(options);
    if (!data) return kExitFailed;
    focus::RulesStore store(io::appRulesPath(*data));
    // With WhenRefused::Stop a file that cannot be read is reported with its message and status 1.
    // What the change itself decided is left to the caller's lambda to capture.
    if (const auto updated = store.update(change, focus::RulesStore::WhenRefused::Stop); !updated) {
        fail(updated.message);
        return kExitFailed;
    }
    return kExitOk;
}

// Both operands are parsed before the file is touched, so either being wrong gives status 2 with
// nothing read. The assignment is captured out of the lambda because the update can succeed while
// assign refuses; that refusal gives status 1 with the assignment's message.
int add(const std::string& appText, const std::string& profileText, const GlobalOptions& options) {
    const auto app = appKey(appText);
    const auto profile = profileNumber(profileText);
    if (!app || !profile) return kExitUsage;
    focus::Assignment assignment;
    const int status = changeRules(
        options, [&](focus::AppRules& rules) { assignment = rules.assign(*app, static_cast<int>(*profile)); });
    if (status != kExitOk) return status;
    if (!assignment) {
        fail(assignment.message + "; nothing was changed");
        return kExitFailed;
    }
    std::cout << printable(assignment.message) << '\n';
    return kExitOk;
}

int remove(const std::string& appText, const GlobalOptions& options) {
    const auto app = appKey(appText);
    if (!app) return kExitUsage;
    bool removed = false;
    // remove reports whether APP had a rule. An APP with none gives status 1 rather than success.
    const int status = changeRules(options, [&](focus::AppRules& rules) { removed = rules.remove(*app); });
    if (status != kExitOk) return status;
    if (!removed) {
        fail(app->text() + " has no profile; nothing was changed");
        return kExitFailed;
    }
    std::cout << printable(app->text()) << " no longer switches the mouse\n";
    return kExitOk;
}

#ifdef TIRA_HAVE_FOCUS_WATCH
// One line for a change of the window in front: the id a rule takes first, then what
// else names the application, and the rule that holds for it.
void printFocus(const platform::FocusedWindow& window, const focus::DesktopCatalog& catalog,
                const focus::AppRules* rules, bool json) {
    // identify joins what the window reports with the installed catalog, and id is the key a rule
    // would take. rules is null when the rules file was not loaded, so no profile is shown then.
    const focus::AppIdentity app = focus::identify(window, catalog);
    const std::optional<focus::AppKey> id = app.id();
    const focus::AppRule* rule = rules != nullptr ? rules->ruleFor(app) : nullptr;
    // JSON lines are printed for every change, including when no window is in front, with an empty
    // id when none is named. std::endl flushes, so a reader at the other end of a pipe sees each
    // line at once.
    if (json) {
        nlohmann::json line = {{"window", window.window},    {"id", id ? id->text() : ""},
                               {"desktopId", app.desktopId}, {"steamApp", app.steamApp},
                               {"class", app.windowClass},   {"instance", app.instance},
                               {"program", app.executable},  {"pid", app.pid}};
        if (rule != nullptr) line["profile"] = rule->profile;
        std::cout << line.dump() << std::endl;
        return;
    }
    if (window.none()) {
        std::cout << "(no window in front)" << std::endl;
        return;
    }
    std::string text = id ? id->text() : "(a window that names no application)";
    std::vector<std::string> parts;
    if (!app.desktopId.empty()) parts.push_back(catalog.displayName(*id));
    if (!app.windowClass.empty()) parts.push_back("class " + app.windowClass);
    if (!app.instance.empty()) parts.push_back("instance " + app.instance);
    if (!app.executable.empty()) parts.push_back("program " + app.executable);
    if (app.pid != 0) parts.push_back("pid " + std::to_string(app.pid));
    // The first part follows two spaces and the rest follow commas, e.g. "ID  Name, class C,
    // program P, pid 42  -> profile 3 (APP)".
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i == 0 ? "  " : ", ") + parts[i];
    if (rule != nullptr) text += "  -> profile " + std::to_string(rule->profile) + " (" + rule->app.text() + ")";
    std::cout << printable(text) << std::endl;
}
#endif

int watch(const GlobalOptions& options) {
#ifdef TIRA_HAVE_FOCUS_WATCH
    std::string error;
    // The source is chosen from the environment's desktop. When none opens, error says why and
    // status is 1.
    std::unique_ptr<platform::FocusSource> source =
        platform::openFocusSource(platform::focusDesktopFromEnvironment(), error);
    if (!source) {
        fail("cannot watch the window in front: " + error);
        return kExitFailed;
    }
    // The rules only add which profile an application gets; without them it still watches.
    std::optional<focus::RulesStore> store;
    std::optional<std::filesystem::path> data;
    // A data folder that cannot be resolved, or none at all, leaves store empty, and watching goes
    // on without profiles. A rules file that fails to load is reported and dropped in the same
    // way.
    if (optionalDataFolder(options, data) && data) {
        store.emplace(io::appRulesPath(*data));
        if (const focus::RulesLoadResult loaded = store->load(); !loaded) {
            fail(loaded.message + "; the rules are not shown");
            store.reset();
        }
    }
    const focus::DesktopCatalog catalog = installedApplications();
    source->setListener([&](const platform::FocusedWindow& window) {
        printFocus(window, catalog, store ? &store->rules() : nullptr, options.json);
    });
    // Events already queued are handled once before the first wait, so they are printed without
    // waiting for new activity.
    source->processPending();
    while (source->failure().empty()) {
        pollfd ready{source->descriptor(), POLLIN, 0};
        // poll waits with no timeout, and EINTR only repeats the loop. The loop ends when the
        // source records a failure, when poll fails for another reason or when standard output
        // goes bad.
        if (poll(&ready, 1, -1) < 0 && errno != EINTR) {
            fail(std::string("waiting for the desktop: ") + std::strerror(errno));
            return kExitFailed;
        }
        source->processPending();
        if (!std::cout) return kExitFailed; // the reader went away
    }
    fail(std::string(source->name()) + ": " + source->failure());
    return kExitFailed;
#else
    (void)options;
    fail("this build watches no desktop");
    return kExitFailed;
#endif
}

} // namespace

// Dispatches on the first word with an exact word count. No words prints usage with status 2, and
// --help anywhere prints it with 0. Any other shape, such as "add APP" without PROFILE, prints
// usage to standard error with status 2.
int runAppCommand(Args& args, const GlobalOptions& options) {
    if (args.empty() || args.wantsHelp()) {
        std::cout << kAppUsage;
        return args.empty() ? kExitUsage : kExitOk;
    }
    if (args[0] == "list" && args.size() == 1) return list(options);
    if (args[0] == "add" && args.size() == 3) return add(args[1], args[2], options);
    if (args[0] == "remove" && args.size() == 2) return remove(args[1], options);
    if (args[0] == "watch" && args.size() == 1) return watch(options);
    std::cerr << kAppUsage;
    return kExitUsage;
}

} // namespace tira::cli
