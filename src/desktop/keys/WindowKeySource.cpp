#include "desktop/keys/WindowKeySource.h"

#include <QApplication>
#include <QKeyEvent>

#include "keys/LinuxKeys.h"

namespace tira::desktop {

namespace {

// The keysym of a Qt key code, for platforms that report no keysym of their own. Qt
// does not say which Shift, Control or Alt it was: the left one is assumed.
std::uint32_t keysymOfQtKey(int key, bool keypad) {
    if (keypad) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return keys::keysym::kKp0 + static_cast<std::uint32_t>(key - Qt::Key_0);
        switch (key) {
        case Qt::Key_Asterisk: return keys::keysym::kKpMultiply;
        case Qt::Key_Plus: return keys::keysym::kKpAdd;
        case Qt::Key_Minus: return keys::keysym::kKpSubtract;
        case Qt::Key_Period:
        case Qt::Key_Comma: return keys::keysym::kKpDecimal;
        case Qt::Key_Slash: return keys::keysym::kKpDivide;
        case Qt::Key_Enter: return keys::keysym::kKpEnter;
        default: break;
        }
    }
    // Printable keys: Qt's code is the character (capitals for letters), as is the keysym.
    if (key >= 0x20 && key <= 0x7E) return static_cast<std::uint32_t>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return keys::keysym::kF1 + static_cast<std::uint32_t>(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Escape: return keys::keysym::kEscape;
    case Qt::Key_Tab: return keys::keysym::kTab;
    case Qt::Key_Backtab: return keys::keysym::kIsoLeftTab;
    case Qt::Key_Backspace: return keys::keysym::kBackSpace;
    case Qt::Key_Return: return keys::keysym::kReturn;
    case Qt::Key_Enter: return keys::keysym::kKpEnter;
    case Qt::Key_Insert: return keys::keysym::kInsert;
    case Qt::Key_Delete: return keys::keysym::kDelete;
    case Qt::Key_Pause: return keys::keysym::kPause;
    case Qt::Key_Print: return keys::keysym::kPrint;
    case Qt::Key_SysReq: return keys::keysym::kSysReq;
    case Qt::Key_Home: return keys::keysym::kHome;
    case Qt::Key_End: return keys::keysym::kEnd;
    case Qt::Key_Left: return keys::keysym::kLeft;
    case Qt::Key_Up: return keys::keysym::kUp;
    case Qt::Key_Right: return keys::keysym::kRight;
    case Qt::Key_Down: return keys::keysym::kDown;
    case Qt::Key_PageUp: return keys::keysym::kPrior;
    case Qt::Key_PageDown: return keys::keysym::kNext;
    case Qt::Key_Shift: return keys::keysym::kShiftL;
    case Qt::Key_Control: return keys::keysym::kControlL;
    case Qt::Key_Meta:
    case Qt::Key_Super_L: return keys::keysym::kSuperL;
    case Qt::Key_Super_R: return keys::keysym::kSuperR;
    case Qt::Key_Alt: return keys::keysym::kAltL;
    case Qt::Key_AltGr: return keys::keysym::kIsoLevel3Shift;
    case Qt::Key_CapsLock: return keys::keysym::kCapsLock;
    case Qt::Key_NumLock: return keys::keysym::kNumLock;
    case Qt::Key_ScrollLock: return keys::keysym::kScrollLock;
    case Qt::Key_Menu: return keys::keysym::kMenu;
    case Qt::Key_VolumeDown: return keys::keysym::kAudioLowerVolume;
    case Qt::Key_VolumeMute: return keys::keysym::kAudioMute;
    case Qt::Key_VolumeUp: return keys::keysym::kAudioRaiseVolume;
    case Qt::Key_MediaPlay:
    case Qt::Key_MediaTogglePlayPause: return keys::keysym::kAudioPlay;
    case Qt::Key_MediaPause: return keys::keysym::kAudioPause;
    case Qt::Key_MediaStop: return keys::keysym::kAudioStop;
    case Qt::Key_MediaPrevious: return keys::keysym::kAudioPrev;
    case Qt::Key_MediaNext: return keys::keysym::kAudioNext;
    case Qt::Key_Back: return keys::keysym::kBack;
    case Qt::Key_Forward: return keys::keysym::kForward;
    case Qt::Key_Stop: return keys::keysym::kStop;
    case Qt::Key_Refresh: return keys::keysym::kRefresh;
    case Qt::Key_Favorites: return keys::keysym::kFavorites;
    case Qt::Key_Search: return keys::keysym::kSearch;
    case Qt::Key_HomePage: return keys::keysym::kHomePage;
    case Qt::Key_LaunchMail: return keys::keysym::kMail;
    case Qt::Key_LaunchMedia: return keys::keysym::kAudioMedia;
    case Qt::Key_Calculator: return keys::keysym::kCalculator;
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
    stroke.evdevCode = keycode > keys::kXkbKeycodeOffset ? keycode - keys::kXkbKeycodeOffset : 0;
    stroke.keysym = event.nativeVirtualKey();
    if (stroke.keysym == 0) {
        stroke.keysym = keysymOfQtKey(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
    }
    stroke.virtualKey = keys::linuxKeyToVirtualKey(stroke.evdevCode, stroke.keysym);
    return stroke;
}

bool isHeldBackKey(const KeyStroke& stroke) {
    constexpr std::uint16_t kLeftWindows = 0x5B, kRightWindows = 0x5C, kPrintScreen = 0x2C;
    return stroke.virtualKey == kLeftWindows || stroke.virtualKey == kRightWindows || stroke.virtualKey == kPrintScreen;
}

WindowKeySource::WindowKeySource(std::unique_ptr<KeySource> heldBackKeys) : heldBackKeys_(std::move(heldBackKeys)) {}

WindowKeySource::~WindowKeySource() { stop(); }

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
    if (heldBackKeys_ && !hearingHeldBackKeys_) {
        // Without it the window's own events still carry every key the desktop lets through.
        std::string ignored;
        hearingHeldBackKeys_ = heldBackKeys_->start(
            window, [this](const KeyStroke& stroke) { heldBackKey(stroke); }, ignored);
    }
    return true;
}

void WindowKeySource::stop() {
    if (hearingHeldBackKeys_) {
        heldBackKeys_->stop();
        hearingHeldBackKeys_ = false;
    }
    if (installed_) {
        qApp->removeEventFilter(this);
        installed_ = false;
    }
    window_ = nullptr;
    deliver_ = {};
}

void WindowKeySource::heldBackKey(const KeyStroke& stroke) {
    // The other source hears the whole desktop: only these keys, and only while the
    // window is the one in front.
    if (!isHeldBackKey(stroke) || !window_ || !window_->isActiveWindow()) return;
    const KeySink deliver = deliver_;
    if (deliver) deliver(stroke);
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
    const KeyStroke stroke = keyStrokeFromQt(*key);
    // The other source brings these, whether or not the desktop kept them back.
    if (hearingHeldBackKeys_ && isHeldBackKey(stroke)) return true;
    // A copy: the receiver may stop this source while it handles the key.
    const KeySink deliver = deliver_;
    if (deliver) deliver(stroke);
    return true;
}

} // namespace tira::desktop
