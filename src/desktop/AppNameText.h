#pragma once
// An application's name in the language shown: a desktop entry's own Name as it is, a
// Steam game's composed name ("Steam game 570") in the words of the language shown, any
// other key as it is.

#include <QString>

#include "focus/AppKey.h"
#include "focus/DesktopCatalog.h"

namespace tira::desktop {

QString appNameText(const focus::DesktopCatalog& catalog, const focus::AppKey& app);

} // namespace tira::desktop
