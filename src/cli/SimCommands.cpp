// tiractl sim ...: drive the virtual mouse.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>

#include "cli/Commands.h"
#include "io/TextCodec.h"
#include "profiles/ProfileImage.h"
#include "session/DeviceSession.h"
#include "updater/FirmwarePackage.h"
#include "wire/TiraWire.h"

namespace tira::cli {

namespace {

// Printed to stdout on an explicit help request and to stderr when the words match no known form.
const char* const kSimUsage =
    "usage: tiractl sim press-profile N | unplug | plug | set-version X.YY | set-tag TAG | status [--json]\n"
    "       tiractl sim fault reply STATUS... | set-error N ERROR | get-error N ERROR | unplug N\n"
    "       tiractl sim fault bad-readback BLOCK [TIMES] | corrupt-write BLOCK [TIMES]\n"
    "       tiractl sim fault reenumerate MS|never [bootloader|normal] | clear\n"
    "\n"
    "  Drives the virtual mouse (--device sim[:STATE_FILE]): press its profile button\n"
    "  to make profile N (1-5) active, unplug it, plug it in, set its firmware version\n"
    "  or its controller tag (F103 or L100, which decides the bootloader's command\n"
    "  set), or show its state, the faults still to come and the settings of its five\n"
    "  stored profiles. Every process that uses the same state file sees the change at\n"
    "  once, as it would with a real mouse.\n"
    "\n"
    "  fault injects a fault into whatever talks to the mouse next, counting reports\n"
    "  from now on (N = 1 is the next one):\n"
    "    reply STATUS...      the next polls are answered with these statuses (busy:\n"
    "                         4 from the firmware, 3 from the bootloader)\n"
    "    set-error N ERROR    the N-th set report fails with Windows error ERROR\n"
    "    get-error N ERROR    the N-th get report fails so (ERROR: 5, 6, 21, 23, 29, 31,\n"
    "                         87, 1167, 1627; 21, 23, 29, 87 and 1627 are retried)\n"
    "    unplug N             the mouse is unplugged just before the N-th report\n"
    "    bad-readback BLOCK   the bootloader reads block BLOCK (20-139) back with a\n"
    "                         wrong sum, TIMES times (default 1)\n"
    "    corrupt-write BLOCK  the next write of block BLOCK stores a changed byte\n"
    "    reenumerate MS       after a restart the mouse comes back after MS ms, or never\n"
    "                         (into its bootloader, into its firmware, or both)\n"
    "    clear                every fault not used yet is dropped, restarts take the\n"
    "                         usual time again\n";

// Renders a decoded settings image rather than a Profile, so the keys differ from profileToJson.
// Lighting slots become [red, green, blue, effect] and each button carries its class, value and
// the macro events at the same index n. Only the first xySeparate entry is shown. The name goes
// from Windows-1252 through UTF-16 to UTF-8.
nlohmann::json decodedJson(const profiles::DecodedProfileImage& d) {
    nlohmann::json stages = nlohmann::json::array();
    for (const profiles::DpiStage& s : d.dpiStages) stages.push_back({s.x, s.y});
    nlohmann::json lighting = nlohmann::json::array();
    for (const profiles::ImageLightingSlot& slot : d.lighting)
        lighting.push_back({slot.red, slot.green, slot.blue, slot.effect});
    nlohmann::json buttons = nlohmann::json::array();
    for (std::size_t n = 0; n < d.buttons.size(); ++n) {
        const profiles::ImageButtonEntry& b = d.buttons[n];
        nlohmann::json events = nlohmann::json::array();
        for (const profiles::ImageMacroEvent& e : d.macros[n]) {
            events.push_back({{"type", e.type}, {"usage", e.usage}, {"up", e.up}, {"delay", e.delay}});
        }
        buttons.push_back({{"class", b.actionClass}, {"value", b.value}, {"macroEvents", std::move(events)}});
    }
    return {{"index", d.index},
            {"name", io::utf16ToUtf8(io::fromWindows1252(d.name))}, // the mouse holds Windows-1252
            {"enabled", d.enabled},
            {"pollingInterval", d.pollingInterval},
            {"lighting", std::move(lighting)},
            {"dpiStages", std::move(stages)},
            {"xySeparate", d.xySeparate[0]},
            {"liftOffDistance", d.liftOffDistance},
            {"angleSnap", d.angleSnap},
            {"definedMode", d.definedMode},
            {"definedModeValue", d.definedModeValue},
            {"buttons", std::move(buttons)}};
}

// Any mode other than Bootloader prints as "normal".
const char* modeText(sim::VirtualMode mode) { return mode == sim::VirtualMode::Bootloader ? "bootloader" : "normal"; }

// kNeverMs becomes JSON null, so scripts can tell "never" apart from a real delay.
nlohmann::json millisecondsJson(std::uint32_t ms) {
    return ms == sim::RestartTimes::kNeverMs ? nlohmann::json(nullptr) : nlohmann::json(ms);
}

// The same distinction for text output, e.g. 1500 gives "1500 ms".
std::string millisecondsText(std::uint32_t ms) {
    return ms == sim::RestartTimes::kNeverMs ? std::string("never") : std::to_string(ms) + " ms";
}

// All breaks out to "any", and so would any value outside the enum, because the return follows the
// switch.
const char* countedText(sim::FaultPlan::Counted counted) {
    switch (counted) {
    case sim::FaultPlan::Counted::Sets: return "set";
    case sim::FaultPlan::Counted::Gets: return "get";
    case sim::FaultPlan::Counted::All: break;
    }
    return "any";
}

// The faults still to come, one entry each.
nlohmann::json faultsJson(const sim::FaultPlan& faults) {
    // Entries come in a fixed order: queued reply statuses as a single entry, then report faults,
    // then bad read-backs, then corrupt writes. Error kinds are turned back into Windows numbers,
    // matching what `sim fault set-error` takes.
    nlohmann::json list = nlohmann::json::array();
    if (!faults.queuedStatuses().empty()) {
        list.push_back(
            {{"kind", "reply"},
             {"statuses", std::vector<int>(faults.queuedStatuses().begin(), faults.queuedStatuses().end())}});
    }
    for (const sim::FaultPlan::ReportFault& fault : faults.reportFaults()) {
        if (fault.unplug) {
            list.push_back({{"kind", "unplug"}, {"report", fault.remaining}});
        } else {
            // The kind becomes "set-error", "get-error" or "any-error"; faultText later splits it
            // at the first '-'.
            list.push_back({{"kind", std::string(countedText(fault.counted)) + "-error"},
                            {"report", fault.remaining},
                            {"error", platform::windowsErrorNumber(fault.error)}});
        }
    }
    for (const auto& [block, times] : faults.pendingWrongSums()) {
        list.push_back({{"kind", "bad-readback"}, {"block", block}, {"times", times}});
    }
    for (const auto& [block, times] : faults.pendingCorruptWrites()) {
        list.push_back({{"kind", "corrupt-write"}, {"block", block}, {"times", times}});
    }
    return list;
}

// Reads an entry built by faultsJson rather than the FaultPlan, so the text and --json outputs
// come from the same list. Any kind not matched earlier is taken to be an error entry.
std::string faultText(const nlohmann::json& fault) {
    const std::string kind = fault.at("kind");
    if (kind == "reply") {
        std::string text = "the next polls are answered";
        for (const auto& status : fault.at("statuses")) text += " " + std::to_string(status.get<int>());
        return text;
    }
    if (kind == "unplug") return "unplugged before report " + std::to_string(fault.at("report").get<int>());
    if (kind == "bad-readback" || kind == "corrupt-write") {
        return std::string(kind == "bad-readback" ? "a wrong read-back sum" : "a corrupted write") + " for block " +
               std::to_string(fault.at("block").get<int>()) + ", " + std::to_string(fault.at("times").get<int>()) +
               " time(s)";
    }
    // For example, "get-error" gives "get report 3 fails with error 5", and "any-error" gives
    // "report 3 fails with error 5".
    const std::string counted = kind.substr(0, kind.find('-'));
    return (counted == "any" ? std::string("report ") : counted + " report ") +
           std::to_string(fault.at("report").get<int>()) + " fails with error " +
           std::to_string(fault.at("error").get<int>());
}

// The full JSON is built even for text output, so the fault lines below reuse its "faults" list.
// The active profile is shown one-based, matching the numbering of press-profile.
int status(sim::VirtualTira& mouse, const GlobalOptions& options) {
    const sim::VirtualTiraState& state = mouse.state();
    nlohmann::json profiles = nlohmann::json::array();
    for (const profiles::ProfileImage& image : state.images)
        profiles.push_back(decodedJson(profiles::decodeProfileImage(image)));
    const sim::RestartTimes& restart = state.restartTimes;
    nlohmann::json status{{"plugged", state.plugged},
                          {"mode", modeText(state.mode)},
                          {"controllerTag", state.controllerTag},
                          {"activeProfile", state.activeProfile + 1},
                          {"firmwareVersion", wire::firmwareVersionText(state.firmwareVersion)},
                          {"firmwareIntact", state.firmwareIntact},
                          {"storedLiftOff", state.storedLiftOff},
                          {"faults", faultsJson(state.faults)},
                          {"restart",
                           {{"leaveMs", restart.leaveMs},
                            {"bootloaderArrivalMs", millisecondsJson(restart.bootloaderArrivalMs)},
                            {"normalArrivalMs", millisecondsJson(restart.normalArrivalMs)}}},
                          {"profiles", std::move(profiles)}};
    if (options.json) {
        std::cout << status.dump(2) << '\n';
        return kExitOk;
    }
    std::cout << "virtual TIRA, " << (state.plugged ? "plugged in" : "unplugged") << ", " << modeText(state.mode)
              << " mode" << (state.firmwareIntact ? "" : " (no intact firmware)") << ", controller "
              << printable(state.controllerTag) << '\n'
              << "active profile " << state.activeProfile + 1 << ", firmware "
              << wire::firmwareVersionText(state.firmwareVersion) << ", stored lift-off distance "
              << int{state.storedLiftOff} << '\n';
    // A default RestartTimes holds the usual delays; the restarts line is printed only when the
    // current times differ from them.
    const sim::RestartTimes usual;
    if (restart != usual) {
        std::cout << "restarts: back in the bootloader after " << millisecondsText(restart.bootloaderArrivalMs)
                  << ", in the firmware after " << millisecondsText(restart.normalArrivalMs) << '\n';
    }
    // Each fault line is built from the JSON entry for that fault.
    for (const nlohmann::json& fault : status.at("faults")) std::cout << "fault: " << faultText(fault) << '\n';
    for (std::size_t i = 0; i < state.images.size(); ++i) {
        const profiles::DecodedProfileImage d = profiles::decodeProfileImage(state.images[i]);
        // Reports per second are 1000 divided by the polling interval, so an interval of 4 gives
        // 250. The max with 1 keeps an interval of 0 from dividing by zero. Only the first
        // lighting slot's colour is shown.
        std::cout << "profile " << i + 1 << ": \"" << printable(io::utf16ToUtf8(io::fromWindows1252(d.name))) << "\" " << (d.enabled ? "enabled" : "disabled")
                  << ", " << 1000 / std::max<int>(1, d.pollingInterval) << " reports/s, steps";
        for (const profiles::DpiStage& s : d.dpiStages) std::cout << ' ' << s.x << 'x' << s.y;
        std::cout << ", lift-off " << int{d.liftOffDistance} << ", colour " << int{d.lighting[0].red} << ','
                  << int{d.lighting[0].green} << ',' << int{d.lighting[0].blue} << '\n';
    }
    return kExitOk;
}

// Example: "1.24" gives 1 * 100 + 24 = 124. 655.35 gives 65535, and 655.36 is refused by the
// 0xFFFF check.
std::optional<std::uint16_t> parseVersion(const std::string& text) {
    // X.YY: the version in hundredths, as the mouse reports it.
    const std::size_t dot = text.find('.');
    // Exactly two characters must follow the dot, so "1.5" and "1.240" are refused.
    if (dot == std::string::npos || text.size() - dot != 3) return std::nullopt;
    const auto whole = parseNumber(text.substr(0, dot), 0, 655);
    const auto hundredths = parseNumber(text.substr(dot + 1), 0, 99);
    if (!whole || !hundredths || *whole * 100 + *hundredths > 0xFFFF) return std::nullopt;
    return static_cast<std::uint16_t>(*whole * 100 + *hundredths);
}

// The Windows error numbers a HID call can fail with.
constexpr std::array<int, 9> kErrorNumbers{5, 6, 21, 23, 29, 31, 87, 1167, 1627};

// `sim fault ...`: the change to make, or nullopt after saying what is wrong.
std::optional<std::function<void(sim::VirtualTira&)>> parseFault(const Args& args) {
    // args still starts with "fault", so args[1] is the fault kind and count is the number of
    // words after "fault". For example, "fault unplug 3" gives count 2. A missing kind leaves
    // `what` empty, which matches no branch and prints usage.
    const std::string what = args.size() > 1 ? args[1] : "";
    const std::size_t count = args.size() - 1;
    // Report counts are one-based, from 1 to one million.
    auto report = [&](std::size_t at) { return parseNumber(args[at], 1, 1000000); };
    // Prints the message and yields the empty optional of the return type that every branch needs.
    auto wrong = [](const std::string& text) -> std::optional<std::function<void(sim::VirtualTira&)>> {
        fail(text);
        return std::nullopt;
    };
    // Every word after "reply" must be a status from 0 to 255; they are queued in the order given.
    if (what == "reply" && count >= 2) {
        std::vector<std::uint8_t> statuses;
        for (std::size_t i = 2; i < args.size(); ++i) {
            const auto status = parseNumber(args[i], 0, 255);
            if (!status) return wrong("a reply status is 0 to 255, not " + args[i]);
            statuses.push_back(static_cast<std::uint8_t>(*status));
        }
        // The statuses are captured by value because the change runs after parseFault has
        // returned.
        return [statuses](sim::VirtualTira& mouse) { mouse.faults().queueReplyStatuses(statuses); };
    }
    // The error number is parsed, then looked up in kErrorNumbers, then mapped to the HID error
    // kind that the fault plan stores. Both words are parsed before either is checked, so a bad
    // report count is reported first.
    if ((what == "set-error" || what == "get-error") && count == 3) {
        const auto nth = report(2);
        const auto number = parseNumber(args[3], 0, 100000);
        if (!nth) return wrong("a report count is 1 or more, not " + args[2]);
        if (!number || std::find(kErrorNumbers.begin(), kErrorNumbers.end(), *number) == kErrorNumbers.end()) {
            return wrong("an error number is one of 5, 6, 21, 23, 29, 31, 87, 1167, 1627, not " + args[3]);
        }
        const platform::HidErrorKind kind = platform::hidErrorKindFromWindows(static_cast<int>(*number));
        const bool set = what == "set-error";
        return [set, n = static_cast<int>(*nth), kind](sim::VirtualTira& mouse) {
            if (set) {
                mouse.faults().failSetFeature(n, kind);
            } else {
                mouse.faults().failGetFeature(n, kind);
            }
        };
    }
    if (what == "unplug" && count == 2) {
        const auto nth = report(2);
        if (!nth) return wrong("a report count is 1 or more, not " + args[2]);
        return [n = static_cast<int>(*nth)](sim::VirtualTira& mouse) { mouse.faults().unplugBeforeReport(n); };
    }
    // The block must lie in the kMaxBlocks numbers starting at kFirstBlockNumber. TIMES is read
    // only when present and defaults to 1 otherwise.
    if ((what == "bad-readback" || what == "corrupt-write") && (count == 2 || count == 3)) {
        const auto block =
            parseNumber(args[2], updater::kFirstBlockNumber, updater::kFirstBlockNumber + updater::kMaxBlocks - 1);
        const auto times = count == 3 ? parseNumber(args[3], 1, 1000) : std::optional<long>(1);
        if (!block) return wrong("a block number is 20 to 139, not " + args[2]);
        if (!times) return wrong("TIMES is 1 to 1000, not " + args[3]);
        const bool readBack = what == "bad-readback";
        return
            [readBack, b = static_cast<std::uint8_t>(*block), t = static_cast<int>(*times)](sim::VirtualTira& mouse) {
                if (readBack) {
                    mouse.faults().wrongReadBackSums(b, t);
                } else {
                    mouse.faults().corruptNextWrite(b, t);
                }
            };
    }
    if (what == "reenumerate" && (count == 2 || count == 3)) {
        // "never" maps to kNeverMs. Otherwise the delay runs up to a day, 24 * 3600 * 1000 =
        // 86400000 ms.
        const auto ms = args[2] == "never" ? std::optional<long>(sim::RestartTimes::kNeverMs)
                                           : parseNumber(args[2], 0, 24L * 3600 * 1000);
        const std::string into = count == 3 ? args[3] : "";
        if (!ms) return wrong("MS is a number of milliseconds or never, not " + args[2]);
        if (count == 3 && into != "bootloader" && into != "normal") {
            return wrong("reenumerate takes bootloader or normal, not " + into);
        }
        // With no mode word, `into` is empty and both arrival times are set. "normal" sets only
        // the firmware arrival, and "bootloader" sets only the bootloader arrival.
        return [into, value = static_cast<std::uint32_t>(*ms)](sim::VirtualTira& mouse) {
            if (into != "normal") mouse.restartTimes().bootloaderArrivalMs = value;
            if (into != "bootloader") mouse.restartTimes().normalArrivalMs = value;
        };
    }
    // Drops every pending fault and puts the restart delays back to the RestartTimes defaults.
    if (what == "clear" && count == 1) {
        return [](sim::VirtualTira& mouse) {
            mouse.faults().clear();
            mouse.restartTimes() = sim::RestartTimes{};
        };
    }
    // Reached when the kind is unknown or its word count does not fit; only the usage text is
    // printed.
    std::cerr << kSimUsage;
    return std::nullopt;
}

} // namespace

// Each argument is checked and the change is built as `action` before any session is opened, so a
// mistyped command leaves the mouse's state alone.
int runSimCommand(Args& args, const GlobalOptions& options) {
    if (args.empty() || args.wantsHelp()) {
        std::cout << kSimUsage;
        return args.empty() ? kExitUsage : kExitOk;
    }
    std::optional<std::filesystem::path> data;
    // A false return ends the command with kExitFailed before the subcommand is looked at.
    if (!optionalDataFolder(options, data)) return kExitFailed;
    const std::string sub = args[0];
    // What to do, checked before the mouse is touched.
    std::function<bool(sim::VirtualTira&)> action;
    if (sub == "press-profile" && args.size() == 2) {
        // Profiles are numbered from 1 on the command line and stored from 0, so "press-profile 3"
        // selects index 2.
        const auto number = parseNumber(args[1], 1, static_cast<long>(profiles::kProfileCount));
        if (!number) {
            fail("a profile number is 1 to 5, not " + args[1]);
            return kExitUsage;
        }
        action = [index = static_cast<std::uint8_t>(*number - 1)](sim::VirtualTira& mouse) {
            return mouse.selectProfileOnMouse(index);
        };
    } else if (sub == "unplug" && args.size() == 1) {
        action = [](sim::VirtualTira& mouse) { return mouse.unplug(); };
    } else if (sub == "plug" && args.size() == 1) {
        action = [](sim::VirtualTira& mouse) { return mouse.plug(); };
    } else if (sub == "set-version" && args.size() == 2) {
        const auto version = parseVersion(args[1]);
        if (!version) {
            fail("a firmware version looks like 1.24, not " + args[1]);
            return kExitUsage;
        }
        action = [value = *version](sim::VirtualTira& mouse) { return mouse.setFirmwareVersion(value); };
    } else if (sub == "set-tag" && args.size() == 2) {
        // Only the length is checked here: 1 to 4 characters.
        if (args[1].empty() || args[1].size() > 4) {
            fail("a controller tag has one to four characters, not \"" + args[1] + "\"");
            return kExitUsage;
        }
        action = [tag = args[1]](sim::VirtualTira& mouse) { return mouse.setControllerTag(tag); };
    } else if (sub == "fault") {
        const auto change = parseFault(args);
        if (!change) return kExitUsage;
        // Fault and restart-time edits go through mouse.change. As with the other actions, its
        // bool result decides between success and the shared-state error below.
        action = [change = *change](sim::VirtualTira& mouse) { return mouse.change([&] { change(mouse); }); };
    } else if (sub != "status" || args.size() != 1) {
        std::cerr << kSimUsage;
        return kExitUsage;
    }

    // A copy, so the device default chosen here stays local. The status output still reads the
    // caller's options, for --json.
    GlobalOptions simOptions = options;
    // $TIRA_DEVICE names the mouse as --device does (sim:FILE drives that file's mouse);
    // auto means the virtual mouse here.
    if (simOptions.device.empty()) {
        const char* fromEnvironment = std::getenv(session::kDeviceEnvironment);
        if (fromEnvironment != nullptr) simOptions.device = fromEnvironment;
    }
    // An empty or "auto" device becomes "sim". Any other name is passed through and refused below
    // if it is not a virtual mouse.
    if (simOptions.device.empty() || simOptions.device == "auto") simOptions.device = "sim";
    int openStatus = kExitFailed;
    // On failure, openSession leaves the exit code in openStatus, which is returned unchanged.
    auto session = openSession(simOptions, data, openStatus, VirtualNotice::Quiet);
    if (!session) return openStatus;
    sim::VirtualTira* mouse = session->virtualMouse();
    // A session on a real device has no virtual mouse and is refused with kExitUsage.
    if (mouse == nullptr) {
        fail("sim commands drive the virtual mouse; --device must be sim[:STATE_FILE]");
        return kExitUsage;
    }
    // A status command has no action; it only reads the state.
    if (!action) return status(*mouse, options);
    // The change is in the state file before the command says it is done.
    if (!action(*mouse)) {
        fail(mouse->sharedStateError());
        return kExitFailed;
    }
    return kExitOk;
}

} // namespace tira::cli
