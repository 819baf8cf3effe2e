/*
 * Carries out the PageSet operations by visiting only the page pointers that are not null. A page
 * not made yet is skipped, and its values stay in the profile.
 */
#include "app/PageSet.h"

namespace tira::app {

void PageSet::storeInto(profiles::Profile& profile) const {
    // The cast gives the initializer list a single element type, since mouseSettings is a
    // MouseSettingsPage pointer.
    for (pages::SettingsPage* page : {static_cast<pages::SettingsPage*>(mouseSettings), sensor, lighting}) {
        if (page != nullptr) page->saveToProfile(profile);
    }
}

void PageSet::loadFrom(const profiles::Profile& profile, const std::vector<pages::MacroListEntry>& macroList) const {
    for (const int page : {kMouseSettingsPage, kSensorPage, kLightingPage}) loadPage(page, profile, macroList);
}

void PageSet::loadPage(int page, const profiles::Profile& profile,
                       const std::vector<pages::MacroListEntry>& macroList) const {
    switch (page) {
    case kMouseSettingsPage:
        if (mouseSettings == nullptr) return;
        // The macro menus are rebuilt from the list before the profile's values are loaded into
        // the page.
        mouseSettings->rebuildMacroMenus(macroList);
        mouseSettings->loadFromProfile(profile);
        return;
    case kSensorPage:
        if (sensor == nullptr) return;
        sensor->loadFromProfile(profile);
        sensor->afterLoad();
        return;
    case kLightingPage:
        if (lighting != nullptr) lighting->loadFromProfile(profile);
        return;
    default: return;
    }
}

void PageSet::storeAndReloadMouseSettings(profiles::Profile& profile,
                                          const std::vector<pages::MacroListEntry>& macroList) const {
    // Unlike loadPage, this does not check for null, so the mouse settings page must already be
    // made.
    mouseSettings->saveToProfile(profile);
    mouseSettings->rebuildMacroMenus(macroList);
    mouseSettings->loadFromProfile(profile);
}

} // namespace tira::app
