// The recorder's evdev key source: reading key events (from a pipe, which reads as a
// device does), and the whole source on a virtual keyboard made with uinput, where the
// test may (root, with /dev/uinput).
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <linux/input.h>
#include <linux/uinput.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "desktop/keys/EvdevKeySource.h"

namespace tira::desktop {

namespace {

input_event inputEvent(std::uint16_t type, std::uint16_t code, std::int32_t value) {
    input_event e{};
    e.type = type;
    e.code = code;
    e.value = value;
    return e;
}

// A virtual keyboard (uinput) and its event device, made in a folder of the test's own:
// the system's /dev/input may have no node for it (no udev in a container).
class VirtualKeyboard {
public:
    explicit VirtualKeyboard(const QString& folder) {
        fd_ = ::open("/dev/uinput", O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) return;
        ::ioctl(fd_, UI_SET_EVBIT, EV_KEY);
        for (int key = KEY_ESC; key <= KEY_MICMUTE; ++key) ::ioctl(fd_, UI_SET_KEYBIT, key);
        uinput_setup setup{};
        setup.id.bustype = BUS_VIRTUAL;
        setup.id.vendor = 0x1234;
        setup.id.product = 0x5678;
        std::strncpy(setup.name, "TIRA test keyboard", UINPUT_MAX_NAME_SIZE - 1);
        if (::ioctl(fd_, UI_DEV_SETUP, &setup) != 0 || ::ioctl(fd_, UI_DEV_CREATE) != 0) return;
        created_ = true;
        char sysName[64] = {};
        if (::ioctl(fd_, UI_GET_SYSNAME(sizeof sysName), sysName) < 0) return;
        const std::filesystem::path device = std::filesystem::path("/sys/devices/virtual/input") / sysName;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(device, error)) {
            if (!entry.path().filename().string().starts_with("event")) continue;
            unsigned major = 0, minor = 0;
            char colon = 0;
            std::ifstream numbers(entry.path() / "dev");
            if (!(numbers >> major >> colon >> minor)) continue;
            node_ = folder + QStringLiteral("/event0");
            if (::mknod(node_.toLocal8Bit().constData(), S_IFCHR | 0600, makedev(major, minor)) != 0) node_.clear();
        }
    }
    ~VirtualKeyboard() {
        if (created_) ::ioctl(fd_, UI_DEV_DESTROY);
        if (fd_ >= 0) ::close(fd_);
    }
    const QString& node() const { return node_; }

    void type(std::uint16_t key, std::int32_t value) {
        const input_event events[] = {inputEvent(EV_KEY, key, value), inputEvent(EV_SYN, SYN_REPORT, 0)};
        QVERIFY(::write(fd_, events, sizeof events) == static_cast<ssize_t>(sizeof events));
    }

private:
    int fd_ = -1;
    bool created_ = false;
    QString node_;
};

// Whether this process holds a descriptor of `node`.
bool holds(const QString& node) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        if (std::filesystem::read_symlink(entry.path(), error).string() == node.toStdString()) return true;
    }
    return false;
}

} // namespace

