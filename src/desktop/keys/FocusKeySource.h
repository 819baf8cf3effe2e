#pragma once
// The keys typed into one window of the program while it has the focus, for the macro
// recorder where the desktop lets no program listen to the keys of the others (Wayland,
// an X server without XInput 2). Unlike the key capture's WindowKeySource it only
// listens: every key still reaches the control it was typed into.
//
// It listens on the window's native window, where each key event arrives once before
// Qt hands it to the focused control (and on to its parents, which an application-wide
// filter would see again). A held key comes as repeated presses with one release at the
// end, as on Windows.

#include <QObject>
#include <QPointer>
#include <QWindow>

#include "desktop/keys/KeyboardCapture.h"

namespace tira::desktop {

class FocusKeySource final : public QObject, public KeySource {
    Q_OBJECT
public:
    ~FocusKeySource() override;
    bool start(QWidget* window, KeySink deliver, std::string& reason) override;
    void stop() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWindow> window_;
    KeySink deliver_;
};

} // namespace tira::desktop
