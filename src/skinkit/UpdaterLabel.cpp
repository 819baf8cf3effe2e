/*
 * Picks the updater's label font, preferring the light face at 11 when the system can supply it.
 */
#include "skinkit/UpdaterLabel.h"

#include <QFontDatabase>

#include "skinkit/SkinResources.h"

namespace tira::skinkit {

QFont UpdaterLabel::updaterFont() {
    const QString light = QStringLiteral("NeoSans-Light");
    // A family the font database lacks still counts when Qt has substitutes registered for it.
    if (QFontDatabase::hasFamily(light) || !QFont::substitutes(light).isEmpty()) {
        QFont font = skinFont(light, 11);
        font.setStyleStrategy(QFont::PreferQuality);
        return font;
    }
    return skinFont(QStringLiteral("NeoSans"), 15);
}

} // namespace tira::skinkit
