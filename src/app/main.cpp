// tira: the configuration program.
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/CTiraApp.h"
#include "cli/Cli.h"
#include "cli/DeviceSession.h"
#include "desktop/AppSeams.h"
#include "desktop/ProgramKeys.h"
#include "desktop/SingleInstance.h"
#include "platform/desktop/DesktopMouseSettings.h"
#include "profiles/DataFolder.h"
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
    cli::Args args(std::vector<std::string>(argv + 1, argv + argc));
    if (args.takeFlag("--help") || args.takeFlag("-h")) {
        std::cout << kUsage;
        return 0;
    }
    if (args.takeFlag("--version")) {
        std::cout << "tira " << TIRA_VERSION << '\n';
        return 0;
    }
    const bool hidden = args.takeFlag("--hidden");
    const bool quit = args.takeFlag("--quit");
    cli::GlobalOptions options;
    for (const char* name : {"--device", "--clock", "--trace", "--data-dir"}) {
        bool missing = false;
        const std::optional<std::string> value = args.takeOption(name, missing);
        if (missing) {
            std::cerr << "tira: " << name << " needs a value\n";
            return 2;
        }
        if (!value) continue;
        const std::string n = name;
        if (n == "--device") options.device = *value;
        if (n == "--clock") options.clock = *value;
        if (n == "--trace") options.trace = *value;
        if (n == "--data-dir") options.dataDir = *value;
    }
    if (!args.empty()) {
        std::cerr << "tira: unknown argument " << args[0] << '\n' << kUsage;
        return 2;
    }
    std::filesystem::path dataFolder;
    if (options.dataDir) {
        dataFolder = *options.dataDir;
    } else if (auto folder = DataFolder()) {
        dataFolder = *folder;
    } else {
        std::cerr << "tira: no data folder: set XDG_DATA_HOME or HOME, or pass --data-dir\n";
        return 1;
    }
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

    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariable("QT_QPA_PLATFORM").isEmpty()) {
        std::cerr << "tira: no display: TIRA is a desktop program. Without a desktop, run it under a virtual one:\n"
                     "  xvfb-run -a tira\n";
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TIRA"));
    QApplication::setApplicationVersion(QStringLiteral(TIRA_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);

    std::string error;
    std::unique_ptr<cli::DeviceSession> session = cli::DeviceSession::open(options, dataFolder, error);
    if (!session) {
        std::cerr << "tira: " << error << '\n';
        return 1;
    }
    app::AppDevice device{&session->transport(), &session->clock(), session->virtualMouse(), session->stateFile()};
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
