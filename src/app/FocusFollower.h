#pragma once
// Switches the mouse's profile for the application in front while the program runs
// (window shown or in the tray): the program's side of focus::ApplicationFollower. It
// takes the desktop's reports of the window in front (desktop::DesktopFocusWatch, whose
// sources poll nothing), lets a focus change settle on a timer, sends the activation on the
// device thread, and tells the policy what the program does with the mouse: Apply (whose
// profile becomes the chosen one), the sensor page's tasks, the mouse coming and going,
// and the profile the window's poll reads (the mouse's own button). The rules file is
// watched, so rules tiractl changes hold at once. The policy's switches are told to the
// device watch, so the window's poll does not take them for the mouse's button.

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "focus/ApplicationFollower.h"
#include "focus/ProfileActivator.h"

namespace tira::platform {
class Clock;
struct FocusedWindow;
} // namespace tira::platform
namespace tira::profiles {
class ProfileSet;
} // namespace tira::profiles
namespace tira::desktop {
class DeviceThread;
class MouseAccess;
} // namespace tira::desktop

namespace tira::app {

class MainWindow;
class MouseFollower;

struct FocusFollowerSetup {
    const platform::Clock& clock; // what focus changes settle on
    desktop::DeviceThread& device;
    desktop::MouseAccess& mouse; // device thread only
    const profiles::ProfileSet& profiles;
    std::filesystem::path rulesFile;
    focus::DesktopCatalog catalog;
};

class FocusFollower : public QObject, private focus::ProfileActivator {
    Q_OBJECT
public:
    explicit FocusFollower(FocusFollowerSetup setup);
    ~FocusFollower() override;

    // Reads the rules and starts watching them. Returns what is wrong with a rules file
    // that cannot be used (for the user, in the language shown), else nothing.
    std::optional<QString> start();
    // The desktop's report: `window` is in front now.
    void windowChanged(const platform::FocusedWindow& window);
    // Follows what the window (Apply, the sensor page) and the mouse follower (the mouse
    // there or not, its own button) tell.
    void attach(MainWindow& window, MouseFollower& mouseFollower);

    focus::ApplicationFollower& follower() { return follower_; }
    bool following() const { return follower_.policy().following(); }
    // Turns following on or off, in the rules file too; followingChanged() tells the outcome.
    void setFollowing(bool on);
    // The rules changed here (the applications dialog): the tooltip may say otherwise now.
    void rulesChanged() { changed(); }
    // "Profile3 - for Steam game 570": the mouse's profile and why, in the language
    // shown; empty while not known.
    QString statusText() const;

    // Lets a settled focus change count; the timer calls it when the settling is over.
    void settle();
    QTimer& settleTimer() { return settle_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void statusChanged(const QString& text);
    void followingChanged(bool on);

private:
    void activateProfile(int profile) override;
    void readProfile() override;
    // The mouse's active profile (1 to 5), asked on the device thread; 0 when it cannot be read.
    void askMouseProfile(std::function<void(int profile)> answer);
    // After anything the policy was told: the timer for what settles, the tooltip's text,
    // and the mouse's profile asked for when the chosen one is not known yet.
    void changed();
    void reloadRules();
    void learnChosenProfile();
    int profileNumberOf(std::uint8_t index) const;
    void tellEnabledProfiles();

    FocusFollowerSetup setup_;
    focus::ApplicationFollower follower_;
    QFileSystemWatcher rulesWatch_;
    QTimer settle_;
    QString status_;
    bool chosenKnown_ = false;
    bool askingMouse_ = false;
    std::string toldRulesProblem_;
    // Results of device jobs are dropped once this object is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tira::app
