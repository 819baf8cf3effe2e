#pragma once
// Every key typed on a Wayland desktop, for the macro recorder, where the user may read
// the input devices (a member of the `input` group): the keyboards' evdev devices, read
// directly. A Wayland compositor lets no program hear the keys typed into another, so
// this is the one desktop-wide source there; it is used only where the system already
// lets the user read the devices, and only while a recording runs. The devices are
// opened read-only when the recording starts and closed as soon as it ends; they are
// never grabbed, so every key still reaches the desktop as before.

#include <QObject>
#include <QSocketNotifier>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/keys/KeyboardCapture.h"

namespace tira::desktop {

// The folder of the event devices.
inline constexpr const char* kInputDeviceFolder = "/dev/input";

struct EvdevKey {
    std::uint16_t code = 0; // linux/input-event-codes.h
    bool released = false;
};

// The keyboards among a folder's event devices, open for reading. No Qt.
class EvdevKeyboards {
public:
    // Opens every event device in `folder` that is a keyboard and that this user may
    // read. Null, with the reason, when there is none.
    static std::unique_ptr<EvdevKeyboards> open(const std::string& folder, std::string& error);
    // Whether this user may read a keyboard in `folder` (each device is closed at once).
    static bool readable(const std::string& folder);
    ~EvdevKeyboards();
    EvdevKeyboards(const EvdevKeyboards&) = delete;
    EvdevKeyboards& operator=(const EvdevKeyboards&) = delete;

    const std::vector<int>& descriptors() const { return fds_; }

    // Hands on each key event `fd` holds (a held key's repeats as presses, as on
    // Windows; mouse and pad buttons passed over) and returns at once when it holds no
    // more. False when the device is gone.
    static bool readKeys(int fd, const std::function<void(const EvdevKey&)>& deliver);

private:
    explicit EvdevKeyboards(std::vector<int> fds) : fds_(std::move(fds)) {}
    std::vector<int> fds_;
};

class EvdevKeySource final : public QObject, public KeySource {
    Q_OBJECT
public:
    explicit EvdevKeySource(std::string folder = kInputDeviceFolder) : folder_(std::move(folder)) {}
    ~EvdevKeySource() override;

    bool start(QWidget* window, KeySink deliver, std::string& reason) override;
    void stop() override;
    bool desktopWide() const override { return true; }
    // Whether the devices are open (only between start() and stop()).
    bool reading() const { return keyboards_ != nullptr; }

private:
    void readDevice(QSocketNotifier* notifier);

    std::string folder_;
    std::unique_ptr<EvdevKeyboards> keyboards_;
    std::vector<std::unique_ptr<QSocketNotifier>> notifiers_;
    KeySink deliver_;
};

} // namespace tira::desktop
