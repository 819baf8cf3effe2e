#pragma once
// Milliseconds from some fixed start; the kit's timing rules read it, and tests hand
// the controls a source of their own.

#include <QtGlobal>

#include <functional>

namespace tira::skinkit {

using TickSource = std::function<qint64()>;

// The steady clock in milliseconds.
TickSource steadyTicks();

} // namespace tira::skinkit
