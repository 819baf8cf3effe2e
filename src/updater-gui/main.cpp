// tira-updater: the firmware updater.
#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QGuiApplication>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "desktop/Display.h"
#include "desktop/ProgramKeys.h"
#include "desktop/ShutdownInhibitor.h"
#include "desktop/SingleInstance.h"
#if defined(TIRA_HAVE_POSIX_LOCK)
#include "platform/posix/FlockLogFileLock.h"
#elif defined(_WIN32)
#include "platform/win32/Win32LogFileLock.h"
#endif
#include "io/ProgramData.h"
#include "layout/WindowLayouts.h"
#include "session/DeviceSession.h"
#include "session/SessionOptions.h"
#include "skinkit/SkinLayout.h"
#include "skinkit/SkinResources.h"
#include "updater-gui/UpdaterApp.h"
#include "updater-gui/UpdaterSeams.h"
#include "updater-gui/UpdaterVersion.h"
#include "updater-gui/UpdaterWindow.h"

#ifndef TIRA_UPDATER_APP_ID
#define TIRA_UPDATER_APP_ID "example.ulvaro.TiraUpdater"
#endif

namespace {

const char* const kUsage =
    "usage: tira-updater [--package DIR] [--device auto|hid|sim[:STATE_FILE]] [--clock real|virtual]\n"
    "                    [--trace FILE] [--data-dir DIR] [--version]\n"
    "\n"
    "  --package   the folder with config.ini and the firmware file it names; default the\n"
    "              program's own folder\n"
    "  --device    the mouse: auto (a real TIRA when one is present, else the virtual\n"
    "              one), hid, or sim with its state in STATE_FILE; also $TIRA_DEVICE\n"
    "  --clock     virtual makes the virtual mouse's pauses instant\n"
    "  --trace     append every report the virtual mouse sees to FILE (JSON lines)\n"
    "  --data-dir  the data folder (the log goes to its Log/PEMLALog.log); default\n"
    "              $XDG_DATA_HOME/Ulvaro/TIRA\n"
    "  --version   print the version\n";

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
        std::cout << "tira-updater " << updater_gui::kUpdaterVersion << '\n';
        return 0;
    }
    bool missingValue = false;
    const std::optional<std::string> package = session::takeOption(words, "--package", missingValue);
    if (missingValue) {
        std::cerr << "tira-updater: --package needs a value\n";
        return 2;
    }
    session::SessionOptions options;
    std::string error;
    if (!session::takeSessionOptions(words, options, error)) {
        std::cerr << "tira-updater: " << error << '\n';
        return 2;
    }
    if (!words.empty()) {
        std::cerr << "tira-updater: unknown argument " << words.front() << '\n' << kUsage;
        return 2;
    }
    const std::optional<std::filesystem::path> dataFolder = session::resolveDataFolder(options, error);
    if (!dataFolder) {
        std::cerr << "tira-updater: " << error << '\n';
        return 1;
    }

    // One updater per user: a second one ends here, without a window.
    auto instance = std::make_unique<desktop::SingleInstance>(desktop::updaterKey());
    QString lockError;
    switch (instance->acquire(&lockError)) {
    case desktop::SingleInstance::Role::Primary: break;
    case desktop::SingleInstance::Role::Secondary: std::cerr << "tira-updater: another updater is running\n"; return 1;
    case desktop::SingleInstance::Role::Failed:
        std::cerr << "tira-updater: " << lockError.toStdString() << '\n';
        return 1;
    }

    if (!desktop::desktopDisplayAvailable()) {
        std::cerr << "tira-updater: no display: the updater is a desktop program. Without a desktop, use\n"
                     "  tiractl firmware update DIR\n";
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(updater_gui::kUpdaterWindowTitle);
    QApplication::setApplicationVersion(QString::fromLatin1(updater_gui::kUpdaterVersion));
    // The desktop matches the window to its entry (and icon) by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(TIRA_UPDATER_APP_ID));
    // The program ends through its window's buttons, not when a message box closes.
    QApplication::setQuitOnLastWindowClosed(false);

    session::SessionError sessionError;
    std::unique_ptr<session::DeviceSession> session = session::DeviceSession::open(options, *dataFolder, sessionError);
    if (!session) {
        std::cerr << "tira-updater: " << sessionError.message << '\n';
        return sessionError.kind == session::SessionError::Kind::Usage ? 2 : 1;
    }
    // The package lies beside the program (or, installed, in its data directory) unless
    // --package names its folder.
    const std::filesystem::path packageFolder =
        package ? std::filesystem::path(*package)
                : io::findProgramData(QCoreApplication::applicationDirPath().toStdString(), "config.ini").parent_path();
    updater_gui::UpdaterAppOptions appOptions{
        *dataFolder, packageFolder,
        skinkit::SkinResources::defaultFolder(skinkit::toQString(layout::kUpdaterSkinFolder))};
#if defined(TIRA_HAVE_POSIX_LOCK)
    platform::FlockLogFileLock logLock; // tiractl appending to the same log waits its turn
    platform::LogFileLock* sharedLogLock = &logLock;
#elif defined(_WIN32)
    platform::Win32LogFileLock logLock; // the named event "MouseLogWrite" every program waits on
    platform::LogFileLock* sharedLogLock = &logLock;
#else
    platform::LogFileLock* sharedLogLock = nullptr;
#endif
    int status = 1;
    {
        updater_gui::UpdaterApp program(
            std::move(appOptions), session->transport(), session->clock(),
            std::make_unique<updater_gui::QtUpdaterSeams>(),
            std::make_unique<desktop::ShutdownInhibitor>(QDBusConnection::systemBus(), QStringLiteral("TIRA Updater"),
                                                         QStringLiteral("Writing new firmware into the mouse")),
            sharedLogLock);
        status = program.start(std::move(instance)) ? QApplication::exec() : program.exitCode();
    }
    std::string saveError;
    if (!session->save(saveError)) {
        std::cerr << "tira-updater: cannot keep the virtual mouse's state: " << saveError << '\n';
        if (status == 0) status = 1;
    }
    return status;
}
