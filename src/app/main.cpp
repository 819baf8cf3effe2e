// tira: the configuration program.
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/Autostart.h"
#include "app/ConfigApp.h"
#include "desktop/AppSeams.h"
#include "desktop/ProgramKeys.h"
#include "desktop/ProgramStart.h"
#include "desktop/SingleInstance.h"
#if defined(_WIN32)
#include "platform/win32/Win32MouseSettings.h"
#else
#include "platform/desktop/DesktopMouseSettings.h"
#endif
#include "session/DeviceSession.h"
#include "skinkit/SkinResources.h"

#ifndef TIRA_VERSION
#define TIRA_VERSION "1.24"
#endif
#ifndef TIRA_APP_ID
#define TIRA_APP_ID "example.ulvaro.Tira"
#endif

namespace {

const char* const kUsage = "usage: tira [--device auto|hid|sim[:STATE_FILE]] [--clock real|virtual] [--trace FILE]\n"
                           "            [--data-dir DIR] [--hidden] [--quit] [--autostart on|off] [--version]\n"
                           "\n"
                           "  --device    the mouse: auto (a real TIRA when one is present, else the virtual\n"
                           "              one), hid, or sim with its state in STATE_FILE; also $TIRA_DEVICE\n"
                           "  --clock     virtual makes the virtual mouse's pauses instant\n"
                           "  --trace     append every report the virtual mouse sees to FILE (JSON lines)\n"
                           "  --data-dir  the data folder (profiles, macros); default $XDG_DATA_HOME/Ulvaro/TIRA\n"
                           "  --hidden    start in the tray without showing the window\n"
                           "  --quit      ask the running program to end (as its tray menu's Exit does)\n"
                           "  --autostart on: start in the tray with the desktop session (tira --hidden);\n"
                           "              off: no longer (an entry in $XDG_CONFIG_HOME/autostart)\n"
                           "  --version   print the version\n";

// Writes or removes the autostart entry and returns the process status. It returns 1 when neither
// XDG_CONFIG_HOME nor HOME gives an absolute folder; otherwise it returns 0 or 1 by setAutostart's
// result. That result's message goes to standard output on success and to standard error, prefixed
// "tira: ", on failure.
int setAutostartFromCommandLine(int argc, char** argv, bool on) {
    using namespace tira;
    const std::optional<std::filesystem::path> folder =
        app::autostartFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    if (!folder) {
        std::cerr << "tira: no autostart folder: neither XDG_CONFIG_HOME nor HOME is an absolute path\n";
        return 1;
    }
    // The entry starts this very program, wherever it lies (installed or a build tree).
    QCoreApplication core(argc, argv);
    // A QCoreApplication must exist before applicationFilePath can answer. It is created only
    // after the folder check, so that failure path needs none.
    const app::AutostartResult result =
        app::setAutostart(on, app::autostartEntryPath(*folder, TIRA_APP_ID),
                          QCoreApplication::applicationFilePath().toStdString(), TIRA_APP_ID);
    (result.ok ? std::cout : std::cerr) << (result.ok ? "" : "tira: ") << result.message << '\n';
    return result.ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    using namespace tira;
    desktop::ProgramStart start(
        {"tira", TIRA_VERSION, kUsage, QStringLiteral("TIRA"), QStringLiteral(TIRA_APP_ID),
         "no display: TIRA is a desktop program. Without a desktop, run it under a virtual one:\n"
         "  xvfb-run -a tira\n"},
        argc, argv);
    // --help and --version end the program here, with the status ProgramStart returns, before any
    // other option is read.
    if (const std::optional<int> done = start.takeHelpOrVersion()) return *done;
    bool missingValue = false;
    // missingValue is set when --autostart is given without a value, so this branch runs both when
    // a value was taken and when it is absent. For example, "tira --autostart" and "tira
    // --autostart on --hidden" both end with status 2.
    if (const std::optional<std::string> autostart = start.takeOption("--autostart", missingValue);
        autostart || missingValue) {
        if (missingValue || (*autostart != "on" && *autostart != "off") || !start.nothingLeft()) {
            std::cerr << "tira: --autostart takes on or off, and no other argument\n" << kUsage;
            return 2;
        }
        return setAutostartFromCommandLine(argc, argv, *autostart == "on");
    }
    // --hidden and --quit are removed from the arguments here, before takeSessionOptions reads the
    // rest.
    const bool hidden = start.takeFlag("--hidden");
    const bool quit = start.takeFlag("--quit");
    if (const std::optional<int> done = start.takeSessionOptions()) return *done;
    // The key is derived from the data folder, so programs with different --data-dir values each
    // hold their own instance. A --quit or a second start only reaches the one using the same
    // folder.
    const QString key = desktop::configurationProgramKey(start.dataFolder());

    // --quit acquires no instance and needs only a core application to send the request. It
    // returns 0 when a running program answered and 1 when none did.
    if (quit) {
        const std::unique_ptr<QCoreApplication> core = start.makeCoreApplication();
        if (desktop::SingleInstance::send(key, desktop::kQuitRequest)) return 0;
        std::cerr << "tira: no running TIRA program answered\n";
        return 1;
    }

    // One instance per user and data folder: a second start shows the first one's window.
    switch (start.acquireInstance(key)) {
    case desktop::SingleInstance::Role::Primary: break;
    // A second start asks the primary to show its window and exits with 0 even when the primary
    // does not answer. Only the message on standard error tells that case apart.
    case desktop::SingleInstance::Role::Secondary: {
        const std::unique_ptr<QCoreApplication> core = start.makeCoreApplication();
        if (!desktop::SingleInstance::send(key, desktop::kShowRequest)) {
            std::cerr << "tira: another TIRA program holds " << desktop::SingleInstance::lockPath(key).toStdString()
                      << " but does not answer\n";
        }
        return 0;
    }
    case desktop::SingleInstance::Role::Failed: return 1;
    }

    // Only the primary instance gets here, and startApplication can still end the program with a
    // status of its own.
    if (const std::optional<int> done = start.startApplication()) return *done;
    session::DeviceSession& session = start.session();
    const char* fromEnvironment = std::getenv(session::kDeviceEnvironment);
    // The device is --device when given, else $TIRA_DEVICE, else empty. Empty and "auto" both set
    // AppDevice's automatic flag, so TIRA_DEVICE=hid without --device gives false. The last field
    // is true unless --clock is virtual.
    const std::string deviceChoice = !start.options().device.empty()
                                         ? start.options().device
                                         : (fromEnvironment != nullptr ? fromEnvironment : "");
    app::AppDevice device{&session.transport(), &session.clock(), session.virtualMouse(), session.stateFile(),
                          deviceChoice.empty() || deviceChoice == "auto", start.options().clock != "virtual"};
    app::AppOptions appOptions{start.dataFolder(),
                               skinkit::SkinResources::defaultFolder(QStringLiteral("TIRA_Skins")).toStdString(),
                               hidden};
#if defined(_WIN32)
    // On Windows this unnamed struct gives the same two members, settings and description, that
    // DesktopMouseSettings has elsewhere, so the lines below read both alike.
    struct {
        std::unique_ptr<platform::SystemMouseSettings> settings = std::make_unique<platform::Win32MouseSettings>();
        std::string description = "Windows (SystemParametersInfoW)";
    } desktopSettings;
#else
    platform::DesktopMouseSettings desktopSettings = platform::makeDesktopMouseSettings();
#endif
    qInfo("tira: pointer settings: %s", desktopSettings.description.c_str());
    // status stays 1 only when the program fails to start. The inner block destroys ConfigApp
    // before finish runs.
    int status = 1;
    {
        app::ConfigApp program(std::move(appOptions), device, std::make_unique<desktop::QtAppSeams>(),
                               std::move(desktopSettings.settings));
        // The single-instance hold passes to the program here; a failed start ends with 1,
        // skipping finish.
        if (!program.start(start.takeInstance())) return 1;
        // A signal may already have taken the exit path; the event loop would not end then.
        status = program.exiting() ? program.exitCode() : QApplication::exec();
    }
    return start.finish(status, false);
}
