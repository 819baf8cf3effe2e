/*
 * Builds the displayed name of an application: keys that are not desktop ids and that
 * steamAppNumber recognises get a translated "Steam game %1" label, and every other key uses the
 * catalog's display name.
 */
#include "desktop/AppNameText.h"

#include <QCoreApplication>

#include "focus/SteamApp.h"

namespace tira::desktop {

QString appNameText(const focus::DesktopCatalog& catalog, const focus::AppKey& app) {
    if (app.kind() != focus::AppKey::Kind::DesktopId) {
        if (const auto game = focus::steamAppNumber(app.text())) {
            return QCoreApplication::translate("AppName", "Steam game %1").arg(*game);
        }
    }
    return QString::fromStdString(catalog.displayName(app));
}

} // namespace tira::desktop
