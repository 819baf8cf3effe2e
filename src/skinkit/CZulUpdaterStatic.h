#pragma once
// The updater's label: a CZulStatic that always writes in the updater's light face.

#include <QFont>

#include "skinkit/CZulStatic.h"

namespace tira {

class CZulUpdaterStatic : public CZulStatic {
    Q_OBJECT
public:
    using CZulStatic::CZulStatic;

    // "NeoSans-Light" 11 pixels when the face is available, "NeoSans" 15 otherwise.
    static QFont updaterFont();

    QFont drawingFont() const override { return updaterFont(); }
};

} // namespace tira
