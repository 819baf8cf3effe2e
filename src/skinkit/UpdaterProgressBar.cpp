/*
 * Computes the updater bar's fill as a left strip of the full picture.
 */
#include "skinkit/UpdaterProgressBar.h"

namespace tira::skinkit {

SkinProgressBar::Fill UpdaterProgressBar::fill() const {
    const int filled = filledLength(width());
    const QRect source(0, 0, filled, full_.height());
    // No fill when nothing is filled, no picture is loaded, or the strip runs past it.
    if (filled <= 0 || full_.isNull() || !full_.rect().contains(source)) {
        return {};
    }
    return {source, QRect(0, 0, filled, height())};
}

} // namespace tira::skinkit
