/*
 * Connects the focus-following policy in follower_ to the rest of the program: desktop focus
 * reports, Apply and the sensor page's tasks, the mouse follower's presence and button reports,
 * and the rules file on disk all reach the policy, and each report ends in changed(). changed()
 * re-arms the single-shot settle timer from the policy's msUntilTick(), emits the tooltip text
 * when it differs from the last one, and may ask the mouse once for its profile. Activating or
 * reading a profile runs on the device thread through setup_.device.run, and each result callback
 * checks the shared alive_ flag first. Toward the policy, profiles are numbered from 1, while
 * ProfileSet entries and the window's signals count from 0, hence the +1 and -1 at each crossing.
 */
#include "app/FocusFollower.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>

#include "app/ApplySequence.h"
#include "app/MainWindow.h"
#include "app/MouseFollower.h"
#include "desktop/AppNameText.h"
#include "desktop/DeviceThread.h"
#include "desktop/FileProblemText.h"
#include "desktop/MouseAccess.h"
#include "device/DeviceCommands.h"
#include "platform/FocusSource.h"
#include "profiles/ProfileSet.h"

namespace tira::app {

namespace {

// Any task other than SurfaceAnalysis counts as the LiftOffTest activity.
focus::Activity activityOf(pages::MouseTask task) {
    return task == pages::MouseTask::SurfaceAnalysis ? focus::Activity::SurfaceAnalysis : focus::Activity::LiftOffTest;
}

// The program's own windows are not offered as applications to add: its program's file
// name and its desktop id name them.
void ignoreOwnWindows(focus::ApplicationFollower& follower) {
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString desktopId = QGuiApplication::desktopFileName();
    // With no desktop id, the second name is an empty QString; a name becomes an own application
    // only when AppKey::parse returns a key for it.
    for (const QString& name : {program, desktopId.isEmpty() ? QString() : desktopId + QStringLiteral(".desktop")}) {
        if (const auto key = focus::AppKey::parse(name.toStdString())) follower.setOwnApplication(*key);
    }
}

} // namespace

// follower_ is built from setup_'s members, so setup_ must be initialized first, as its
// declaration order gives; the catalog is moved out of setup_, so it is read later through
// follower_.catalog(), as statusText does.
FocusFollower::FocusFollower(FocusFollowerSetup setup)
    : setup_(std::move(setup)), follower_(setup_.clock, *this, setup_.rulesFile, std::move(setup_.catalog)) {
    settle_.setSingleShot(true);
    // A coarse timer may fire 5% late: 12 ms more on every switch.
    settle_.setTimerType(Qt::PreciseTimer);
    connect(&settle_, &QTimer::timeout, this, &FocusFollower::settle);
    // The policy's log lines go to Qt's warning output with the program's prefix.
    follower_.policy().setLog([](const std::string& line) { qWarning("tira: %s", line.c_str()); });
    // The filter on the application object lets eventFilter see LanguageChange and build the
    // tooltip text again.
    QCoreApplication::instance()->installEventFilter(this);
}

// Device jobs still running hold copies of alive_; clearing it makes their result callbacks return
// without touching this object.
FocusFollower::~FocusFollower() { *alive_ = false; }

std::optional<QString> FocusFollower::start() {
    ignoreOwnWindows(follower_);
    const focus::RulesLoadResult loaded = follower_.loadRules();
    // The failure is remembered so that reloadRules does not warn again about the same message.
    if (!loaded) toldRulesProblem_ = loaded.message;
    // tiractl writes the file anew (a rename into the folder): the folder is watched, and
    // the file too for an editor that writes it in place.
    rulesWatch_.addPath(QString::fromStdString(setup_.rulesFile.parent_path().string()));
    // The folder is watched even when the file is missing; the file can be watched only once it
    // exists, and reloadRules adds it then.
    if (std::filesystem::exists(setup_.rulesFile))
        rulesWatch_.addPath(QString::fromStdString(setup_.rulesFile.string()));
    connect(&rulesWatch_, &QFileSystemWatcher::directoryChanged, this, &FocusFollower::reloadRules);
    connect(&rulesWatch_, &QFileSystemWatcher::fileChanged, this, &FocusFollower::reloadRules);
    // Runs even after a failed load, so the timer and the tooltip follow whatever the policy
    // holds.
    changed();
    if (!loaded) return desktop::fileFailureText(loaded.problem, loaded.message);
    return std::nullopt;
}

// The lambdas capture policy by reference; it belongs to follower_, which lives as long as this
// object, the context of every connection made here.
void FocusFollower::attach(MainWindow& window, MouseFollower& mouseFollower) {
    focus::SwitchPolicy& policy = follower_.policy();
    const ApplySequence& apply = window.applySequence();
    connect(&apply, &ApplySequence::started, this, [this, &policy] {
        policy.setActivity(focus::Activity::Apply, true);
        changed();
    });
    connect(&apply, &ApplySequence::applied, this, [this, &policy](int profile, bool activated) {
        // Once Apply has written a profile, the chosen profile is known and learnChosenProfile no
        // longer asks the mouse; the enabled flags are told again before the policy hears the
        // outcome.
        chosenKnown_ = true;
        tellEnabledProfiles();
        // Apply's profile counts from 0 and the policy's from 1: profile 2 is told as 3.
        policy.applied(profile + 1, activated);
        changed();
    });
    connect(&apply, &ApplySequence::finished, this, [this, &policy] {
        policy.setActivity(focus::Activity::Apply, false);
        changed();
    });
    // The sensor page's tasks, once the page is made (the window makes its pages after
    // its first paint, or when their button is pressed first).
    auto watchSensorPage = [this, &policy](pages::SettingsPage* sensor) {
        connect(sensor, &pages::SettingsPage::mouseTaskRunning, this,
                [this, &policy](pages::MouseTask task, bool running) {
                    policy.setActivity(activityOf(task), running);
                    changed();
                });
    };
    // A sensor page that exists already is watched at once; otherwise pageMade hooks it up when
    // the page with index kSensorPage is made.
    if (window.pages().sensor != nullptr) {
        watchSensorPage(window.pages().sensor);
    } else {
        connect(&window, &MainWindow::pageMade, this, [&window, watchSensorPage](int page) {
            if (page == kSensorPage) watchSensorPage(window.pages().sensor);
        });
    }
    connect(&mouseFollower, &MouseFollower::presenceChanged, this, [this, &policy](bool present) {
        policy.setMousePresent(present);
        changed();
    });
    connect(&mouseFollower, &MouseFollower::profileChosenOnMouse, this, [this, &policy](int profile) {
        // Only non-negative profiles are passed on, plus one; changed() runs either way.
        if (profile >= 0) policy.mouseReported(profile + 1);
        changed();
    });
    // The policy starts from the current enabled flags and the mouse's presence, before any signal
    // arrives.
    tellEnabledProfiles();
    policy.setMousePresent(mouseFollower.mousePresent());
    changed();
}

void FocusFollower::windowChanged(const platform::FocusedWindow& window) {
    follower_.windowChanged(window);
    changed();
}

void FocusFollower::setFollowing(bool on) {
    // A message is logged when the update fails, and also when it succeeds but carries a message.
    if (const focus::RulesStore::Update updated = follower_.setFollowing(on); !updated || !updated.message.empty()) {
        qWarning("tira: %s", updated.message.c_str());
    }
    changed();
    // Told even when nothing changed: the tray's item shows the outcome, not the wish.
    emit followingChanged(following());
}

QString FocusFollower::statusText() const {
    const focus::FollowStatus status = follower_.policy().status();
    // Profile 0 means the policy knows no profile; the tooltip is then empty.
    if (status.profile == 0) return {};
    const QString profile =
        QString::fromStdU16String(setup_.profiles.at(static_cast<std::size_t>(status.profile - 1)).name);
    if (status.reason == focus::FollowStatus::Reason::Rule && status.app) {
        // The profile, and the application whose rule chose it.
        return QCoreApplication::translate("FocusFollower", "%1 - for %2")
            .arg(profile, desktop::appNameText(follower_.catalog(), *status.app));
    }
    if (status.reason == focus::FollowStatus::Reason::MouseButton) {
        return QCoreApplication::translate("FocusFollower", "%1 - chosen on the mouse").arg(profile);
    }
    return profile;
}

bool FocusFollower::eventFilter(QObject* watched, QEvent* event) {
    // The tooltip's text is told anew in the language chosen.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange) changed();
    // The event is passed on, never consumed.
    return QObject::eventFilter(watched, event);
}

void FocusFollower::settle() {
    // The policy's tick lets the settled focus change count; changed() then sets the timer for
    // whatever is due next.
    follower_.policy().tick();
    changed();
}

// The policy calls this through ProfileActivator with a number from 1; the index sent to the mouse
// is the one stored in that profile's entry, so profile 1 sends entry 0's index.
void FocusFollower::activateProfile(int profile) {
    const std::uint8_t index = setup_.profiles.at(static_cast<std::size_t>(profile - 1)).index;
    desktop::MouseAccess& mouse = setup_.mouse;
    setup_.device.run(
        [&mouse, index] {
            device::MouseLink& link = mouse.link();
            // The device is opened on demand; failing to open it, or to activate, reports false to
            // the policy.
            if (!link.devicePresent() && !link.openMouseDevice()) return false;
            if (!device::activateProfile(link, index).done()) return false;
            // Noted on the device thread before reporting success, so the window's poll sees this
            // switch as the program's own.
            mouse.watch().noteActivated(index);
            return true;
        },
        [this, alive = alive_](bool done) {
            if (!*alive) return;
            // The policy hears whether the activation worked, then changed() updates the timer and
            // the text.
            follower_.policy().activationFinished(done);
            changed();
        });
}

void FocusFollower::changed() {
    // A due time re-arms the single-shot timer: 150 ms until the tick starts it for 150 ms; no due
    // time stops it.
    if (const std::optional<std::uint64_t> due = follower_.policy().msUntilTick()) {
        settle_.start(static_cast<int>(*due));
    } else {
        settle_.stop();
    }
    // statusChanged is emitted only when the text differs from the one emitted last.
    if (const QString text = statusText(); text != status_) {
        status_ = text;
        emit statusChanged(text);
    }
    learnChosenProfile();
}

void FocusFollower::reloadRules() {
    const QString file = QString::fromStdString(setup_.rulesFile.string());
    // The file watch is added again whenever the file exists but is no longer among the watched
    // files, as after a rename into the folder.
    if (!rulesWatch_.files().contains(file) && QFileInfo::exists(file)) rulesWatch_.addPath(file);
    // followingChanged is emitted below only when the reload turned following on or off.
    const bool wasFollowing = following();
    if (const focus::RulesLoadResult loaded = follower_.loadRules(); !loaded) {
        // Said once for each damage, not at each look.
        if (loaded.message != toldRulesProblem_) qWarning("tira: %s", loaded.message.c_str());
        toldRulesProblem_ = loaded.message;
    } else {
        toldRulesProblem_.clear();
    }
    changed();
    if (following() != wasFollowing) emit followingChanged(following());
}

void FocusFollower::learnChosenProfile() {
    // Until Apply says, the chosen profile is the one the mouse is on when following
    // first matters (a rule there, the mouse present): one look at the mouse.
    if (chosenKnown_ || askingMouse_ || !following() || follower_.rules().empty()) return;
    if (!follower_.policy().mousePresent()) return;
    // askingMouse_ keeps a second ask from starting while one is on the device thread.
    askingMouse_ = true;
    askMouseProfile([this](int onMouse) {
        askingMouse_ = false;
        if (chosenKnown_) return; // Apply said meanwhile
        chosenKnown_ = true;
        focus::SwitchPolicy& policy = follower_.policy();
        // Where the mouse is first, so that choosing it sends nothing.
        if (onMouse != 0) policy.mouseReported(onMouse);
        // With no answer (0), the profile set's current index plus one is chosen: current index 0
        // gives profile 1.
        policy.setChosenProfile(onMouse != 0 ? onMouse : static_cast<int>(setup_.profiles.currentIndex()) + 1);
        changed();
    });
}

// The policy calls this through ProfileActivator; a profile that cannot be read is told as nullopt
// rather than 0.
void FocusFollower::readProfile() {
    askMouseProfile([this](int onMouse) {
        follower_.policy().profileRead(onMouse != 0 ? std::optional(onMouse) : std::nullopt);
        changed();
    });
}

// The read runs on the device thread and the answer on the result side: 0 when the device cannot
// be opened or read, else the profile number found by profileNumberOf.
void FocusFollower::askMouseProfile(std::function<void(int profile)> answer) {
    desktop::MouseAccess& mouse = setup_.mouse;
    setup_.device.run(
        [&mouse]() -> std::optional<std::uint8_t> {
            device::MouseLink& link = mouse.link();
            std::uint8_t index = 0;
            if (!link.devicePresent() && !link.openMouseDevice()) return std::nullopt;
            if (!device::readActiveProfile(link, index).done()) return std::nullopt;
            return index;
        },
        [this, alive = alive_, answer = std::move(answer)](std::optional<std::uint8_t> index) {
            if (*alive) answer(index ? profileNumberOf(*index) : 0);
        });
}

// Finds the entry holding the mouse's index: found in entry 2 gives 3; not found gives 0, the same
// as unreadable.
int FocusFollower::profileNumberOf(std::uint8_t index) const {
    for (std::size_t k = 0; k < profiles::kProfileCount; ++k) {
        if (setup_.profiles.at(k).index == index) return static_cast<int>(k) + 1;
    }
    return 0;
}

// Tells the policy each profile's enabled flag, numbered from 1.
void FocusFollower::tellEnabledProfiles() {
    for (std::size_t k = 0; k < profiles::kProfileCount; ++k) {
        follower_.policy().setProfileEnabled(static_cast<int>(k) + 1, setup_.profiles.at(k).enabled != 0);
    }
}

} // namespace tira::app
