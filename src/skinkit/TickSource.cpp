/*
 * Makes the kit's default tick source: each call reads the steady clock afresh in whole
 * milliseconds.
 */
#include "skinkit/TickSource.h"

#include <chrono>

namespace tira::skinkit {

TickSource steadyTicks() {
    return [] {
        return static_cast<qint64>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count());
    };
}

} // namespace tira::skinkit
