/*
 * Owns the link over a transport and the watch over that link, and keeps an optional real
 * transport and clock to switch to. moveToHardware() replaces both the link and the watch.
 */
#include "desktop/MouseAccess.h"

namespace tira::desktop {

MouseAccess::MouseAccess(platform::HidTransport& transport, platform::Clock& clock, bool isVirtual)
    : link_(std::make_unique<device::MouseLink>(transport, clock)),
      watch_(std::make_unique<device::DeviceWatch>(*link_)), isVirtual_(isVirtual) {}

void MouseAccess::setHardware(std::unique_ptr<platform::HidTransport> hardware,
                              std::unique_ptr<platform::Clock> realClock) {
    hardware_ = std::move(hardware);
    realClock_ = std::move(realClock);
}

void MouseAccess::moveToHardware() {
    if (!canMoveToHardware()) return;
    link_->close();
    auto link = std::make_unique<device::MouseLink>(*hardware_, *realClock_);
    // The new watch is assigned before link_, so the old watch is destroyed while the old link it
    // watches still exists.
    watch_ = std::make_unique<device::DeviceWatch>(*link);
    link_ = std::move(link);
    isVirtual_ = false;
}

} // namespace tira::desktop
