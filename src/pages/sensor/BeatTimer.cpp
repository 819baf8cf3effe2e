#include "pages/sensor/BeatTimer.h"

namespace tira::pages {

QtBeatTimer::QtBeatTimer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // The beat may stop or restart this timer, or end the window that owns it.
        if (const std::function<void()> beat = beat_) beat();
    });
}

void QtBeatTimer::start(int intervalMs, bool singleShot, std::function<void()> beat) {
    beat_ = std::move(beat);
    timer_.setSingleShot(singleShot);
    timer_.start(intervalMs);
}

BeatTimerFactory qtBeatTimers() {
    return [] { return std::make_unique<QtBeatTimer>(); };
}

} // namespace tira::pages
