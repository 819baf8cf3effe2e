#include "skinkit/SkinLayout.h"
#include "app/ConfigApp.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QSessionManager>
#include <QStringList>

#include <csignal>
#include <system_error>

#include "app/FocusFollower.h"
#include "app/MainWindow.h"
#include "app/MouseFollower.h"
#include "app/TrayIcon.h"
#include "desktop/AppSeams.h"
#include "desktop/DeviceThread.h"
#include "desktop/FileProblemText.h"
#include "app/MacroProblemText.h"
#include "desktop/MouseAccess.h"
#if !defined(_WIN32)
#include "desktop/UnixSignals.h"
#endif
#include "desktop/keys/DesktopKeySource.h"
#include "desktop/keys/WindowKeySource.h"
#include "device/DeviceWatch.h"
#include "io/DataFolder.h"
#include "desktop/LanguageChoice.h"
#include "layout/SkinFiles.h"
#include "macros/MacroLibrary.h"
#include "pages/buttons/ButtonsPage.h"
#include "pages/dialogs/ApplicationsDialog.h"
#include "pages/dialogs/SupportPage.h"
#include "pages/lighting/LightingPage.h"
#include "pages/macros/MacroPage.h"
#include "pages/sensor/SensorPage.h"
#include "platform/Clock.h"
#include "platform/SystemMouseSettings.h"
#include "platform/desktop/RefusalRecorder.h"
#if defined(TIRA_HAVE_FOCUS_WATCH)
#include <QDBusConnection>

#include "desktop/DesktopFocusWatch.h"
#endif
#include "platform/linux/UdevHidMonitor.h" // HidDeviceEvent, on every system
#if defined(_WIN32)
#include "platform/win32/Win32HidMonitor.h"
#endif
#include "profiles/ProfileSet.h"
#include "session/DeviceSession.h"
#include "sim/VirtualTira.h"
#include "skinkit/SkinResources.h"

#ifndef TIRA_VERSION
#define TIRA_VERSION "1.24"
#endif

