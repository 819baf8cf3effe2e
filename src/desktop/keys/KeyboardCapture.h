#pragma once
// The program's one keyboard capture: whoever needs the keys the user types takes it,
// gets every key as a KeyStroke, and gives it back. Two parts of the program take it:
// the key-capture pop-up of the mouse page (the key to put on a mouse button) and the
// macro page's recorder (the keys of a macro).
//
// One holder at a time. acquire() hands out a token, or refuses with the reason while
// someone else holds the capture; the refused party says so (the key-capture pop-up
// shows "set hook failed." and the reason) and never takes the keys from the holder.
// The two users cannot meet in practice, but the capture does not rely on that: the
// key-capture pop-up is modal, so no recording can start while it is open, and a
// recording runs on the macro page, so a key capture opened meanwhile (after switching
// pages) is refused and the recording goes on.
//
// Each holder gives back only what it took: release() needs the token acquire() gave,
// and a token that is not the holder's changes nothing. Tokens are never reused, so a
// pop-up that closes late (or twice) cannot end a capture someone else took in
// between. Closing a pop-up of another kind touches no capture at all.
//
// Where the keys come from is a KeySource per scope:
// - Window: the key events the desktop sends one window of the program while it has
//   the focus. Qt delivers them on X11 and Wayland alike (WindowKeySource, which the
//   main window installs); the key capture needs nothing more, since its pop-up has
//   the focus. The keys still reach
//   every other program: nothing is grabbed, and the window's own controls do not see
//   them (so Enter and Escape do not close the pop-up).
// - Desktop: every key typed on the desktop, whichever program has the focus, as the
//   macro recorder needs: raw input on X11 (X11KeySource). Where the desktop lets no
//   program listen to the others' keys (Wayland), the source installed for this scope
//   sees only the keys typed into the program's window and says so (desktopWide()), so
//   the recorder can tell the user. Without a source, acquiring this scope is refused
//   with the reason.
//
// All of it runs on the GUI thread: sources deliver there, and sinks are called there.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace tira::desktop {

// One key event: the Windows virtual-key code the profiles and macros keep (0 when the
// key has none; keys/LinuxKeys.h) and what the desktop reported it from.
struct KeyStroke {
    bool released = false;
    std::uint16_t virtualKey = 0;
    std::uint32_t evdevCode = 0; // where the key sits; 0 when the platform said nothing
    std::uint32_t keysym = 0;    // what the layout made of it; 0 when unknown
    friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

using KeySink = std::function<void(const KeyStroke&)>;

enum class KeyScope : int {
    Window,  // the keys of one window of the program, while it has the focus
    Desktop, // every key of the desktop session
};

// One way of getting keys. The capture starts it for the holder and stops it when the
// holder gives the capture back.
class KeySource {
public:
    virtual ~KeySource() = default;
    // Starts delivering keys (of `window` for the window scope); false with the reason
    // when it cannot.
    virtual bool start(QWidget* window, KeySink deliver, std::string& reason) = 0;
    virtual void stop() = 0;
    // True when the source hears the keys typed into every program, not only this one's.
    virtual bool desktopWide() const { return false; }
};

class KeyboardCapture {
public:
    using Token = std::uint64_t;

    struct Grant {
        Token token = 0;     // 0 when refused
        std::string refusal; // why, when refused
        explicit operator bool() const { return token != 0; }
    };

    // Without sources: whoever composes the program installs them.
    KeyboardCapture() = default;
    // A holder still there loses its source.
    ~KeyboardCapture();
    KeyboardCapture(const KeyboardCapture&) = delete;
    KeyboardCapture& operator=(const KeyboardCapture&) = delete;

    // Installs the source of a scope, replacing the one before; done at start-up,
    // before anyone takes the capture.
    void setSource(KeyScope scope, std::unique_ptr<KeySource> source);
    bool hasSource(KeyScope scope) const;
    // Whether the scope's source hears every program's keys (false without a source).
    bool desktopWide(KeyScope scope) const;

    // Takes the capture for `owner` (a name for the refusal others get, "the key
    // capture"). `sink` receives every key until release.
    Grant acquire(std::string owner, KeyScope scope, QWidget* window, KeySink sink);
    // Gives the capture back if `token` is the holder's; false (and nothing changes)
    // otherwise.
    bool release(Token token);

    bool held() const { return holder_ != 0; }
    // Who holds it; empty when nobody does.
    const std::string& holderName() const { return holderName_; }

private:
    void deliver(Token token, const KeyStroke& stroke);

    std::array<std::unique_ptr<KeySource>, 2> sources_;
    KeySource* active_ = nullptr;
    Token holder_ = 0;
    Token lastToken_ = 0;
    std::string holderName_;
    KeySink sink_;
};

} // namespace tira::desktop
