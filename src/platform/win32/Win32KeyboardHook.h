#pragma once
// The low-level keyboard hook (WH_KEYBOARD_LL) through which the key capture and the
// macro recorder hear every key of the desktop on Windows. The hook procedure only
// hands the key on (virtual-key code, press or release) and always passes it to the
// next hook, so every key still reaches the program that has the focus.
//
// Windows calls a low-level hook with no room for a context, so the hook is one slot
// for the whole process: one holder at a time. start() refuses, with the reason, while
// another hook object holds it; stop() unhooks exactly once, and only its own holder's
// hook. The keys arrive on the thread that started the hook, through its message loop.

#include <cstdint>
#include <functional>
#include <string>

namespace tira::platform {

struct HookedKey {
    std::uint16_t virtualKey = 0;
    bool released = false;
    friend bool operator==(const HookedKey&, const HookedKey&) = default;
};

class Win32KeyboardHook {
public:
    using Sink = std::function<void(const HookedKey&)>;

    Win32KeyboardHook() = default;
    ~Win32KeyboardHook() { stop(); }
    Win32KeyboardHook(const Win32KeyboardHook&) = delete;
    Win32KeyboardHook& operator=(const Win32KeyboardHook&) = delete;

    // Installs the hook (SetWindowsHookExW with the program's module and thread 0).
    // False with the reason when another holder has it or Windows refuses.
    bool start(Sink sink, std::string& reason);
    // Removes the hook if this object installed it; true when it did just now.
    bool stop();
    bool active() const { return hook_ != nullptr; }

private:
    void* hook_ = nullptr;
    Sink sink_;
};

} // namespace tira::platform
