#include "desktop/WindowKeySource.h"

#include <QApplication>
#include <QKeyEvent>

#include "keys/LinuxKeys.h"

namespace tira::desktop {

namespace {

// The keysym of a Qt key code, for platforms that report no keysym of their own. Qt
// does not say which Shift, Control or Alt it was: the left one is assumed.
std::uint32_t keysymOfQtKey(int key, bool keypad) {
    if (keypad) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9) return keysym::kKp0 + static_cast<std::uint32_t>(key - Qt::Key_0);
        switch (key) {
        case Qt::Key_Asterisk: return keysym::kKpMultiply;
        case Qt::Key_Plus: return keysym::kKpAdd;
        case Qt::Key_Minus: return keysym::kKpSubtract;
        case Qt::Key_Period:
        case Qt::Key_Comma: return keysym::kKpDecimal;
        case Qt::Key_Slash: return keysym::kKpDivide;
        case Qt::Key_Enter: return keysym::kKpEnter;
        default: break;
        }
    }
    // Printable keys: Qt's code is the character (capitals for letters), as is the keysym.
    if (key >= 0x20 && key <= 0x7E) return static_cast<std::uint32_t>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return keysym::kF1 + static_cast<std::uint32_t>(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Escape: return keysym::kEscape;
    case Qt::Key_Tab: return keysym::kTab;
    case Qt::Key_Backtab: return keysym::kIsoLeftTab;
    case Qt::Key_Backspace: return keysym::kBackSpace;
    case Qt::Key_Return: return keysym::kReturn;
    case Qt::Key_Enter: return keysym::kKpEnter;
    case Qt::Key_Insert: return keysym::kInsert;
    case Qt::Key_Delete: return keysym::kDelete;
    case Qt::Key_Pause: return keysym::kPause;
    case Qt::Key_Print: return keysym::kPrint;
    case Qt::Key_SysReq: return keysym::kSysReq;
    case Qt::Key_Home: return keysym::kHome;
    case Qt::Key_End: return keysym::kEnd;
    case Qt::Key_Left: return keysym::kLeft;
    case Qt::Key_Up: return keysym::kUp;
    case Qt::Key_Right: return keysym::kRight;
    case Qt::Key_Down: return keysym::kDown;
    case Qt::Key_PageUp: return keysym::kPrior;
    case Qt::Key_PageDown: return keysym::kNext;
    case Qt::Key_Shift: return keysym::kShiftL;
    case Qt::Key_Control: return keysym::kControlL;
    case Qt::Key_Meta:
    case Qt::Key_Super_L: return keysym::kSuperL;
    case Qt::Key_Super_R: return keysym::kSuperR;
    case Qt::Key_Alt: return keysym::kAltL;
    case Qt::Key_AltGr: return keysym::kIsoLevel3Shift;
    case Qt::Key_CapsLock: return keysym::kCapsLock;
    case Qt::Key_NumLock: return keysym::kNumLock;
    case Qt::Key_ScrollLock: return keysym::kScrollLock;
    case Qt::Key_Menu: return keysym::kMenu;
    case Qt::Key_VolumeDown: return keysym::kAudioLowerVolume;
    case Qt::Key_VolumeMute: return keysym::kAudioMute;
    case Qt::Key_VolumeUp: return keysym::kAudioRaiseVolume;
    case Qt::Key_MediaPlay:
    case Qt::Key_MediaTogglePlayPause: return keysym::kAudioPlay;
    case Qt::Key_MediaPause: return keysym::kAudioPause;
    case Qt::Key_MediaStop: return keysym::kAudioStop;
    case Qt::Key_MediaPrevious: return keysym::kAudioPrev;
    case Qt::Key_MediaNext: return keysym::kAudioNext;
    case Qt::Key_Back: return keysym::kBack;
    case Qt::Key_Forward: return keysym::kForward;
    case Qt::Key_Stop: return keysym::kStop;
    case Qt::Key_Refresh: return keysym::kRefresh;
    case Qt::Key_Favorites: return keysym::kFavorites;
    case Qt::Key_Search: return keysym::kSearch;
    case Qt::Key_HomePage: return keysym::kHomePage;
    case Qt::Key_LaunchMail: return keysym::kMail;
    case Qt::Key_LaunchMedia: return keysym::kAudioMedia;
    case Qt::Key_Calculator: return keysym::kCalculator;
    default: return 0;
    }
}

} // namespace

KeyStroke keyStrokeFromQt(const QKeyEvent& event) {
    KeyStroke stroke;
    stroke.released = event.type() == QEvent::KeyRelease;
#if defined(_WIN32)
    // Windows hands Qt the virtual-key code itself.
    stroke.virtualKey = static_cast<std::uint16_t>(event.nativeVirtualKey());
    return stroke;
#endif
    const std::uint32_t keycode = event.nativeScanCode();
    stroke.evdevCode = keycode > kXkbKeycodeOffset ? keycode - kXkbKeycodeOffset : 0;
    stroke.keysym = event.nativeVirtualKey();
    if (stroke.keysym == 0) {
        stroke.keysym = keysymOfQtKey(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
    }
    stroke.virtualKey = linuxKeyToVirtualKey(stroke.evdevCode, stroke.keysym);
    return stroke;
}

bool WindowKeySource::start(QWidget* window, KeySink deliver, std::string& reason) {
    if (window == nullptr) {
        reason = "there is no window to take the keys from";
        return false;
    }
    window_ = window;
    deliver_ = std::move(deliver);
    if (!installed_) {
        qApp->installEventFilter(this);
        installed_ = true;
    }
    return true;
}

void WindowKeySource::stop() {
    if (installed_) {
        qApp->removeEventFilter(this);
        installed_ = false;
    }
    window_ = nullptr;
    deliver_ = {};
}

bool WindowKeySource::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
    if (!window_ || !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != window_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::ShortcutOverride) {
        // Accepted, so no shortcut takes the key and it comes here as a key press.
        key->accept();
        return true;
    }
    if (key->isAutoRepeat() && type == QEvent::KeyRelease) return true;
    // A copy: the receiver may stop this source while it handles the key.
    const KeySink deliver = deliver_;
    if (deliver) deliver(keyStrokeFromQt(*key));
    return true;
}

} // namespace tira::desktop
