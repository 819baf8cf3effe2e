#pragma once
// The main window's five pages, and what the window and Apply do with them together:
// store the three settings pages into a profile, load them from one. A page is made
// when it is first needed (the window makes the mouse settings page with itself, the
// others once it has painted, or when a page button asks first); until then its pointer
// is null and the profile alone holds its values.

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

    // In page-button order (PageIndex); null where a page is not made yet.
    std::array<pages::Page*, kPageCount> inOrder() const { return {mouseSettings, sensor, lighting, macros, support}; }

    // The settings pages made so far into the profile: mouse settings, sensor, lighting.
    void storeInto(profiles::Profile& profile) const;
    // The settings pages made so far from the profile, in the same order; the mouse
    // settings page first gets the macro list for its macro menus.
    void loadFrom(const profiles::Profile& profile, const std::vector<pages::MacroListEntry>& macroList) const;
    // One page from the profile, as loadFrom does it (the sensor page is told afterwards);
    // nothing for a page that is not made or holds no profile values.
    void loadPage(int page, const profiles::Profile& profile,
                  const std::vector<pages::MacroListEntry>& macroList) const;
    // The mouse settings page alone into the profile and back.
    void storeAndReloadMouseSettings(profiles::Profile& profile,
                                     const std::vector<pages::MacroListEntry>& macroList) const;
};

// Puts the page `page` (PageIndex) into `pages`, made as a child of `parent`. The window
// asks once for each page it needs; a factory may put in more pages than the one asked
// for (all five at once, say), which the window then takes as made.
using PageFactory = std::function<void(QWidget* parent, int page, PageSet& pages)>;

} // namespace tira::app