namespace tira::app {

namespace {

int normalPicture(int element) { return layout::findSkinElement(element)->stateSlots[layout::kStateNormal]; }

// The large pictures the main window shows first, decoded whole: its background and the
// page it opens on. The other pages are made once the window is on the screen.
std::vector<int> firstPictures() {
    return {normalPicture(layout::kWindows.front().backgroundElement),
            normalPicture(pages::pageLayout("MouseSetting").backgroundElement)};
}

} // namespace

ConfigApp::ConfigApp(AppOptions options, AppDevice device, std::unique_ptr<desktop::AppSeams> seams,
                     std::unique_ptr<platform::SystemMouseSettings> systemSettings)
    : options_(std::move(options)), device_(device), seams_(std::move(seams)),
      systemSettings_(std::move(systemSettings)) {}

ConfigApp::~ConfigApp() {
    if (device_.virtualMouse != nullptr && deviceThread_) {
        // The listener reaches this object; no job may call it any more.
        deviceThread_->waitIdle();
        device_.virtualMouse->setDeviceChangeListener({});
    }
}

bool ConfigApp::start(std::unique_ptr<desktop::SingleInstance> instance) {
#if !defined(_WIN32) // Windows ends a program through its session (commitDataRequest)
    // Caught before a later start can find this one; handled once the event loop runs.
    signals_ = std::make_unique<desktop::UnixSignals>(std::initializer_list<int>{SIGTERM, SIGINT, SIGHUP});
    connect(signals_.get(), &desktop::UnixSignals::received, this, &ConfigApp::exitProgram);
#endif
    instance_ = std::move(instance);
    if (QString error; !instance_->listen(&error)) {
        // The program runs; only a later start cannot reach it.
        qWarning("tira: %s", qPrintable(error));
    }
    // The language first: every text from here on is in it, "ui load failed!" too.
    language_ = std::make_unique<desktop::LanguageChoice>(io::languageSettingsPath(options_.dataFolder));
    language_->applyStored();
    skin_ = std::make_unique<skinkit::SkinResources>(QString::fromStdString(options_.skinFolder.string()), *seams_);
    // The window's pictures decode on a thread of their own while the window is built; a
    // hidden start shows none of them.
    if (!options_.hidden) skin_->decodeAhead(firstPictures());
    // The pictures are decoded as the windows ask for them; that they are all there is
    // checked now, before any window shows.
    if (!skin_->verifySkinFiles()) return false;
    skin_->registerSkinFont();

    refusals_ = std::make_unique<platform::RefusalRecorder>(*systemSettings_);
    deviceThread_ = std::make_unique<desktop::DeviceThread>();
    mouse_ =
        std::make_unique<desktop::MouseAccess>(*device_.transport, *device_.clock, device_.virtualMouse != nullptr);
    // The pages' key capture reads the keys its pop-up gets through Qt (on X11 Super and
    // Print from the raw keys, as a window manager may keep them); the macro
    // recorder's, the whole desktop where it can be heard, else this program's windows.
    keyboard_.setSource(desktop::KeyScope::Window,
                        std::make_unique<desktop::WindowKeySource>(desktop::makeHeldBackKeySource()));
    keyboard_.setSource(desktop::KeyScope::Desktop, desktop::makeDesktopKeySource());

    profiles_ = std::make_unique<profiles::ProfileSet>(options_.dataFolder);
    std::error_code ec;
    std::filesystem::create_directories(io::profilesFolder(options_.dataFolder), ec);
    const profiles::ProfileSetLoad loaded = profiles_->load();
    profiles_->holdRefusedFiles(loaded);
    macroLibrary_ = std::make_unique<macros::MacroLibrary>(io::macroFolder(options_.dataFolder));
    const std::vector<macros::MacroProblem> macroProblems = macroLibrary_->loadMacroLibrary().pieces;
    follower_ = std::make_unique<MouseFollower>(*deviceThread_, *mouse_, *profiles_);
    makeWindow();
    const std::optional<QString> rulesProblem = startFollowingApplications();

    // From the decoded picture: an icon made from the file's name would first load every
    // image plug-in to find out what the file holds.
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(skin_->loadFile(
        QString::fromUtf8(layout::kAppIconFile.data(), static_cast<qsizetype>(layout::kAppIconFile.size()))))));
    // The window reads its pictures when it is shown; the decoded sheets go once it has.
    // Finding the tray asks the session bus and waits for the answers: a window to be
    // shown comes first.
    if (options_.hidden) {
        skin_->releasePictures();
        setUpTray();
    } else {
        connect(window_.get(), &MainWindow::firstPainted, this, [this] {
            skin_->releasePictures();
            setUpTray();
        });
    }
    connect(window_.get(), &MainWindow::putAway, this, &ConfigApp::tellHowToComeBack);

    connect(instance_.get(), &desktop::SingleInstance::requestReceived, this, [this](const QString& request) {
        if (request == desktop::kShowRequest) showWindow();
        if (request == desktop::kQuitRequest) exitProgram();
    });
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { exitProgram(); });

    watchDevices();
    if (!options_.hidden) showWindow();
    tellStartupProblems(loaded, macroProblems, rulesProblem);
    if (options_.hidden) tellHowToComeBack();
    return true;
}

void ConfigApp::makeWindow() {
    const QString version = QStringLiteral(TIRA_VERSION);
    skinkit::SkinResources& skin = *skin_;
    desktop::AppSeams& seams = *seams_;
    desktop::KeyboardCapture& keyboard = keyboard_;
    desktop::DeviceThread& device = *deviceThread_;
    desktop::MouseAccess& mouse = *mouse_;
    macros::MacroLibrary& library = *macroLibrary_;
    PageFactory makePages = [=, &skin, &seams, &keyboard, &device, &mouse, &library](QWidget* parent, int page,
                                                                                     PageSet& set) {
        switch (page) {
        case kMouseSettingsPage:
            set.mouseSettings = new pages::ButtonsPage(parent, skin, seams, keyboard, library);
            return;
        case kSensorPage: set.sensor = new pages::SensorPage(parent, skin, seams, device, mouse); return;
        case kLightingPage: set.lighting = new pages::LightingPage(parent, skin); return;
        case kMacroPage: set.macros = new pages::MacroPage(parent, skin, seams, keyboard, library); return;
        case kSupportPage: set.support = new pages::SupportPage(parent, skin, seams, version); return;
        default: return;
        }
    };
    ApplySetup apply{*refusals_,
                     [this] {
                         if (const std::string notice = refusals_->takeNotice(); !notice.empty()) {
                             seams_->notify(QString::fromStdString(notice) +
                                            QCoreApplication::translate("ConfigApp", ". The mouse itself is set up; the profile keeps them."));
                         }
                     },
                     device, mouse, library};
    window_ =
        std::make_unique<MainWindow>(MainWindowSetup{skin, seams, *profiles_, *follower_, std::move(apply),
                                                     std::move(makePages), version, QDir::homePath().toStdString(),
                                                     language_.get()});
    // A page made later holds what it was given, as the window does.
    connect(window_.get(), &MainWindow::pageMade, this, [this] { skin_->releasePictures(); });
}

