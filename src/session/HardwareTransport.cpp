// The real HID backend the programs use on this platform: the hidraw backend on Linux,
// SetupAPI and the HID class driver on Windows, hidapi elsewhere.
#include "session/DeviceSession.h"

#if defined(TIRA_HAVE_HIDRAW)
#include "platform/linux/HidrawTransport.h"
#elif defined(TIRA_HAVE_WIN32_HID)
#include "platform/win32/Win32HidTransport.h"
#elif defined(TIRA_HAVE_HIDAPI)
#include "platform/hidapi/HidapiTransport.h"
#endif

namespace tira::session {

std::unique_ptr<platform::HidTransport> makeHardwareTransport() {
#if defined(TIRA_HAVE_HIDRAW)
    return std::make_unique<platform::HidrawTransport>();
#elif defined(TIRA_HAVE_WIN32_HID)
    return std::make_unique<platform::Win32HidTransport>();
#elif defined(TIRA_HAVE_HIDAPI)
    return std::make_unique<platform::HidapiTransport>();
#else
    return nullptr; // built without a HID library: only the virtual mouse is there
#endif
}

} // namespace tira::session
