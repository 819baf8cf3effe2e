// tira-updater: the firmware updater.
#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QGuiApplication>

#include <memory>
#include <optional>
#include <string>

#include "desktop/ProgramKeys.h"
#include "desktop/ProgramStart.h"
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
#include "skinkit/SkinLayout.h"
#include "skinkit/SkinResources.h"
#include "updater-gui/UpdaterApp.h"
#include "updater-gui/UpdaterSeams.h"
#include "updater-gui/UpdaterVersion.h"
#include "updater-gui/UpdaterWindow.h"

#ifndef TIRA_UPDATER_APP_ID
// The application identifier handed to ProgramStart below; a build that defines
// TIRA_UPDATER_APP_ID itself replaces this one.
#define TIRA_UPDATER_APP_ID "example.ulvaro.TiraUpdater"
#endif

namespace {

// The usage text ProgramStart is given; it names every option main or the session takes.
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
    // The last string is the text meant for a start without a display, pointing to the
    // command-line tool instead.
    desktop::ProgramStart start({"tira-updater", updater_gui::kUpdaterVersion, kUsage,
                                 updater_gui::kUpdaterWindowTitle, QStringLiteral(TIRA_UPDATER_APP_ID),
                                 "no display: the updater is a desktop program. Without a desktop, use\n"
                                 "  tiractl firmware update DIR\n"},
                                argc, argv);
    // Help or version ends the program here with the status given, before any other option is
    // read.
    if (const std::optional<int> done = start.takeHelpOrVersion()) return *done;
    bool missingValue = false;
    // missingValue turns true when --package has no value after it.
    const std::optional<std::string> package = start.takeOption("--package", missingValue);
    if (missingValue) {
        start.complain("--package needs a value");
        return 2;
    }
    // The session's own options (the device, clock, trace and data folder of the usage text) are
    // taken here; a returned status ends the program.
    if (const std::optional<int> done = start.takeSessionOptions()) return *done;

    // One updater per user: a second one ends here, without a window.
    switch (start.acquireInstance(desktop::updaterKey())) {
    case desktop::SingleInstance::Role::Primary: break;
    // The second updater exits with status 1 after saying why; a failed lock also gives 1, with no
    // message here.
    case desktop::SingleInstance::Role::Secondary: start.complain("another updater is running"); return 1;
    case desktop::SingleInstance::Role::Failed: return 1;
    }

    // The instance lock is taken before the application starts, so a second updater never shows a
    // window; applicationDirPath below needs the application object.
    if (const std::optional<int> done = start.startApplication()) return *done;
    // The package lies beside the program (or, installed, in its data directory) unless
    // --package names its folder.
    const std::filesystem::path packageFolder =
        package ? std::filesystem::path(*package)
                : io::findProgramData(QCoreApplication::applicationDirPath().toStdString(), "config.ini").parent_path();
    // The data folder comes from the session options or their default, and the skin folder from
    // the skin library's default place.
    updater_gui::UpdaterAppOptions appOptions{
        start.dataFolder(), packageFolder,
        skinkit::SkinResources::defaultFolder(skinkit::toQString(layout::kUpdaterSkinFolder))};
#if defined(TIRA_HAVE_POSIX_LOCK)
    platform::FlockLogFileLock logLock; // tiractl appending to the same log waits its turn
    // The lock outlives the app's block, since UpdaterApp keeps only this pointer.
    platform::LogFileLock* sharedLogLock = &logLock;
#elif defined(_WIN32)
    platform::Win32LogFileLock logLock; // the named event "MouseLogWrite" every program waits on
    platform::LogFileLock* sharedLogLock = &logLock;
#else
    // Without a platform lock the app runs with none, which its constructor allows.
    platform::LogFileLock* sharedLogLock = nullptr;
#endif
    int status = 1;
    {
        // Scoped so the app, its window, flow and inhibitor are gone before finish runs; the seams
        // and the inhibitor, which asks the system bus with a name and a reason, pass to the app.
        updater_gui::UpdaterApp program(
            std::move(appOptions), start.session().transport(), start.session().clock(),
            std::make_unique<updater_gui::QtUpdaterSeams>(),
            std::make_unique<desktop::ShutdownInhibitor>(QDBusConnection::systemBus(), QStringLiteral("TIRA Updater"),
                                                         QStringLiteral("Writing new firmware into the mouse")),
            sharedLogLock);
        // The single-instance lock passes to the app; a failed start, such as a missing picture,
        // skips the event loop and returns the app's exit code.
        status = program.start(start.takeInstance()) ? QApplication::exec() : program.exitCode();
    }
    // The event loop's status, or the start's exit code, goes through finish to become main's
    // result.
    return start.finish(status, true);
}