void ConfigApp::setUpTray() {
    if (tray_ || exiting_) return;
    const bool skinnedMenu = QGuiApplication::platformName() == QLatin1String("xcb");
    tray_ = std::make_unique<TrayIcon>(QApplication::windowIcon(), skinnedMenu);
    tray_->setVirtualMouse(mouse_->isVirtual());
    connect(tray_.get(), &TrayIcon::showRequested, this, &ConfigApp::showWindow);
    connect(tray_.get(), &TrayIcon::exitRequested, this, &ConfigApp::exitProgram);
    tray_->setFollowing(focus_->following());
    tray_->setStatus(focus_->statusText());
    connect(tray_.get(), &TrayIcon::followingRequested, focus_.get(), &FocusFollower::setFollowing);
    connect(focus_.get(), &FocusFollower::followingChanged, tray_.get(), &TrayIcon::setFollowing);
    connect(focus_.get(), &FocusFollower::statusChanged, tray_.get(), &TrayIcon::setStatus);
    inTray_ = tray_->showIcon();
}

std::optional<QString> ConfigApp::startFollowingApplications() {
    focusClock_ = std::make_unique<platform::SteadyClock>();
    focus_ = std::make_unique<FocusFollower>(
        FocusFollowerSetup{*focusClock_, *deviceThread_, *mouse_, *profiles_, io::appRulesPath(options_.dataFolder),
                           focus::DesktopCatalog::scan(focus::DesktopCatalog::applicationFolders())});
    focus_->attach(*window_, *follower_);
    connect(window_.get(), &MainWindow::applicationsRequested, this, &ConfigApp::showApplications);
    std::optional<QString> rulesProblem = focus_->start();
#if defined(TIRA_HAVE_FOCUS_WATCH)
    focusWatch_ = std::make_unique<desktop::DesktopFocusWatch>(QDBusConnection::sessionBus());
    connect(focusWatch_.get(), &desktop::DesktopFocusWatch::failed, this, [](const QString& why) {
        qWarning("tira: the application in front is no longer followed: %s", qPrintable(why));
    });
    if (!focusWatch_->start(desktop::DesktopFocusWatch::Session::fromEnvironment(),
                            [this](const platform::FocusedWindow& window) { focus_->windowChanged(window); })) {
        qInfo("tira: the application in front is not followed: %s", qPrintable(focusWatch_->problem()));
    }
#else
    qInfo("tira: the application in front is not followed on this system");
#endif
    return rulesProblem;
}

void ConfigApp::showApplications(int profile) {
    // Applications installed since the last look are offered too.
    focus_->follower().setCatalog(focus::DesktopCatalog::scan(focus::DesktopCatalog::applicationFolders()));
    pages::ApplicationsDialog dialog(profile + 1, window_.get(), *skin_, focus_->follower(), [this](int number) {
        return QString::fromStdU16String(profiles_->at(static_cast<std::size_t>(number - 1)).name);
    });
    connect(&dialog, &pages::ApplicationsDialog::rulesChanged, focus_.get(), &FocusFollower::rulesChanged);
#if defined(TIRA_HAVE_FOCUS_WATCH)
    // Where the desktop does not say which window is in front, the dialog says why.
    if (const QString problem = focusWatch_->problem(); !problem.isEmpty()) dialog.say(problem);
#endif
    seams_->runModal(dialog);
}

