#pragma once
// HID on Linux through the kernel's hidraw nodes: enumeration reads sysfs, the
// feature reports are the HIDIOCSFEATURE / HIDIOCGFEATURE ioctls, and failures keep
// their errno (mapped as HidrawErrors.h documents), which hidapi would reduce to text.

#include <filesystem>

#include "platform/HidTransport.h"

namespace tira::platform {

class HidrawTransport final : public HidTransport {
public:
    // The roots are parameters so that tests can enumerate a fake sysfs tree.
    explicit HidrawTransport(std::filesystem::path sysfsRoot = "/sys", std::filesystem::path devRoot = "/dev");

    // One entry per top-level collection of each <sysfs>/class/hidraw/hidrawN, in
    // node-number order, with the path <dev>/hidrawN. A node whose descriptor names no
    // collection is listed once with usage page and usage 0; one without a readable
    // HID_ID is left out.
    std::vector<HidInterfaceInfo> enumerate() override;

    // Opens the node read-write and checks that it is a hidraw node.
    std::unique_ptr<HidDevice> open(const std::string& path, HidError& error) override;

private:
    std::filesystem::path sysfsRoot_;
    std::filesystem::path devRoot_;
};

} // namespace tira::platform
