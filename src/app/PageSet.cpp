#include "app/PageSet.h"

namespace tira::app {

void PageSet::storeInto(profiles::Profile& profile) const {
    mouseSettings->saveToProfile(profile);
    sensor->saveToProfile(profile);
    lighting->saveToProfile(profile);
}

void PageSet::loadFrom(const profiles::Profile& profile) const {
    mouseSettings->rebuildMacroMenus(macros->macroList());
    mouseSettings->loadFromProfile(profile);
    sensor->loadFromProfile(profile);
    lighting->loadFromProfile(profile);
    sensor->afterLoad();
}

void PageSet::storeAndReloadMouseSettings(profiles::Profile& profile) const {
    mouseSettings->saveToProfile(profile);
    mouseSettings->rebuildMacroMenus(macros->macroList());
    mouseSettings->loadFromProfile(profile);
}

} // namespace tira::app
