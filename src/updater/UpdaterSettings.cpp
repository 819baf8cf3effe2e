/*
 * Supplies the default enter-bootloader bytes from the build setting TIRA_BOOTLOADER_REQUEST; the
 * build fails without it.
 */
#include "updater/UpdaterSettings.h"

#ifndef TIRA_BOOTLOADER_REQUEST
#error "TIRA_BOOTLOADER_REQUEST comes from the build (src/updater/CMakeLists.txt)"
#endif

namespace tira::updater {

BootloaderRequest defaultBootloaderRequest() { return {TIRA_BOOTLOADER_REQUEST}; }

} // namespace tira::updater
