#pragma once
// The main window's five pages, and what the window and Apply do with them together:
// store the three settings pages into a profile, load them from one.

#include <QWidget>

#include <array>
#include <functional>
#include <vector>

#include "pages/PageContract.h"

namespace tira::app {

inline constexpr int kPageCount = 5;
enum PageIndex : int { kMouseSettingsPage = 0, kSensorPage = 1, kLightingPage = 2, kMacroPage = 3, kSupportPage = 4 };

struct PageSet {
    pages::MouseSettingsPage* mouseSettings = nullptr;
    pages::SettingsPage* sensor = nullptr;
    pages::SettingsPage* lighting = nullptr;
    pages::AbstractMacroPage* macros = nullptr;
    pages::AbstractSupportPage* support = nullptr;

    // In page-button order (PageIndex).
    std::array<pages::Page*, kPageCount> inOrder() const { return {mouseSettings, sensor, lighting, macros, support}; }

    // The settings pages into the profile: mouse settings, sensor, lighting.
    void storeInto(profiles::Profile& profile) const;
    // The settings pages from the profile, in the same order; the mouse settings page
    // first gets the macro page's list for its macro menus, the sensor page is told
    // afterwards.
    void loadFrom(const profiles::Profile& profile) const;
    // The mouse settings page alone into the profile and back.
    void storeAndReloadMouseSettings(profiles::Profile& profile) const;
};

// Makes the pages as children of the window, in the order the window creates them.
using PageFactory = std::function<PageSet(QWidget* parent)>;

} // namespace tira::app
