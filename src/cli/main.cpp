// tiractl: the suite's command-line tool on the core.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "cli/CommandTable.h"
#include "cli/Commands.h"
#include "cli/UdevRule.h"
#include "io/DataFolder.h"
#if defined(_WIN32)
#include "platform/win32/Win32Console.h"
#endif

namespace tira::cli {

// Returns an empty optional when the session cannot resolve the folder, after reporting the reason
// through fail().
std::optional<std::filesystem::path> resolveDataFolder(const GlobalOptions& options) {
    std::string error;
    auto folder = session::resolveDataFolder(options, error);
    if (!folder) fail(error);
    return folder;
}

// Without a data-dir option the default io::dataFolder() is used and the result is always true.
// Otherwise false means the folder could not be resolved, and the reason has already been
// reported.
bool optionalDataFolder(const GlobalOptions& options, std::optional<std::filesystem::path>& folder) {
    if (!options.dataDir) {
        folder = io::dataFolder();
        return true;
    }
    folder = resolveDataFolder(options);
    return folder.has_value();
}

// On failure `status` is set and a null session is returned; on success `status` is left as it
// was.
std::unique_ptr<session::DeviceSession> openSession(const GlobalOptions& options,
                                                    const std::optional<std::filesystem::path>& dataFolder, int& status,
                                                    VirtualNotice notice) {
    session::SessionError error;
    auto opened = session::DeviceSession::open(options, dataFolder, error);
    if (!opened) {
        fail(error.message);
        // Usage errors (bad options) exit with kExitUsage; every other failure exits with
        // kExitFailed.
        status = error.kind == session::SessionError::Kind::Usage ? kExitUsage : kExitFailed;
        return opened;
    }
    // The notice still returns the session: it only warns that changes go to the simulated mouse's
    // state file. The "no TIRA is connected" prefix appears only when the session fell back to the
    // virtual mouse on its own.
    if (opened->virtualMouse() != nullptr && notice == VirtualNotice::Say) {
        fail(std::string(opened->fellBackToVirtual() ? "no TIRA is connected; " : "") +
             "this acts on the virtual mouse (its state is in " + io::pathToUtf8(opened->stateFile()) + ")");
    }
    return opened;
}

// Global flags (--json and the session options) are taken from the word list before its first
// remaining word is read as the command.
int run(std::vector<std::string> words) {
    Args args(std::move(words));
    GlobalOptions options;
    options.json = args.takeFlag("--json");
    if (std::string error; !session::takeSessionOptions(args.words(), options, error)) {
        fail(error);
        return kExitUsage;
    }
    // With no command, the usage goes to stderr with a usage exit; an explicit help request prints
    // it to stdout and succeeds.
    if (args.empty()) {
        std::cerr << Usage();
        return kExitUsage;
    }
    const std::string command = args[0];
    Args rest({args.words().begin() + 1, args.words().end()});
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << Usage();
        return kExitOk;
    }
    if (command == "udev-rule") {
        // Any argument that is not a help request is a usage error.
        if (!rest.empty() && !rest.wantsHelp()) {
            fail("udev-rule takes no arguments");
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
    if (command == "completion") {
        if (rest.wantsHelp()) {
            std::cout << "usage: tiractl completion bash\n\nPrints the bash completion script; the package installs "
                         "it. To use it\n"
                         "in this shell: source <(tiractl completion bash)\n";
            return kExitOk;
        }
        // Exactly one argument is accepted, and it must be "bash"; "completion" alone or
        // "completion zsh" fails.
        if (rest.size() != 1 || rest[0] != "bash") {
            fail("completion takes one argument: bash");
            return kExitUsage;
        }
        std::cout << bashCompletion();
        return kExitOk;
    }
    if (command == "profile") return runProfileCommand(rest, options);
    if (command == "macro") return runMacroCommand(rest, options);
    if (command == "sim") return runSimCommand(rest, options);
    if (command == "firmware") return runFirmwareCommand(rest, options);
    if (command == "app") return runAppCommand(rest, options);
    // These commands share one handler, which is given the command word to tell them apart.
    if (command == "devices" || command == "apply" || command == "activate" || command == "active" ||
        command == "version" || command == "lod" || command == "surface") {
        return runMouseCommand(command, rest, options);
    }
    fail("unknown command " + command);
    std::cerr << Usage();
    return kExitUsage;
}

} // namespace tira::cli

int main(int argc, char** argv) {
    // Starts as failed so that an escaped exception still ends with a failing exit status.
    int status = tira::cli::kExitFailed;
#if defined(_WIN32)
    // The arguments as the system holds them, whatever the code page; output in UTF-8.
    (void)argc;
    (void)argv;
    std::vector<std::string> words = tira::platform::utf8Arguments();
    tira::platform::useUtf8Console();
#else
    // argv[0], the program's own name, is left out of the words.
    std::vector<std::string> words(argv + 1, argv + argc);
#endif
    try {
        status = tira::cli::run(std::move(words));
    } catch (const std::exception& error) {
        tira::cli::fail(std::string("unexpected failure: ") + error.what());
    }
    // Output that never reached its file ("> /dev/full") is a failure, not a success.
    errno = 0;
    // errno was cleared just before this, so any value read below comes from this flush.
    std::cout.flush();
    // Three checks: the C++ stream's state, a failing C stdio flush, and the stdio error indicator
    // left by earlier writes.
    const bool lost = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    if (lost) {
        tira::cli::fail(std::string("cannot write the output: ") + (errno != 0 ? std::strerror(errno) : "write error"));
        // A failure status from the command is kept; only a success is turned into kExitFailed.
        if (status == tira::cli::kExitOk) status = tira::cli::kExitFailed;
    }
    return status;
}
