// tiractl firmware check | update: the updater's checks and its whole flow in a terminal.
#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>

#include "cli/Commands.h"
#if defined(TIRA_HAVE_POSIX_LOCK)
#include "platform/posix/FlockLogFileLock.h"
#elif defined(_WIN32)
#include "platform/win32/Win32LogFileLock.h"
#endif
#include "updater/FirmwarePackage.h"
#include "updater/UpdateFlow.h"

namespace tira::cli {

namespace {

using namespace updater;

const char* const kFirmwareUsage =
    "usage: tiractl firmware check DIR [--json]\n"
    "       tiractl firmware update DIR [--yes]\n"
    "\n"
    "  check    read config.ini and the firmware file it names in DIR and say whether\n"
    "           they make a valid package (exit 0) or not (exit 1, with the reason)\n"
    "  update   the firmware updater's whole flow: the same checks, the version\n"
    "           comparison, a confirmation (skipped with --yes), the block writes with a\n"
    "           progress bar, and the same log file as the updater\n";

// Uppercase hex with a 0x prefix, zero-padded to at least `digits` digits. For example hex(0x1A,
// 4) gives "0x001A" and hex(0xBEEF, 8) gives "0x0000BEEF".
std::string hex(std::uint32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

// The per-image fields of `check --json`. Both the actual and the stated length are given, so a
// short image is visible.
nlohmann::json imageJson(const FirmwareImage& image) {
    return {{"tag", image.tag},
            {"length", image.length},
            {"statedLength", image.statedLength},
            {"blocks", image.blockCount},
            {"sum", image.computedSum}};
}

// A long header may state more bytes than the file holds; the package stays valid
// (packages in the field rely on it), but what is written is only what is there.
void warnAboutShortImages(const FirmwarePackage& package) {
    // Both images are checked. Only an image that states more bytes than the file holds gets a
    // warning, and it goes through fail, away from standard output.
    for (const FirmwareImage* image : {&package.first, &package.second}) {
        if (image->statedLength <= image->length) continue;
        fail("warning: image " + (image->tag.empty() ? std::string("(no tag)") : image->tag) + " states " +
             std::to_string(image->statedLength) + " bytes, the file holds " + std::to_string(image->length) +
             "; only those are written");
    }
}

// Nothing but the checks: no log file is written.
class NoTime final : public LocalTimeSource {
public:
    // A default LocalTime. It exists only so an UpdaterLog can be built for check, whose log has
    // no file.
    LocalTime now() const override { return {}; }
};

// Loads and validates the package in `folder` and reports either its contents or the reason it was
// refused. No device is opened. The exit status is kExitOk for a valid package and kExitFailed for
// an invalid one.
int check(const std::string& folder, const GlobalOptions& options) {
    NoTime time;
    UpdaterLog log(time); // no path: the check leaves no lines behind
    PackageError error = PackageError::None;
    std::string detail;
    const std::optional<FirmwarePackage> loaded = loadFirmwarePackage(io::pathFromUtf8(folder), log, &error, &detail);
    // The default package is only a placeholder so the code below can name `package`. Its fields
    // are read only when `valid` is true.
    const FirmwarePackage package = loaded.value_or(FirmwarePackage{});
    const bool valid = loaded.has_value();
    // The reason is the error text, plus ": detail" when the loader gave one. It is shown only for
    // an invalid package.
    const std::string reason = std::string(packageErrorText(error)) + (detail.empty() ? "" : ": " + detail);
    if (valid) warnAboutShortImages(package);
    if (options.json) {
        nlohmann::json out{{"valid", valid}};
        if (!valid) out["reason"] = reason;
        if (valid) {
            out["version"] = package.firmwareVersion;
            out["versionText"] = package.firmwareVersionText;
            out["vendorId"] = package.vendorId;
            out["productId"] = package.productId;
            out["headerSize"] = package.headerSize;
            out["images"] = {imageJson(package.first), imageJson(package.second)};
        }
        std::cout << out.dump(2) << '\n';
    } else if (!valid) {
        std::cout << "invalid: " << printable(reason) << '\n';
    } else {
        // Only a header of exactly kShortHeaderSize is called short; any other size is reported as
        // long.
        std::cout << "valid package " << printable(package.name) << "\n"
                  << "version " << package.firmwareVersion << " (" << package.firmwareVersionText << ")\n"
                  << "vendor " << hex(package.vendorId, 4) << ", product " << hex(package.productId, 4) << ", "
                  << (package.headerSize == kShortHeaderSize ? "short" : "long") << " header\n";
        for (const FirmwareImage* image : {&package.first, &package.second}) {
            std::cout << "image " << (image->tag.empty() ? "(no tag)" : printable(image->tag)) << ": " << image->length
                      << " bytes, " << image->blockCount << " blocks, sum " << hex(image->computedSum, 8) << '\n';
        }
    }
    return valid ? kExitOk : kExitFailed;
}

// The updater's screens as lines, its progress bar on standard error.
class TerminalView final : public UpdaterView {
public:
    // Every member works under mutex_, so calls made by the update flow and the reads of last()
    // and mouseVersion() in update() never interleave. The current progress line is ended first,
    // so a screen title never lands on the bar's line.
    void showScreen(UpdaterScreen screen) override {
        std::lock_guard lock(mutex_);
        endProgressLine();
        last_ = screen;
        std::cout << screenTitle(screen);
        if (screen == UpdaterScreen::FirmwareUpToDate || screen == UpdaterScreen::FirmwareNewer ||
            screen == UpdaterScreen::UpdateFirmware) {
            // These three screens compare versions, so both version texts are shown. They hold
            // whatever setMouseVersionText and setPackageVersionText last gave, or the unknown
            // text before that.
            std::cout << ": the mouse has " << mouseVersion_ << ", the package " << packageVersion_;
        }
        std::cout << std::endl;
    }
    void setMouseVersionText(const std::string& text) override {
        std::lock_guard lock(mutex_);
        mouseVersion_ = text;
    }
    void setPackageVersionText(const std::string& text) override {
        std::lock_guard lock(mutex_);
        packageVersion_ = text;
    }
    void setProgress(int value) override {
        std::lock_guard lock(mutex_);
        // A repeated value is not redrawn. progress_ starts at -1, so the first value, even 0, is
        // always drawn.
        if (value == progress_) return;
        progress_ = value;
        // The bar is 40 characters wide. At 55%, 55 * 40 / 100 = 22 '#' and 18 '.'. Clamping keeps
        // the bar within 40 characters even for values outside 0 to 100; the printed percentage is
        // not clamped.
        const int filled = std::clamp(value, 0, 100) * 40 / 100;
        std::cerr << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
                  << std::string(static_cast<std::size_t>(40 - filled), '.') << "] " << value << "% " << std::flush;
        progressShown_ = true;
    }
    void showMessage(const std::string& caption, const std::string& text) override {
        std::lock_guard lock(mutex_);
        endProgressLine();
        std::cerr << caption << ": " << text << std::endl;
    }

    // update() decides its outcome from the last screen shown. Before any screen this is
    // CanNotFind.
    UpdaterScreen last() {
        std::lock_guard lock(mutex_);
        return last_;
    }
    std::string mouseVersion() {
        std::lock_guard lock(mutex_);
        return mouseVersion_;
    }

private:
    void endProgressLine() {
        if (progressShown_) std::cerr << '\n';
        progressShown_ = false;
    }

    std::mutex mutex_;
    UpdaterScreen last_ = UpdaterScreen::CanNotFind;
    std::string mouseVersion_ = wire::kUnknownVersionText;
    std::string packageVersion_ = wire::kUnknownVersionText;
    int progress_ = -1;
    bool progressShown_ = false;
};

// Only "y", "Y" or "yes" accepts. An empty line, end of input or anything else declines, so the
// default is no.
bool askYes(const std::string& question) {
    std::cout << question << " [y/N] " << std::flush;
    std::string answer;
    std::getline(std::cin, answer);
    return answer == "y" || answer == "Y" || answer == "yes";
}

// Runs the updater's flow against the session's transport. The sequence is: open the session and
// the shared log, let the flow check the package and the mouse, ask before writing, then map the
// last screen to an exit status. Declining and already being up to date both count as success.
int update(const std::string& folder, bool yes, const GlobalOptions& options) {
    const auto data = resolveDataFolder(options);
    // The data folder is required even with hardware, since the log is set up in it.
    if (!data) return kExitFailed;
    int status = kExitFailed;
    auto session = openSession(options, data, status);
    if (!session) return status;
    SystemLocalTime time;
#if defined(TIRA_HAVE_POSIX_LOCK)
    platform::FlockLogFileLock fileLock; // other programs appending to the same log wait their turn
    UpdaterLog log(time, &fileLock);
#elif defined(_WIN32)
    platform::Win32LogFileLock fileLock;
    UpdaterLog log(time, &fileLock);
#else
    UpdaterLog log(time);
#endif
    // A log that cannot be set up only warns; the update still runs.
    if (std::string reason; !setUpUpdaterLog(log, *data, &reason)) fail("nothing is logged: " + reason);
    TerminalView view;
    // A mouse left in its bootloader by an update cut short is written only when the
    // user agrees, as any update is.
    bool recoveryDeclined = false;
    // The flow calls this when it finds the mouse in its bootloader. The decision is recorded so a
    // refusal ends as "not updated" with exit 0, not as a failure.
    auto confirmRecovery = [&] {
        std::cout << "The mouse is in its bootloader: an earlier update did not complete." << std::endl;
        const bool go = yes || askYes("Write the package's firmware into it?");
        recoveryDeclined = !go;
        return go;
    };
    // tiractl itself never holds the mouse while the flow runs; there is no other
    // configuration program to wait for from a terminal.
    UpdateFlowSetup setup{session->transport(), session->clock(), log, view, io::pathFromUtf8(folder), [] { return false; }};
    setup.confirmRecovery = confirmRecovery;
    UpdateFlow flow(std::move(setup));
    // startUp runs the checks and the version comparison. waitForWorker blocks until the flow
    // settles on a screen, so screenState and view.last() can be read safely after it.
    flow.startUp();
    flow.waitForWorker();

    const int state = flow.screenState();
    bool declined = recoveryDeclined;
    // Only these two states offer an update. onOk starts the block writes, and a second
    // waitForWorker waits until they end.
    if (state == kStateMouseNewer || state == kStatePackageNewer) {
        if (yes || askYes("Update the mouse's firmware?")) {
            flow.onOk();
            flow.waitForWorker();
        } else {
            declined = true;
        }
    }
    // Each step of the update is in the virtual mouse's state file as it happens, so
    // what the screens say is what the mouse holds.
    if (view.last() == UpdaterScreen::SuccessfullyUpdate) {
        std::cout << "the mouse now runs firmware " << view.mouseVersion() << '\n';
        status = kExitOk;
    } else if (declined) {
        std::cout << "not updated\n";
        status = kExitOk;
    } else if (view.last() == UpdaterScreen::FirmwareUpToDate) {
        status = kExitOk;
    } else {
        // The screens say little; the flow says where it stopped and why.
        if (const std::optional<UpdateFailure> failure = flow.failure()) fail(failure->text());
        fail("the update did not complete; the log is " + io::pathToUtf8(log.path()));
    }
    // Lines lost from the log are reported but do not change the exit status.
    if (const std::string problem = log.writeProblem(); !problem.empty())
        fail("lines were lost from the log: " + problem);
    return status;
}

} // namespace

// With no arguments the usage goes to standard output with a usage status; --help prints it with
// status 0. --yes is taken from anywhere after the subcommand. check refuses it, and any other
// shape of arguments prints the usage on standard error.
int runFirmwareCommand(Args& args, const GlobalOptions& options) {
    if (args.empty() || args.wantsHelp()) {
        std::cout << kFirmwareUsage;
        return args.empty() ? kExitUsage : kExitOk;
    }
    const std::string sub = args[0];
    Args rest({args.words().begin() + 1, args.words().end()});
    const bool yes = rest.takeFlag("--yes");
    if (sub == "check" && rest.size() == 1 && !yes) return check(rest[0], options);
    if (sub == "update" && rest.size() == 1) return update(rest[0], yes, options);
    std::cerr << kFirmwareUsage;
    return kExitUsage;
}

} // namespace tira::cli
