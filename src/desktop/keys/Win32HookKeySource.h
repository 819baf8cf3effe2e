#pragma once
// The source of the keyboard capture's desktop scope on Windows: the low-level keyboard
// hook (platform/win32), which hears the keys typed into every program and passes each
// one on. Keys arrive on the GUI thread, whose Qt event loop runs the hook.

#include "desktop/keys/KeyboardCapture.h"
#include "platform/win32/Win32KeyboardHook.h"

namespace tira::desktop {

class Win32HookKeySource final : public KeySource {
public:
    bool start(QWidget* window, KeySink deliver, std::string& reason) override;
    void stop() override;
    bool desktopWide() const override { return true; }

private:
    platform::Win32KeyboardHook hook_;
    KeySink deliver_;
};

} // namespace tira::desktop
