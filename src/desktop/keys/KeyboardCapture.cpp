#include "desktop/keys/KeyboardCapture.h"

#include <utility>

namespace tira::desktop {

namespace {
std::size_t slot(KeyScope scope) { return scope == KeyScope::Window ? 0 : 1; }
} // namespace

KeyboardCapture::~KeyboardCapture() {
    if (active_ != nullptr) active_->stop();
}

void KeyboardCapture::setSource(KeyScope scope, std::unique_ptr<KeySource> source) {
    std::unique_ptr<KeySource>& place = sources_[slot(scope)];
    if (place.get() == active_ && active_ != nullptr) {
        // The holder's source goes: the holder gets no more keys, and its token still
        // gives the capture back.
        active_->stop();
        active_ = nullptr;
    }
    place = std::move(source);
}

bool KeyboardCapture::hasSource(KeyScope scope) const { return sources_[slot(scope)] != nullptr; }

bool KeyboardCapture::desktopWide(KeyScope scope) const {
    const KeySource* source = sources_[slot(scope)].get();
    return source != nullptr && source->desktopWide();
}

KeyboardCapture::Grant KeyboardCapture::acquire(std::string owner, KeyScope scope, QWidget* window, KeySink sink) {
    if (holder_ != 0) return {0, "the keyboard is taken by " + holderName_};
    KeySource* source = sources_[slot(scope)].get();
    if (source == nullptr) {
        return {0, scope == KeyScope::Desktop ? "the keys of the whole desktop cannot be read on this desktop"
                                              : "the keys of a window cannot be read here"};
    }
    const Token token = ++lastToken_;
    auto deliverToHolder = [this, token](const KeyStroke& stroke) { deliver(token, stroke); };
    std::string reason;
    if (!source->start(window, std::move(deliverToHolder), reason)) return {0, reason};
    holder_ = token;
    holderName_ = std::move(owner);
    sink_ = std::move(sink);
    active_ = source;
    return {token, {}};
}

bool KeyboardCapture::release(Token token) {
    if (token == 0 || token != holder_) return false;
    if (active_ != nullptr) active_->stop();
    active_ = nullptr;
    holder_ = 0;
    holderName_.clear();
    sink_ = {};
    return true;
}

void KeyboardCapture::deliver(Token token, const KeyStroke& stroke) {
    if (token != holder_ || !sink_) return;
    // A copy: the sink may give the capture back while it handles the key.
    const KeySink sink = sink_;
    sink(stroke);
}

} // namespace tira::desktop
