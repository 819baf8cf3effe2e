#pragma once
// The updater's progress bar: a SkinProgressBar that always fills from the left, the
// full picture's own height stretched to the bar's.

#include "skinkit/SkinProgressBar.h"

namespace tira::skinkit {

class UpdaterProgressBar : public SkinProgressBar {
    Q_OBJECT
public:
    using SkinProgressBar::SkinProgressBar;
    // Always from the left, the full picture's own height stretched to the bar's.
    Fill fill() const override;
};

} // namespace tira::skinkit
