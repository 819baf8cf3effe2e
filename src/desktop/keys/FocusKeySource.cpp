#include "desktop/keys/FocusKeySource.h"

#include <QKeyEvent>
#include <QWidget>

#include "desktop/keys/WindowKeySource.h"

namespace tira::desktop {

FocusKeySource::~FocusKeySource() { stop(); }

bool FocusKeySource::start(QWidget* window, KeySink deliver, std::string& reason) {
    QWidget* topLevel = window != nullptr ? window->window() : nullptr;
    if (topLevel == nullptr) {
        reason = "there is no window to take the keys from";
        return false;
    }
    // The native window exists once the window has been shown; asking for its id makes
    // it now otherwise, so a recording started early still hears the first key.
    if (topLevel->windowHandle() == nullptr) topLevel->winId();
    QWindow* native = topLevel->windowHandle();
    if (native == nullptr) {
        reason = "the window has no native window to listen on";
        return false;
    }
    stop();
    window_ = native;
    deliver_ = std::move(deliver);
    native->installEventFilter(this);
    return true;
}

void FocusKeySource::stop() {
    if (window_) window_->removeEventFilter(this);
    window_ = nullptr;
    deliver_ = {};
}

bool FocusKeySource::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched != window_ || (type != QEvent::KeyPress && type != QEvent::KeyRelease)) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->isAutoRepeat() && type == QEvent::KeyRelease) return false;
    // A copy: the receiver may stop this source while it handles the key.
    const KeySink deliver = deliver_;
    if (deliver) deliver(keyStrokeFromQt(*key));
    return false;
}

} // namespace tira::desktop