class EvdevKeySourceTest : public QObject {
    Q_OBJECT
private slots:
    void readsKeysAsTheRecorderWantsThem() {
        int ends[2];
        QVERIFY(::pipe2(ends, O_NONBLOCK | O_CLOEXEC) == 0);
        const input_event events[] = {
            inputEvent(EV_MSC, MSC_SCAN, 0x70004), inputEvent(EV_KEY, KEY_A, 1), inputEvent(EV_SYN, SYN_REPORT, 0),
            inputEvent(EV_KEY, KEY_A, 2), // a held key repeats: another press, as on Windows
            inputEvent(EV_KEY, KEY_A, 0),
            inputEvent(EV_KEY, BTN_LEFT, 1),          // a mouse's button is no key
            inputEvent(EV_KEY, BTN_TRIGGER_HAPPY1, 1), // nor a pad's
            inputEvent(EV_KEY, KEY_LEFTMETA, 1),      // Super and Print reach the recorder too
            inputEvent(EV_KEY, KEY_SYSRQ, 0),
            inputEvent(EV_KEY, KEY_B, 7), // no such value
        };
        QVERIFY(::write(ends[1], events, sizeof events) == static_cast<ssize_t>(sizeof events));
        std::vector<std::pair<int, bool>> keys;
        auto deliver = [&](const EvdevKey& key) { keys.emplace_back(key.code, key.released); };
        QVERIFY(EvdevKeyboards::readKeys(ends[0], deliver));
        const std::vector<std::pair<int, bool>> expected = {
            {KEY_A, false}, {KEY_A, false}, {KEY_A, true}, {KEY_LEFTMETA, false}, {KEY_SYSRQ, true}};
        QCOMPARE(keys, expected);
        // Nothing waiting: it returns at once, the device still there.
        QVERIFY(EvdevKeyboards::readKeys(ends[0], deliver));
        QCOMPARE(keys.size(), expected.size());
        // The device gone.
        ::close(ends[1]);
        QVERIFY(!EvdevKeyboards::readKeys(ends[0], deliver));
        ::close(ends[0]);
    }

    void noKeyboardToRead() {
        QTemporaryDir empty;
        QVERIFY(!EvdevKeyboards::readable(empty.path().toStdString()));
        EvdevKeySource source(empty.path().toStdString());
        std::string reason;
        QVERIFY(!source.start(nullptr, [](const KeyStroke&) {}, reason));
        QVERIFY2(reason.find("input group") != std::string::npos, reason.c_str());
        QVERIFY(!source.reading());
    }

    // A virtual keyboard's keys reach the recorder while it records, translated as on
    // X11; the device is never grabbed and is closed the moment the recording ends.
    void aVirtualKeyboardWhileRecording() {
        if (::getuid() != 0) QSKIP("making a virtual keyboard needs root (the test runs in CI as root)");
        if (::access("/dev/uinput", W_OK) != 0) QSKIP("/dev/uinput is missing here: no virtual keyboard can be made");
        QTemporaryDir folder;
        VirtualKeyboard keyboard(folder.path());
        if (keyboard.node().isEmpty()) QSKIP("the virtual keyboard's event device was not found");
        QVERIFY(EvdevKeyboards::readable(folder.path().toStdString()));
        EvdevKeySource source(folder.path().toStdString());
        QVERIFY2(!holds(keyboard.node()), "nothing is open before the recording");
        std::vector<KeyStroke> heard;
        std::string reason;
        QVERIFY2(source.start(nullptr, [&](const KeyStroke& stroke) { heard.push_back(stroke); }, reason),
                 reason.c_str());
        QVERIFY(source.desktopWide());
        QVERIFY(holds(keyboard.node()));
        // Not grabbed: another reader may still take the device for itself.
        const int other = ::open(keyboard.node().toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(other >= 0);
        QCOMPARE(::ioctl(other, EVIOCGRAB, 1), 0);
        ::ioctl(other, EVIOCGRAB, 0);
        ::close(other);

        keyboard.type(KEY_A, 1);
        keyboard.type(KEY_A, 0);
        keyboard.type(KEY_LEFTMETA, 1);
        keyboard.type(KEY_SYSRQ, 1);
        QTRY_COMPARE(heard.size(), std::size_t{4});
        QCOMPARE(heard[0], (KeyStroke{false, 'A', KEY_A, 0}));
        QCOMPARE(heard[1], (KeyStroke{true, 'A', KEY_A, 0}));
        QCOMPARE(heard[2], (KeyStroke{false, 0x5B, KEY_LEFTMETA, 0})); // VK_LWIN
        QCOMPARE(heard[3], (KeyStroke{false, 0x2C, KEY_SYSRQ, 0}));    // VK_SNAPSHOT

        source.stop();
        QVERIFY(!source.reading());
        QVERIFY2(!holds(keyboard.node()), "the device is closed as the recording ends");
    }
};

} // namespace tira::desktop

QTEST_GUILESS_MAIN(tira::desktop::EvdevKeySourceTest)
#include "EvdevKeySourceTest.moc"
