// tiractl devices | apply | activate | active | version | lod | surface
#include <cstdio>
#include <nlohmann/json.hpp>

#include "cli/Commands.h"
#include "device/Apply.h"
#include "device/DeviceCommands.h"
#include "profiles/ProfileSet.h"

namespace tira::cli {

namespace {

const char* const kMouseUsage = "usage: tiractl devices [--json]\n"
                                "       tiractl apply [--current N]\n"
                                "       tiractl activate N\n"
                                "       tiractl active [--json]\n"
                                "       tiractl version [--json]\n"
                                "       tiractl lod test|save VALUE\n"
                                "       tiractl surface [--json]\n"
                                "\n"
                                "  devices   the TIRA interfaces present: mode, path, usage page and usage\n"
                                "  apply     write the five profiles of the data folder into the mouse and make\n"
                                "            profile N (1-5, default 1) the active one\n"
                                "  activate  make profile N (1-5) the mouse's active profile\n"
                                "  active    the mouse's active profile (1-5)\n"
                                "  version   the mouse's firmware version\n"
                                "  lod       try (test) or store (save) a lift-off distance; VALUE is held to 6-31\n"
                                "  surface   analyse the surface under the sensor (ten seconds) and show the\n"
                                "            quality reading and its level 0-10\n";

// Four uppercase hex digits with no prefix; for example 0x0C gives "000C".
std::string hex4(std::uint16_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", value);
    return text;
}

// The session and an open link, or the exit status that ends the command.
struct OpenMouse {
    // Null when the session could not be opened; status then holds the exit status to return.
    std::unique_ptr<session::DeviceSession> session;
    int status = kExitOk;
};

// `data`: the data folder when the command has one; the virtual mouse's state file
// needs one only when --device names none.
OpenMouse openMouse(const GlobalOptions& options, std::optional<std::filesystem::path> data = std::nullopt) {
    OpenMouse result;
    if (!data && !optionalDataFolder(options, data)) {
        result.status = kExitFailed;
        return result;
    }
    result.session = openSession(options, data, result.status);
    return result;
}

// An already open link is reused, otherwise one open is tried. The failure message gains a hint
// for a permission problem or the HID error text for any other failure.
bool ensureOpen(session::DeviceSession& session) {
    device::MouseLink& link = session.link();
    if (link.devicePresent() || link.openMouseDevice()) return true;
    std::string message = device::kMouseNotFoundMessage;
    if (link.lastError().kind == platform::HidErrorKind::AccessDenied) {
        message += " (it is present, but this user may not open it: install the udev rule, see tiractl udev-rule)";
    } else if (link.lastError().failed()) {
        message += " (" + platform::hidErrorText(link.lastError()) + ")";
    }
    fail(message);
    return false;
}

// Lists each interface with the TIRA vendor id and the normal or bootloader product id. Each one
// is opened to report whether this user can open it. The status is kExitOk even when none are
// found.
int devices(const GlobalOptions& options) {
    OpenMouse mouse = openMouse(options);
    if (!mouse.session) return mouse.status;
    nlohmann::json list = nlohmann::json::array();
    bool denied = false;
    for (const platform::HidInterfaceInfo& info : mouse.session->transport().enumerate()) {
        if (info.vendorId != wire::kTiraVendorId) continue;
        const bool bootloader = info.productId == wire::kTiraBootloaderProductId;
        if (!bootloader && info.productId != wire::kTiraProductId) continue;
        platform::HidError error;
        const bool opens = mouse.session->transport().open(info.path, error) != nullptr;
        // denied stays true once any interface was refused access, so the hint below prints once
        // after the list.
        denied = denied || error.kind == platform::HidErrorKind::AccessDenied;
        list.push_back({{"mode", bootloader ? "bootloader" : "normal"},
                        {"path", info.path},
                        {"usagePage", info.usagePage},
                        {"usage", info.usage},
                        {"opens", opens},
                        {"virtual", mouse.session->virtualMouse() != nullptr}});
        // The text line pads "normal" to the width of "bootloader" so the columns line up.
        if (!options.json) {
            std::cout << (bootloader ? "bootloader" : "normal    ") << "  " << info.path << "  usage page 0x"
                      << hex4(info.usagePage) << " usage 0x" << hex4(info.usage)
                      << (mouse.session->virtualMouse() != nullptr ? "  (virtual)" : "")
                      << (opens ? "" : "  (cannot be opened: " + error.detail + ")") << '\n';
        }
    }
    if (options.json) std::cout << list.dump(2) << '\n';
    if (list.empty() && !options.json) std::cout << "no TIRA present\n";
#if defined(_WIN32)
    // On Windows a denial usually means another program holds the device; elsewhere the hint is
    // the udev rule.
    if (denied) std::cerr << "tiractl: a TIRA is present but cannot be opened: another program may hold it\n";
#else
    if (denied) {
        std::cerr << "tiractl: a TIRA is present but this user may not open it. Install the udev rule:\n"
                     "  tiractl udev-rule | sudo tee /etc/udev/rules.d/70-tira.rules\n"
                     "  sudo udevadm control --reload && sudo udevadm trigger\n"
                     "then unplug the mouse and plug it in again.\n";
    }
#endif
    return kExitOk;
}

// Every profile file is read before anything reaches the mouse: one that cannot be
// used (unreadable, a folder or a FIFO in its place, damaged) stops Apply, so the
// mouse never gets defaults in its place. A file that is not there gives its
// profile the defaults, and says so.
bool loadProfilesForApply(profiles::ProfileSet& set) {
    // Every file's outcome is reported before the decision, so the user sees all the problems at
    // once.
    const profiles::ProfileSetLoad loaded = set.load();
    for (std::size_t i = 0; i < profiles::kProfileCount; ++i) {
        const profiles::ProfileFileOutcome& file = loaded.files[i];
        if (file.state == profiles::ProfileFileState::Missing) {
            fail(io::pathToUtf8(set.at(i).filePath) + " does not exist; profile " + std::to_string(i + 1) +
                 " gets the defaults");
        } else if (!file.usable()) {
            fail(file.message);
        }
    }
    if (!loaded.allUsable()) fail("nothing was sent to the mouse: a profile file above cannot be used");
    return loaded.allUsable();
}

// The profile files are loaded and checked before the mouse is opened, so a bad file stops the
// command before anything reaches the device. --current without a value, or leftover words, are
// usage errors.
int apply(Args& args, const GlobalOptions& options) {
    bool missing = false;
    const std::optional<std::string> currentText = args.takeOption("--current", missing);
    if (missing || !args.empty()) {
        std::cerr << kMouseUsage;
        return kExitUsage;
    }
    long current = 1;
    if (currentText) {
        const auto number = profileNumber(*currentText);
        if (!number) return kExitUsage;
        current = *number;
    }
    const auto data = resolveDataFolder(options);
    if (!data) return kExitFailed;
    profiles::ProfileSet set(*data);
    if (!loadProfilesForApply(set)) return kExitFailed;
    OpenMouse mouse = openMouse(options, data);
    if (!mouse.session) return mouse.status;
    const device::ApplyDeviceResult result =
        device::applyProfilesToMouse(mouse.session->link(), set.all(), static_cast<std::size_t>(current - 1));
    // A link that would not open is reported with both its message and its reason.
    if (!result.opened) {
        fail(result.message + " (" + result.reason + ")");
        return kExitFailed;
    }
    if (!result.complete()) {
        // Each profile's outcome, so nobody takes a half-written mouse for an applied one.
        for (std::size_t i = 0; i < profiles::kProfileCount; ++i) {
            const device::CommandResult& write = result.writes[i];
            fail("profile " + std::to_string(i + 1) +
                 (write.done() ? std::string(" written") : " not written: " + write.reason()));
        }
        if (!result.activation.done()) {
            fail("profile " + std::to_string(current) + " not made active: " + result.activation.reason());
        }
        return kExitFailed;
    }
    std::cout << "applied; profile " << current << " is active\n";
    return kExitOk;
}

// Takes exactly one profile number between 1 and 5, checked before any device is opened, and sends
// it as a 0-based byte.
int activate(Args& args, const GlobalOptions& options) {
    if (args.size() != 1) {
        std::cerr << kMouseUsage;
        return kExitUsage;
    }
    const auto number = profileNumber(args[0]);
    if (!number) return kExitUsage;
    OpenMouse mouse = openMouse(options);
    if (!mouse.session) return mouse.status;
    if (!ensureOpen(*mouse.session)) return kExitFailed;
    if (const device::CommandResult result =
            device::activateProfile(mouse.session->link(), static_cast<std::uint8_t>(*number - 1));
        !result.done()) {
        fail("activating profile " + std::to_string(*number) + ": " + result.reason());
        return kExitFailed;
    }
    return kExitOk;
}

// The mouse reports a 0-based index and is shown 1-based, so 0 prints as 1. index + 1 is an int,
// so the byte prints as a number, not as a character.
int active(const GlobalOptions& options) {
    OpenMouse mouse = openMouse(options);
    if (!mouse.session) return mouse.status;
    if (!ensureOpen(*mouse.session)) return kExitFailed;
    std::uint8_t index = 0;
    if (const device::CommandResult result = device::readActiveProfile(mouse.session->link(), index); !result.done()) {
        fail("cannot read the active profile: " + result.reason());
        return kExitFailed;
    }
    if (options.json) {
        std::cout << nlohmann::json{{"activeProfile", index + 1}}.dump() << '\n';
    } else {
        std::cout << index + 1 << '\n';
    }
    return kExitOk;
}

// The text output is the formatted version. The JSON output also carries the raw record value
// under "hundredths".
int version(const GlobalOptions& options) {
    OpenMouse mouse = openMouse(options);
    if (!mouse.session) return mouse.status;
    if (!ensureOpen(*mouse.session)) return kExitFailed;
    device::FirmwareVersionRecord record;
    if (const device::CommandResult result = device::readFirmwareVersion(mouse.session->link(), record);
        !result.done()) {
        fail("cannot read the firmware version: " + result.reason());
        return kExitFailed;
    }
    if (options.json) {
        std::cout << nlohmann::json{{"version", wire::firmwareVersionText(record.version)},
                                    {"hundredths", record.version}}
                         .dump()
                  << '\n';
    } else {
        std::cout << wire::firmwareVersionText(record.version) << '\n';
    }
    return kExitOk;
}

// The ±1000000 bounds only reject text that is not a whole number. The value actually sent is
// clampLiftOffForDevice's, and the line printed on success shows that clamped value, which may
// differ from VALUE.
int lod(Args& args, const GlobalOptions& options) {
    if (args.size() != 2 || (args[0] != "test" && args[0] != "save")) {
        std::cerr << kMouseUsage;
        return kExitUsage;
    }
    const auto value = parseNumber(args[1], -1000000, 1000000);
    if (!value) {
        fail("the lift-off distance is a whole number, not " + args[1]);
        return kExitUsage;
    }
    const bool test = args[0] == "test";
    OpenMouse mouse = openMouse(options);
    if (!mouse.session) return mouse.status;
    if (!ensureOpen(*mouse.session)) return kExitFailed;
    const std::uint8_t sent = device::clampLiftOffForDevice(static_cast<int>(*value));
    const device::CommandResult result = test ? device::testLiftOffDistance(mouse.session->link(), sent)
                                              : device::saveLiftOffDistance(mouse.session->link(), sent);
    if (!result.done()) {
        // The first sentence is the configuration program's own message, kept verbatim.
        fail(std::string(test ? "Test_LOD failed." : "Save_LOD failed.") + " (" + result.reason() + ")");
        return kExitFailed;
    }
    // int{sent} makes the byte print as a number.
    std::cout << (test ? "trying" : "stored") << " lift-off distance " << int{sent} << '\n';
    return kExitOk;
}

// Starts the analysis, counts down ten seconds on the link's clock, then reads the quality and
// maps it to a level with surfaceQualityLevel.
int surface(const GlobalOptions& options) {
    OpenMouse mouse = openMouse(options);
    if (!mouse.session) return mouse.status;
    if (!ensureOpen(*mouse.session)) return kExitFailed;
    device::MouseLink& link = mouse.session->link();
    // The result of the start is not looked at: the reading afterwards tells.
    device::startSurfaceAnalysis(link);
    for (int left = 10; left > 0; --left) {
        // The countdown goes to standard error and is left out with --json, so standard output
        // holds only the result.
        if (!options.json) std::cerr << "\rmove the mouse over the surface: " << left << " s " << std::flush;
        link.clock().sleepMs(1000);
    }
    // Forty spaces blank out the countdown line before the result is printed.
    if (!options.json) std::cerr << "\r" << std::string(40, ' ') << '\r';
    std::uint8_t reading = 0;
    // A failed reading is no reading: nothing is shown as if it were one.
    if (const device::CommandResult result = device::readSurfaceQuality(link, reading); !result.done()) {
        fail("cannot read the surface quality: " + result.reason());
        return kExitFailed;
    }
    const int level = device::surfaceQualityLevel(reading);
    if (options.json) {
        std::cout << nlohmann::json{{"reading", reading}, {"level", level}}.dump() << '\n';
    } else {
        std::cout << "surface quality " << int{reading} << ", level " << level << " of 10\n";
    }
    return kExitOk;
}

} // namespace

// Accepts only values from 1 to kProfileCount. Text outside that range, or not a number, is
// reported through fail and gives nullopt.
std::optional<long> profileNumber(const std::string& text) {
    const auto number = parseNumber(text, 1, static_cast<long>(profiles::kProfileCount));
    if (!number) fail("a profile number is 1 to 5, not " + text);
    return number;
}

// The commands that take arguments are dispatched first. The rest must have none, and any other
// command name reaches surface.
int runMouseCommand(const std::string& command, Args& args, const GlobalOptions& options) {
    if (args.wantsHelp()) {
        std::cout << kMouseUsage;
        return kExitOk;
    }
    if (command == "apply") return apply(args, options);
    if (command == "activate") return activate(args, options);
    if (command == "lod") return lod(args, options);
    if (!args.empty()) {
        fail(command + " takes no arguments");
        std::cerr << kMouseUsage;
        return kExitUsage;
    }
    if (command == "devices") return devices(options);
    if (command == "active") return active(options);
    if (command == "version") return version(options);
    return surface(options);
}

} // namespace tira::cli
