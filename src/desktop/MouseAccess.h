#pragma once
// The configuration program's hold on the mouse: the link with its open handle, the
// device watch and the clock its pauses run on. Used on the device thread only
// (DeviceThread); the windows post jobs that take it. Started on the virtual mouse
// because no TIRA was there, it can move to a real one that arrives later.

#include <atomic>
#include <memory>

#include "device/DeviceWatch.h"
#include "device/MouseLink.h"
#include "platform/Clock.h"
#include "platform/HidTransport.h"

namespace tira::desktop {

class MouseAccess {
public:
    // `isVirtual`: the transport is the virtual mouse, which the windows say.
    MouseAccess(platform::HidTransport& transport, platform::Clock& clock, bool isVirtual);

    device::MouseLink& link() { return *link_; }
    device::DeviceWatch& watch() { return *watch_; }
    platform::Clock& clock() { return link_->clock(); }
    // Read from any thread: the windows name the virtual mouse where a user looks.
    bool isVirtual() const { return isVirtual_; }

    // The real backend to move to when a TIRA arrives while the virtual mouse stands in
    // for it, with the real clock its pauses need.
    void setHardware(std::unique_ptr<platform::HidTransport> hardware, std::unique_ptr<platform::Clock> realClock);
    bool canMoveToHardware() const { return hardware_ != nullptr && isVirtual_; }
    // From now on the real mouse: the virtual one's handle is closed, the watch starts
    // afresh (its first poll follows the real mouse's profile).
    void moveToHardware();

private:
    std::unique_ptr<platform::Clock> realClock_; // outlives the transport, which may keep time by it
    std::unique_ptr<platform::HidTransport> hardware_;
    std::unique_ptr<device::MouseLink> link_;
    std::unique_ptr<device::DeviceWatch> watch_;
    std::atomic<bool> isVirtual_;
};

} // namespace tira::desktop