void ConfigApp::tellHowToComeBack() {
    setUpTray();
    if (inTray_ || toldHowToComeBack_ || exiting_) return;
    toldHowToComeBack_ = true;
    qInfo("tira: %s", qPrintable(kRunningWithoutTray));
    // The desktop's notification where it has one, else a box that blocks nothing.
    const QString notice = skinkit::translatedConstant("ConfigApp", kRunningWithoutTray);
    if (!seams_->sendDesktopNotification(notice)) seams_->notify(notice);
}

void ConfigApp::tellStartupProblems(const profiles::ProfileSetLoad& loaded,
                                    const std::vector<macros::MacroProblem>& macroProblems,
                                    const std::optional<QString>& rulesProblem) {
    // Said once the program runs, each box after the one before: the program's exit path
    // works while they are open.
    QStringList lines;
    if (!loaded.folderProblem.empty()) {
        lines << QCoreApplication::translate("ConfigApp", "The profile folder cannot be read: ") +
                     desktop::fileFailureText(loaded.folder, loaded.folderProblem) +
                     QCoreApplication::translate(
                         "ConfigApp", "\nThe profiles in it are shown with their defaults, but none is saved over its "
                                      "file or written into the mouse until the folder can be read.");
    }
    for (const profiles::ProfileFileOutcome& file : loaded.files) {
        if (file.state == profiles::ProfileFileState::Damaged) {
            lines << desktop::fileFailureText(file.problem, file.message) +
                         QCoreApplication::translate(
                             "ConfigApp", "\nThis profile starts from its defaults; the file is kept beside it.");
        } else if (file.state == profiles::ProfileFileState::Unreadable && loaded.folderProblem.empty()) {
            lines << desktop::fileFailureText(file.problem, file.message) +
                         QCoreApplication::translate(
                             "ConfigApp", "\nThis profile is shown with its defaults, but neither saved over its file "
                                          "nor written into the mouse until the file can be read.");
        }
    }
    // What the macro library could not read, in one box.
    if (!macroProblems.empty()) {
        QStringList macroLines;
        for (const macros::MacroProblem& problem : macroProblems) macroLines << macroProblemText(problem);
        lines << macroLines.join(QLatin1Char('\n'));
    }
    if (rulesProblem) {
        lines << *rulesProblem + QCoreApplication::translate(
                                     "ConfigApp",
                                     "\nNo application switches the mouse's profile until the file can be read; the "
                                     "first change to the applications keeps it beside under another name.");
    }
    for (const QString& line : lines) qWarning("tira: %s", qPrintable(line));
    QMetaObject::invokeMethod(
        this,
        [this, lines] {
            for (const QString& line : lines) {
                if (exiting_) return;
                seams_->showMessage(line);
            }
        },
        Qt::QueuedConnection);
}

void ConfigApp::watchDevices() {
    if (device_.virtualMouse == nullptr) {
        watchHidDevices();
        return;
    }
    // The virtual mouse tells of plugging and unplugging on the device thread.
    device_.virtualMouse->setDeviceChangeListener([this](const std::string& path, bool arrived) {
        deviceThread_->deliver([this, path, arrived] {
            if (arrived) {
                follower_->deviceArrived(path);
            } else {
                follower_->deviceRemoved(path);
            }
        });
    });
    watchSharedState();
    if (device_.autoDevice && device_.realClock) {
        if (std::unique_ptr<platform::HidTransport> hardware = session::makeHardwareTransport()) {
            mouse_->setHardware(std::move(hardware), std::make_unique<platform::SteadyClock>());
            watchHidDevices();
        }
    }
}

