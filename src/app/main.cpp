// tira: the configuration program.
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/Autostart.h"
#include "app/ConfigApp.h"
#include "desktop/AppSeams.h"
#include "desktop/Display.h"
#include "desktop/ProgramKeys.h"
#include "desktop/SingleInstance.h"
#if defined(_WIN32)
#include "platform/win32/Win32MouseSettings.h"
#else
#include "platform/desktop/DesktopMouseSettings.h"
#endif
#include "session/DeviceSession.h"
#include "session/SessionOptions.h"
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
    const app::AutostartResult result =
        app::setAutostart(on, app::autostartEntryPath(*folder, TIRA_APP_ID),
                          QCoreApplication::applicationFilePath().toStdString(), TIRA_APP_ID);
    (result.ok ? std::cout : std::cerr) << (result.ok ? "" : "tira: ") << result.message << '\n';
    return result.ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    using namespace tira;
    std::vector<std::string> words(argv + 1, argv + argc);
    auto takeFlag = [&words](std::string_view flag) { return session::takeFlag(words, flag); };
    if (takeFlag("--help") || takeFlag("-h")) {
        std::cout << kUsage;
        return 0;
    }
    if (takeFlag("--version")) {
        std::cout << "tira " << TIRA_VERSION << '\n';
        return 0;
    }
    bool missingValue = false;
    if (const std::optional<std::string> autostart = session::takeOption(words, "--autostart", missingValue);
        autostart || missingValue) {
        if (missingValue || (*autostart != "on" && *autostart != "off") || !words.empty()) {
            std::cerr << "tira: --autostart takes on or off, and no other argument\n" << kUsage;
            return 2;
        }
        return setAutostartFromCommandLine(argc, argv, *autostart == "on");
    }
    const bool hidden = takeFlag("--hidden");
    const bool quit = takeFlag("--quit");
    session::SessionOptions options;
    std::string error;
    if (!session::takeSessionOptions(words, options, error)) {
        std::cerr << "tira: " << error << '\n';
        return 2;
    }
    if (!words.empty()) {
        std::cerr << "tira: unknown argument " << words.front() << '\n' << kUsage;
        return 2;
    }
    const std::optional<std::filesystem::path> resolved = session::resolveDataFolder(options, error);
    if (!resolved) {
        std::cerr << "tira: " << error << '\n';
        return 1;
    }
    const std::filesystem::path dataFolder = *resolved;
    const QString key = desktop::configurationProgramKey(dataFolder);

    if (quit) {
        QCoreApplication core(argc, argv);
        if (desktop::SingleInstance::send(key, desktop::kQuitRequest)) return 0;
        std::cerr << "tira: no running TIRA program answered\n";
        return 1;
    }

    // One instance per user and data folder: a second start shows the first one's window.
    auto instance = std::make_unique<desktop::SingleInstance>(key);
    QString lockError;
    const desktop::SingleInstance::Role role = instance->acquire(&lockError);
    if (role == desktop::SingleInstance::Role::Secondary) {
        QCoreApplication core(argc, argv);
        if (!desktop::SingleInstance::send(key, desktop::kShowRequest)) {
            std::cerr << "tira: another TIRA program holds " << desktop::SingleInstance::lockPath(key).toStdString()
                      << " but does not answer\n";
        }
        return 0;
    }
    if (role == desktop::SingleInstance::Role::Failed) {
        std::cerr << "tira: " << lockError.toStdString() << '\n';
        return 1;
    }

    if (!desktop::desktopDisplayAvailable()) {
        std::cerr << "tira: no display: TIRA is a desktop program. Without a desktop, run it under a virtual one:\n"
                     "  xvfb-run -a tira\n";
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TIRA"));
    QApplication::setApplicationVersion(QStringLiteral(TIRA_VERSION));
    // The desktop matches the window to its entry (and icon) by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(TIRA_APP_ID));
    QApplication::setQuitOnLastWindowClosed(false);

    session::SessionError sessionError;
    std::unique_ptr<session::DeviceSession> session = session::DeviceSession::open(options, dataFolder, sessionError);
    if (!session) {
        std::cerr << "tira: " << sessionError.message << '\n';
        return sessionError.kind == session::SessionError::Kind::Usage ? 2 : 1;
    }
    const char* fromEnvironment = std::getenv(session::kDeviceEnvironment);
    const std::string deviceChoice =
        !options.device.empty() ? options.device : (fromEnvironment != nullptr ? fromEnvironment : "");
    app::AppDevice device{&session->transport(), &session->clock(), session->virtualMouse(), session->stateFile(),
                          deviceChoice.empty() || deviceChoice == "auto", options.clock != "virtual"};
    app::AppOptions appOptions{
        dataFolder, skinkit::SkinResources::defaultFolder(QStringLiteral("TIRA_Skins")).toStdString(), hidden};
#if defined(_WIN32)
    struct {
        std::unique_ptr<platform::SystemMouseSettings> settings = std::make_unique<platform::Win32MouseSettings>();
        std::string description = "Windows (SystemParametersInfoW)";
    } desktopSettings;
#else
    platform::DesktopMouseSettings desktopSettings = platform::makeDesktopMouseSettings();
#endif
    qInfo("tira: pointer settings: %s", desktopSettings.description.c_str());
    int status = 1;
    {
        app::ConfigApp program(std::move(appOptions), device, std::make_unique<desktop::QtAppSeams>(),
                               std::move(desktopSettings.settings));
        if (!program.start(std::move(instance))) return 1;
        status = QApplication::exec();
    }
    std::string saveError;
    if (!session->save(saveError)) std::cerr << "tira: cannot keep the virtual mouse's state: " << saveError << '\n';
    return status;
}
