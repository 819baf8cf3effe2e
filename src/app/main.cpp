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

#include "app/CTiraApp.h"
#include "desktop/AppSeams.h"
#include "desktop/Display.h"
#include "desktop/ProgramKeys.h"
#include "desktop/SingleInstance.h"
#include "session/DeviceSession.h"
#include "session/SessionOptions.h"
#include "platform/desktop/DesktopMouseSettings.h"
#include "skinkit/SkinResources.h"

#ifndef TIRA_VERSION
#define TIRA_VERSION "1.24"
#endif

namespace {

const char* const kUsage =
    "usage: tira [--device auto|hid|sim[:STATE_FILE]] [--clock real|virtual] [--trace FILE]\n"
    "            [--data-dir DIR] [--hidden] [--quit] [--version]\n"
    "\n"
    "  --device    the mouse: auto (a real TIRA when one is present, else the virtual\n"
    "              one), hid, or sim with its state in STATE_FILE; also $TIRA_DEVICE\n"
    "  --clock     virtual makes the virtual mouse's pauses instant\n"
    "  --trace     append every report the virtual mouse sees to FILE (JSON lines)\n"
    "  --data-dir  the data folder (profiles, macros); default $XDG_DATA_HOME/Ulvaro/TIRA\n"
    "  --hidden    start in the tray without showing the window\n"
    "  --quit      ask the running program to end (as its tray menu's Exit does)\n"
    "  --version   print the version\n";

} // namespace

int main(int argc, char** argv) {
    using namespace tira;
    std::vector<std::string> words(argv + 1, argv + argc);
    auto takeFlag = [&words](std::string_view flag) { return session::TakeFlag(words, flag); };
    if (takeFlag("--help") || takeFlag("-h")) {
        std::cout << kUsage;
        return 0;
    }
    if (takeFlag("--version")) {
        std::cout << "tira " << TIRA_VERSION << '\n';
        return 0;
    }
    const bool hidden = takeFlag("--hidden");
    const bool quit = takeFlag("--quit");
    session::SessionOptions options;
    std::string error;
    if (!session::TakeSessionOptions(words, options, error)) {
        std::cerr << "tira: " << error << '\n';
        return 2;
    }
    if (!words.empty()) {
        std::cerr << "tira: unknown argument " << words.front() << '\n' << kUsage;
        return 2;
    }
    const std::optional<std::filesystem::path> resolved = session::ResolveDataFolder(options, error);
    if (!resolved) {
        std::cerr << "tira: " << error << '\n';
        return 1;
    }
    const std::filesystem::path dataFolder = *resolved;
    const QString key = desktop::ConfigurationProgramKey(dataFolder);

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

    if (!desktop::DesktopDisplayAvailable()) {
        std::cerr << "tira: no display: TIRA is a desktop program. Without a desktop, run it under a virtual one:\n"
                     "  xvfb-run -a tira\n";
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TIRA"));
    QApplication::setApplicationVersion(QStringLiteral(TIRA_VERSION));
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
    app::AppOptions appOptions{dataFolder,
                               SkinResources::defaultFolder(QStringLiteral("TIRA_Skins")).toStdString(), hidden};
    DesktopMouseSettings desktopSettings = MakeDesktopMouseSettings();
    qInfo("tira: pointer settings: %s", desktopSettings.description.c_str());
    int status = 1;
    {
        app::CTiraApp program(std::move(appOptions), device, std::make_unique<desktop::QtAppSeams>(),
                              std::move(desktopSettings.settings));
        if (!program.start(std::move(instance))) return 1;
        status = QApplication::exec();
    }
    std::string saveError;
    if (!session->save(saveError)) std::cerr << "tira: cannot keep the virtual mouse's state: " << saveError << '\n';
    return status;
}
