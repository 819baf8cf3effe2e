#pragma once
// Keeps the program in step with the mouse while it runs: whether it is there and its
// firmware version, read at start and after the mouse arrives ("-.--" once it is gone);
// the profile the user picks with the mouse's own button, asked for every two seconds
// while the window is in front; and, once, the word that a TIRA is there but this user
// may not open it. Everything that reaches the mouse runs on the device thread; what
// comes back is told as signals.

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>

namespace tira::profiles {
class ProfileSet;
} // namespace tira::profiles
namespace tira::desktop {
class DeviceThread;
class MouseAccess;
} // namespace tira::desktop

namespace tira::app {

inline constexpr int kProfilePollMs = 2000;

// Said once when a TIRA is there but this user may not use it.
inline constexpr const char* kAccessDeniedText = QT_TRANSLATE_NOOP(
    "MouseFollower",
    "A TIRA mouse is connected, but this user may not use it. Install the udev rule that lets the user at "
    "the desktop use the mouse:\n"
    "  tiractl udev-rule | sudo tee /etc/udev/rules.d/70-tira.rules\n"
    "  sudo udevadm control --reload && sudo udevadm trigger\n"
    "then unplug the mouse and plug it in again.");

class MouseFollower : public QObject {
    Q_OBJECT
public:
    // `profiles`: the poll finds the profile the mouse reports among them, by index.
    MouseFollower(desktop::DeviceThread& device, desktop::MouseAccess& mouse, const profiles::ProfileSet& profiles);
    ~MouseFollower() override;

    // Reads the firmware version (the program's start).
    void readFirmwareVersion();
    // A device interface arrived or went away (any device; only the TIRA counts).
    void deviceArrived(const std::string& path);
    void deviceRemoved(const std::string& path);
    // The mouse moved from the virtual one to a real one: the texts say so.
    void mouseChanged();

    // The poll asks the mouse only while the window is in front.
    void setWindowInFront(bool inFront);
    // While Apply runs the poll rests, and a reading that comes back meanwhile is
    // dropped: Apply activates its own profile.
    void setPaused(bool paused);
    // One beat of the poll.
    void pollProfile();

    // The firmware label's text: "1.24", "-.--", with " (virtual TIRA)" on the virtual mouse.
    QString firmwareText() const;
    // Whether the mouse was there at the last look (start, arrival, removal).
    bool mousePresent() const { return present_; }
    QTimer& pollTimer() { return pollTimer_; }

signals:
    void firmwareTextChanged(const QString& text);
    // The user picked a profile on the mouse: `profile` is the one of the five with the
    // index the mouse reports, or -1 when none has it. The desktop settings follow in
    // both cases.
    void profileChosenOnMouse(int profile);
    // Something the user should know that needs no answer.
    void notice(const QString& text);
    // The mouse came or went.
    void presenceChanged(bool present);

private:
    struct MouseCheck;
    void showMouseCheck(const MouseCheck& check);
    void showFirmwareVersion(const QString& version);

    desktop::DeviceThread& device_;
    desktop::MouseAccess& mouse_;
    const profiles::ProfileSet& profiles_;
    QTimer pollTimer_;
    bool inFront_ = false;
    bool paused_ = false;
    bool pollRunning_ = false;
    bool toldAccessDenied_ = false;
    bool present_ = false;
    QString firmwareVersion_ = QStringLiteral("-.--");
    // Results of device jobs are dropped once this object is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tira::app
