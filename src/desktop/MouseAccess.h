#pragma once
// The configuration program's hold on the mouse: the link with its open handle, the
// device watch and the clock its pauses run on. Used on the device thread only
// (DeviceThread); the windows post jobs that take it.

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
    MouseAccess(HidTransport& transport, Clock& clock, bool isVirtual)
        : link_(transport, clock), watch_(link_), isVirtual_(isVirtual) {}

    MouseLink& link() { return link_; }
    DeviceWatch& watch() { return watch_; }
    Clock& clock() { return link_.clock(); }
    // Read from any thread: the windows name the virtual mouse where a user looks.
    bool isVirtual() const { return isVirtual_; }

private:
    MouseLink link_;
    DeviceWatch watch_;
    std::atomic<bool> isVirtual_;
};

} // namespace tira::desktop
