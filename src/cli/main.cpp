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
             "this acts on the virtual mouse (its state is in " + PathToUtf8(opened->stateFile()) + ")");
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
    if (command == "completion") {
        if (rest.wantsHelp()) {
            std::cout << "usage: tiractl completion bash\n\nPrints the bash completion script; the package installs "
                         "it. To use it\n"
                         "in this shell: source <(tiractl completion bash)\n";
            return kExitOk;
        }
        if (rest.size() != 1 || rest[0] != "bash") {
            Fail("completion takes one argument: bash");
            return kExitUsage;
        }
        std::cout << BashCompletion();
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
    std::cerr << Usage();
    return kExitUsage;
}

} // namespace tira::cli

int main(int argc, char** argv) {
    int status = tira::cli::kExitFailed;
#if defined(_WIN32)
    // The arguments as the system holds them, whatever the code page; output in UTF-8.
    (void)argc;
    (void)argv;
    std::vector<std::string> words = tira::win32::Utf8Arguments();
    tira::win32::UseUtf8Console();
#else
    std::vector<std::string> words(argv + 1, argv + argc);
#endif
    try {
        status = tira::cli::Main(std::move(words));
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
