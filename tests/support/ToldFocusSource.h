#pragma once
// A focus source told from the test, as one fed over D-Bus is told from its method, and
// the windows it tells of.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/FocusSource.h"

namespace tira::test {

class ToldFocusSource final : public platform::FocusSource {
public:
    std::string_view name() const override { return "told"; }
    int descriptor() const override { return -1; }
    void processPending() override {}
    std::string failure() const override { return {}; }
    void show(const platform::FocusedWindow& window) { report(window); }
};

// A window with its X11 class and instance.
inline platform::FocusedWindow focusedWindow(std::uint64_t id, const char* windowClass, const char* instance) {
    platform::FocusedWindow window;
    window.window = id;
    window.windowClass = windowClass;
    window.instance = instance;
    return window;
}

} // namespace tira::test
