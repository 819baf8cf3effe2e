#pragma once
// The updater's label: a SkinLabel that always writes in the updater's light face.

#include <QFont>

#include "skinkit/SkinLabel.h"

namespace tira::skinkit {

class UpdaterLabel : public SkinLabel {
    Q_OBJECT
public:
    using SkinLabel::SkinLabel;

    // "NeoSans-Light" 11 pixels when the face is available, "NeoSans" 15 otherwise.
    static QFont updaterFont();

    QFont drawingFont() const override { return updaterFont(); }
};

} // namespace tira::skinkit