void ConfigApp::watchSharedState() {
    if (device_.virtualStateFile.empty()) return;
    const QString file = QString::fromStdString(device_.virtualStateFile.string());
    const QString folder = QString::fromStdString(device_.virtualStateFile.parent_path().string());
    stateWatcher_ = std::make_unique<QFileSystemWatcher>();
    // Every write replaces the file, so the folder is watched (a new file appears in it);
    // the file too, for a writer that changes it in place.
    stateWatcher_->addPath(folder.isEmpty() ? QStringLiteral(".") : folder);
    if (QFileInfo::exists(file)) stateWatcher_->addPath(file);
    auto changed = [this, file] {
        if (QFileInfo::exists(file) && !stateWatcher_->files().contains(file)) stateWatcher_->addPath(file);
        // One sync waits at a time; it reads the file when it runs, so it takes in every
        // change made before. A change during a sync queues the next one. This program's
        // own reports write the file too: the sync then finds nothing new and writes nothing.
        if (syncQueued_.exchange(true)) return;
        sim::VirtualTira* shared = device_.virtualMouse;
        deviceThread_->run(
            [this, shared] {
                syncQueued_ = false;
                std::string error;
                if (!shared->syncWithSharedState(&error)) return error;
                return std::string();
            },
            [](const std::string& error) {
                if (!error.empty()) qWarning("tira: %s", error.c_str());
            });
    };
    connect(stateWatcher_.get(), &QFileSystemWatcher::directoryChanged, this, changed);
    connect(stateWatcher_.get(), &QFileSystemWatcher::fileChanged, this, changed);
}

void ConfigApp::watchHidDevices() {
    std::string error;
#if defined(_WIN32)
    hidMonitor_ = platform::Win32HidMonitor::create(error);
    if (!hidMonitor_) {
        seams_->showMessage(QCoreApplication::translate("ConfigApp", "RegisterDeviceNotification Failed!"));
        return;
    }
    // Queued: the notification arrives inside the window procedure.
    hidMonitor_->setWakeUp([this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                while (const std::optional<platform::HidInterfaceEvent> event = hidMonitor_->receive()) {
                    platform::HidDeviceEvent same;
                    same.action = event->action == platform::HidInterfaceEvent::Action::Arrived
                                      ? platform::HidDeviceEvent::Action::Arrived
                                      : platform::HidDeviceEvent::Action::Removed;
                    same.path = event->path;
                    hidEvent(same);
                }
            },
            Qt::QueuedConnection);
    });
#else
    udev_ = platform::UdevHidMonitor::create(error);
    if (!udev_) {
        seams_->showMessage(QCoreApplication::translate("ConfigApp", "RegisterDeviceNotification Failed!"));
        return;
    }
    udevNotifier_ = std::make_unique<QSocketNotifier>(udev_->fd(), QSocketNotifier::Read);
    connect(udevNotifier_.get(), &QSocketNotifier::activated, this, [this] {
        while (const std::optional<platform::HidDeviceEvent> event = udev_->receive()) hidEvent(*event);
    });
#endif
}

void ConfigApp::hidEvent(const platform::HidDeviceEvent& event) {
    if (event.action == platform::HidDeviceEvent::Action::Arrived) {
        if (mouse_->canMoveToHardware() && device::isTiraInterfacePath(event.path)) {
            // A real TIRA arrived while the virtual one stood in: from now on the real one.
            sim::VirtualTira* stand_in = device_.virtualMouse;
            desktop::MouseAccess& mouse = *mouse_;
            deviceThread_->run(
                [&mouse, stand_in] {
                    stand_in->setDeviceChangeListener({});
                    mouse.moveToHardware();
                    return true;
                },
                [this](bool) {
                    stateWatcher_.reset();
                    if (tray_) tray_->setVirtualMouse(false);
                    follower_->mouseChanged();
                });
        }
        follower_->deviceArrived(event.path);
    }
    if (event.action == platform::HidDeviceEvent::Action::Removed) follower_->deviceRemoved(event.path);
}

void ConfigApp::showWindow() {
    if (!window_) return;
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void ConfigApp::exitProgram() {
    if (exiting_ || !window_) return;
    exiting_ = true;
    if (tray_) tray_->removeIcon();
    if (const io::FileResult saved = macroLibrary_->saveMacroLibrary(); !saved) {
        // Nobody may be there to answer a box (a logout, a signal): stderr and the desktop.
        const QString text = QCoreApplication::translate("ConfigApp", "The macro library was not saved: ") +
                             desktop::fileFailureText(saved);
        qWarning("tira: %s", qPrintable(text));
        seams_->sendDesktopNotification(text);
        exitCode_ = 1;
    }
    // A write into the mouse in progress is finished, never cut short.
    deviceThread_->waitIdle();
    // exit, not quit: quit asks the windows first, and the main window only hides when
    // asked. It ends every event loop running, a message box's too.
    QCoreApplication::exit(exitCode_);
}

} // namespace tira::app
