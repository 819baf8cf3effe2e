// tiractl: the suite's command-line tool on the core.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "cli/Commands.h"
#include "cli/UdevRule.h"
#include "io/DataFolder.h"

namespace tira::cli {

namespace {

const char* const kUsage = "usage: tiractl [--device auto|hid|sim[:STATE_FILE]] [--clock real|virtual]\n"
                           "               [--trace FILE] [--data-dir DIR] [--json] COMMAND ...\n"
                           "\n"
                           "commands:\n"
                           "  devices                     TIRA interfaces present\n"
                           "  profile show|write|image    .profile files and the settings image\n"
                           "  apply [--current N]         write the five profiles into the mouse\n"
                           "  activate N | active         set or read the mouse's active profile\n"
                           "  version                     the mouse's firmware version\n"
                           "  lod test|save VALUE         try or store a lift-off distance\n"
                           "  surface                     analyse the surface under the sensor\n"
                           "  macro list|show             the macro library\n"
                           "  macro import|export         a macro shared as JSON\n"
                           "  firmware check|update DIR   check a firmware package, update the mouse with it\n"
                           "  sim ...                     drive the virtual mouse\n"
                           "  udev-rule                   the udev rule that lets a logged-in user use the mouse\n"
                           "\n"
                           "options:\n"
                           "  --device    the mouse: auto (a real TIRA when one is present, else the virtual\n"
                           "              one), hid, or sim with its state in STATE_FILE (default: the data\n"
                           "              folder's virtual-tira.state); also taken from $TIRA_DEVICE\n"
                           "  --clock     virtual makes the virtual mouse's protocol pauses instant\n"
                           "  --trace     append every report the virtual mouse sees to FILE (JSON lines)\n"
                           "  --data-dir  the data folder (profiles, macros); default $XDG_DATA_HOME/Ulvaro/TIRA\n"
                           "  --json      print data as JSON\n"
                           "\n"
                           "Each command takes --help. Exit status: 0 done, 1 failed (the reason on standard\n"
                           "error), 2 usage error, 3 input refused. A command that acts on the virtual mouse\n"
                           "says so on standard error.\n";

} // namespace

std::optional<std::filesystem::path> ResolveDataFolder(const GlobalOptions& options) {
    std::string error;
    auto folder = session::ResolveDataFolder(options, error);
    if (!folder) Fail(error);
    return folder;
}

bool OptionalDataFolder(const GlobalOptions& options, std::optional<std::filesystem::path>& folder) {
    if (!options.dataDir) {
        folder = DataFolder();
        return true;
    }
    folder = ResolveDataFolder(options);
    return folder.has_value();
}

std::unique_ptr<session::DeviceSession> OpenSession(const GlobalOptions& options,
                                                    const std::optional<std::filesystem::path>& dataFolder, int& status,
                                                    VirtualNotice notice) {
    session::SessionError error;
    auto opened = session::DeviceSession::open(options, dataFolder, error);
    if (!opened) {
        Fail(error.message);
        status = error.kind == session::SessionError::Kind::Usage ? kExitUsage : kExitFailed;
        return opened;
    }
    if (opened->virtualMouse() != nullptr && notice == VirtualNotice::Say) {
        Fail(std::string(opened->fellBackToVirtual() ? "no TIRA is connected; " : "") +
             "this acts on the virtual mouse (its state is in " + opened->stateFile().string() + ")");
    }
    return opened;
}

int Main(std::vector<std::string> words) {
    Args args(std::move(words));
    GlobalOptions options;
    options.json = args.takeFlag("--json");
    if (std::string error; !session::TakeSessionOptions(args.words(), options, error)) {
        Fail(error);
        return kExitUsage;
    }
    if (args.empty()) {
        std::cerr << kUsage;
        return kExitUsage;
    }
    const std::string command = args[0];
    Args rest({args.words().begin() + 1, args.words().end()});
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << kUsage;
        return kExitOk;
    }
    if (command == "udev-rule") {
        if (!rest.empty() && !rest.wantsHelp()) {
            Fail("udev-rule takes no arguments");
            return kExitUsage;
        }
        if (rest.wantsHelp()) {
            std::cout << "usage: tiractl udev-rule\n\nPrints the udev rule; install it with\n"
                         "  tiractl udev-rule | sudo tee /etc/udev/rules.d/"
                      << kUdevRuleFileName << "\n  sudo udevadm control --reload && sudo udevadm trigger\n";
            return kExitOk;
        }
        std::cout << kUdevRule;
        return kExitOk;
    }
    if (command == "profile") return RunProfileCommand(rest, options);
    if (command == "macro") return RunMacroCommand(rest, options);
    if (command == "sim") return RunSimCommand(rest, options);
    if (command == "firmware") return RunFirmwareCommand(rest, options);
    if (command == "devices" || command == "apply" || command == "activate" || command == "active" ||
        command == "version" || command == "lod" || command == "surface") {
        return RunMouseCommand(command, rest, options);
    }
    Fail("unknown command " + command);
    std::cerr << kUsage;
    return kExitUsage;
}

} // namespace tira::cli

int main(int argc, char** argv) {
    int status = tira::cli::kExitFailed;
    try {
        status = tira::cli::Main(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        tira::cli::Fail(std::string("unexpected failure: ") + error.what());
    }
    // Output that never reached its file ("> /dev/full") is a failure, not a success.
    errno = 0;
    std::cout.flush();
    const bool lost = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    if (lost) {
        tira::cli::Fail(std::string("cannot write the output: ") + (errno != 0 ? std::strerror(errno) : "write error"));
        if (status == tira::cli::kExitOk) status = tira::cli::kExitFailed;
    }
    return status;
}
