#pragma once
// Settings of the updater that belong to the mouse rather than to a package.

#include "updater/BootloaderProtocol.h"

namespace tira::updater {

// The four bytes the mouse's firmware wants with the enter-bootloader command
// before it leaves normal mode. The value is the build setting
// TIRA_BOOTLOADER_REQUEST (CMake), set in that one place.
BootloaderRequest defaultBootloaderRequest();

struct UpdaterSettings {
    BootloaderRequest bootloaderRequest = defaultBootloaderRequest();
};

} // namespace tira::updater
