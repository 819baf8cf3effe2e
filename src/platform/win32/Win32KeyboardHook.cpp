#include "platform/win32/Win32KeyboardHook.h"

#include <windows.h>

#include "platform/win32/Win32Text.h"

namespace tira::platform {

namespace {

// The one slot: the holder whose sink gets the keys, and its hook's handle for the
// next-hook call.
Win32KeyboardHook::Sink* holderSink = nullptr;
HHOOK holderHook = nullptr;

LRESULT CALLBACK keyboardHookProc(int code, WPARAM message, LPARAM data) {
    if (code >= 0 && holderSink != nullptr && *holderSink) {
        const auto* event = reinterpret_cast<const KBDLLHOOKSTRUCT*>(data);
        (*holderSink)(HookedKey{static_cast<std::uint16_t>(event->vkCode), (event->flags & LLKHF_UP) != 0});
    }
    // Never swallowed: the key goes on to the rest of the system.
    return ::CallNextHookEx(holderHook, code, message, data);
}

} // namespace

bool Win32KeyboardHook::start(Sink sink, std::string& reason) {
    if (hook_ != nullptr) {
        reason = "the keyboard hook is already running";
        return false;
    }
    if (holderHook != nullptr) {
        reason = "another part of the program holds the keyboard hook";
        return false;
    }
    HHOOK hook = ::SetWindowsHookExW(WH_KEYBOARD_LL, keyboardHookProc, ::GetModuleHandleW(nullptr), 0);
    if (hook == nullptr) {
        reason = "SetWindowsHookExW: " + systemMessage(::GetLastError());
        return false;
    }
    hook_ = hook;
    sink_ = std::move(sink);
    holderHook = hook;
    holderSink = &sink_;
    return true;
}

bool Win32KeyboardHook::stop() {
    if (hook_ == nullptr) return false;
    ::UnhookWindowsHookEx(static_cast<HHOOK>(hook_));
    if (holderHook == hook_) {
        holderHook = nullptr;
        holderSink = nullptr;
    }
    hook_ = nullptr;
    sink_ = nullptr;
    return true;
}

} // namespace tira::platform
