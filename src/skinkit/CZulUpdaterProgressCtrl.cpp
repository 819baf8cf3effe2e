/*
 * Picks the updater bar's fill: the picture's leftmost filled columns at full height, stretched to
 * the bar.
 */
#include "skinkit/CZulUpdaterProgressCtrl.h"

namespace tira {

CZulProgressCtrl::Fill CZulUpdaterProgressCtrl::fill() const {
    const int filled = filledLength(width());
    const QRect source(0, 0, filled, full_.height());
    // No fill when nothing is filled, there is no picture, or the filled width runs past the
    // picture.
    if (filled <= 0 || full_.isNull() || !full_.rect().contains(source)) {
        return {};
    }
    return {source, QRect(0, 0, filled, height())};
}

} // namespace tira
