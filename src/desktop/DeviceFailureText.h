#pragma once
// Why a device operation failed, in the language shown, from the pieces the device layer
// gives besides its English reason: the link's own reasons translated, any other error
// said by its kind, always with its error number ("the mouse stayed busy (31)").

#include <QString>

#include "device/DeviceCommands.h"
#include "platform/HidTransport.h"

namespace tira::desktop {

// "" when nothing failed.
QString linkErrorText(const platform::HidError& error);
// Why a command was not done: its macros too long, else the link's error.
QString commandFailureText(const device::CommandResult& result);
// Why the mouse could not be opened: that error, or no TIRA connected at all.
QString openFailureText(const platform::HidError& error);

} // namespace tira::desktop
