/*
 * Runs each mouse query as a job on the device thread and turns the answer into this object's
 * state and signals. For start, arrival and removal, a job fills a MouseCheck, and showMouseCheck
 * compares it with present_, firmwareVersion_ and toldAccessDenied_ before it emits anything. The
 * profile poll runs on pollTimer_, only while the window is in front, and pollRunning_ keeps at
 * most one poll job outstanding. Each result callback holds a copy of alive_, so an answer that
 * comes back after destruction is dropped.
 */
#include "skinkit/SkinLayout.h"
#include "app/MouseFollower.h"

#include <QCoreApplication>

#include "desktop/DeviceThread.h"
#include "desktop/MouseAccess.h"
#include "device/DeviceCommands.h"
#include "device/DeviceWatch.h"
#include "profiles/ProfileSet.h"
#include "wire/TiraWire.h"

namespace tira::app {

namespace {
QString toQ(const std::string& text) { return QString::fromStdString(text); }
} // namespace

// What the firmware label shows after trying the mouse (nothing when it stays as it is),
// and whether a TIRA was there but this user may not open it (the udev rule is missing).
struct MouseFollower::MouseCheck {
    std::optional<std::string> label;
    bool accessDenied = false;
    bool present = false; // the link has the mouse

    // Used after a failed open or on a TIRA path the watch gave no label for: the link's last
    // error decides whether the check reports a denied open, so other failures report no denial.
    static MouseCheck deniedOr(device::MouseLink& link, std::optional<std::string> label) {
        return {std::move(label), link.lastError().kind == platform::HidErrorKind::AccessDenied, link.devicePresent()};
    }
};

MouseFollower::MouseFollower(desktop::DeviceThread& device, desktop::MouseAccess& mouse,
                             const profiles::ProfileSet& profiles)
    : device_(device), mouse_(mouse), profiles_(profiles) {
    pollTimer_.setInterval(kProfilePollMs);
    connect(&pollTimer_, &QTimer::timeout, this, &MouseFollower::pollProfile);
}

// The flag is shared with every result callback still queued, and setting it false makes them
// return without touching this object.
MouseFollower::~MouseFollower() { *alive_ = false; }

void MouseFollower::readFirmwareVersion() {
    // The job captures the MouseAccess object itself rather than this, so the device-thread work
    // never goes through this object.
    desktop::MouseAccess& mouse = mouse_;
    device_.run(
        [&mouse]() -> MouseCheck {
            device::MouseLink& link = mouse.link();
            // An open link is reused, and an open is tried only when there is none. A failed open
            // ends the check with the unknown version text.
            if (!link.devicePresent() && !link.openMouseDevice()) {
                return MouseCheck::deniedOr(link, wire::kUnknownVersionText);
            }
            device::FirmwareVersionRecord record;
            // A failed read shows no version rather than a made-up 0.00.
            if (device::readFirmwareVersion(link, record) != device::DeviceResult::Done) {
                return {wire::kUnknownVersionText, false, link.devicePresent()};
            }
            return {wire::firmwareVersionText(record.version), false, link.devicePresent()};
        },
        [this, alive = alive_](const MouseCheck& check) {
            if (*alive) showMouseCheck(check);
        });
}

void MouseFollower::deviceArrived(const std::string& path) {
    desktop::MouseAccess& mouse = mouse_;
    device_.run(
        [&mouse, path] {
            std::optional<std::string> label = mouse.watch().onArrival(path);
            // A label from the watch, or a path that is not a TIRA interface, needs no permission
            // check. Only a TIRA path that yielded no label is tested for a denied open.
            if (label || !device::isTiraInterfacePath(path)) {
                return MouseCheck{label, false, mouse.link().devicePresent()};
            }
            return MouseCheck::deniedOr(mouse.link(), std::nullopt);
        },
        [this, alive = alive_](const MouseCheck& check) {
            if (*alive) showMouseCheck(check);
        });
}

void MouseFollower::deviceRemoved(const std::string& path) {
    desktop::MouseAccess& mouse = mouse_;
    device_.run(
        [&mouse, path] {
            return MouseCheck{mouse.watch().onRemoval(path), false, mouse.link().devicePresent()};
        },
        [this, alive = alive_](const MouseCheck& check) {
            if (*alive) showMouseCheck(check);
        });
}

void MouseFollower::mouseChanged() { showFirmwareVersion(firmwareVersion_); }

void MouseFollower::setWindowInFront(bool inFront) {
    inFront_ = inFront;
    if (inFront) {
        pollTimer_.start();
    } else {
        pollTimer_.stop();
    }
}

void MouseFollower::setPaused(bool paused) { paused_ = paused; }

void MouseFollower::pollProfile() {
    // A beat that comes while a job is outstanding is skipped, not queued.
    if (paused_ || pollRunning_ || !inFront_) return;
    pollRunning_ = true;
    desktop::MouseAccess& mouse = mouse_;
    // The init-capture takes the profile list by value when the poll starts, so the device thread
    // searches that copy.
    device_.run([&mouse, profiles = profiles_.all()] { return mouse.watch().pollActiveProfile(true, false, profiles); },
                [this, alive = alive_](const device::DeviceWatch::PollResult& result) {
                    if (!*alive) return;
                    pollRunning_ = false;
                    // Pausing does not cancel a job already running, so a reading that finishes
                    // after setPaused(true) is dropped here.
                    if (!result.changed || paused_) return;
                    emit profileChosenOnMouse(result.profileToSelect ? static_cast<int>(*result.profileToSelect) : -1);
                });
}

QString MouseFollower::firmwareText() const {
    if (!mouse_.isVirtual()) return firmwareVersion_;
    return firmwareVersion_ + QCoreApplication::translate("MouseFollower", " (virtual TIRA)");
}

void MouseFollower::showMouseCheck(const MouseCheck& check) {
    // presenceChanged fires only on a change, so repeated checks that find the mouse still there
    // stay silent.
    if (check.present != present_) {
        present_ = check.present;
        emit presenceChanged(present_);
    }
    if (check.label) showFirmwareVersion(toQ(*check.label));
    // The access notice goes out at most once for the life of this object, however many checks
    // report a denial.
    if (check.accessDenied && !toldAccessDenied_) {
        toldAccessDenied_ = true;
        emit notice(QCoreApplication::translate("MouseFollower", kAccessDeniedText));
    }
}

void MouseFollower::showFirmwareVersion(const QString& version) {
    firmwareVersion_ = version;
    emit firmwareTextChanged(firmwareText());
}

} // namespace tira::app
