#pragma once
// The keys of one window, from Qt's key events: the source the key capture uses. Every
// key event aimed at the window or one of its controls is translated, handed on and
// consumed, so no control of the window reacts to a key while it captures. An
// auto-repeated key comes as repeated presses with one release at the end, as a held
// key does on Windows.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>

#include "desktop/keys/KeyboardCapture.h"

class QKeyEvent;

namespace tira::desktop {

class WindowKeySource final : public QObject, public KeySource {
    Q_OBJECT
public:
    WindowKeySource() = default;
    // A desktop may keep some keys from every window (a window manager grabs Super for
    // its overview, Print for its screenshot): `heldBackKeys` hears those keys while
    // the window is active (on X11 the raw source, makeHeldBackKeySource), and the
    // window's own events for them are left out, so each comes once.
    explicit WindowKeySource(std::unique_ptr<KeySource> heldBackKeys);
    ~WindowKeySource() override;

    bool start(QWidget* window, KeySink deliver, std::string& reason) override;
    void stop() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void heldBackKey(const KeyStroke& stroke);

    QPointer<QWidget> window_;
    KeySink deliver_;
    bool installed_ = false;
    std::unique_ptr<KeySource> heldBackKeys_;
    bool hearingHeldBackKeys_ = false;
};

// The keys a desktop may keep from the programs' windows: the Windows (Super) keys
// and Print.
bool isHeldBackKey(const KeyStroke& stroke);

// The stroke a Qt key event stands for. On Linux desktops (X11 and Wayland) Qt's native
// scan code is the xkb keycode and its native virtual key the keysym; where the platform
// gives neither (offscreen), the keysym comes from Qt's key code.
KeyStroke keyStrokeFromQt(const QKeyEvent& event);

} // namespace tira::desktop
