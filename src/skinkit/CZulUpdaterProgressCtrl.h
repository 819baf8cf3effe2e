#pragma once
// The updater's progress bar: a CZulProgressCtrl that always fills from the left, the
// full picture's own height stretched to the bar's.

#include "skinkit/CZulProgressCtrl.h"

namespace tira {

class CZulUpdaterProgressCtrl : public CZulProgressCtrl {
    Q_OBJECT
public:
    using CZulProgressCtrl::CZulProgressCtrl;
    // Always from the left, the full picture's own height stretched to the bar's.
    Fill fill() const override;
};

} // namespace tira
