/*
 * Checks HidrawTransport against a fake sysfs tree built in a temporary folder. enumerate walks
 * class/hidraw, reads each node's uevent HID_ID and report descriptor through its device link, and
 * lists one entry per top-level collection under the given device root. open must fail on paths
 * that are missing or are not hidraw nodes, reporting an error kind and a message that names the
 * path.
 */
#include "platform/linux/HidrawTransport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"

namespace tira {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const Bytes kMouseCollection = {0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x09, 0x01, 0xA1, 0x00, 0xC0, 0xC0};
const Bytes kVendorCollection = {0x06, 0x01, 0xFF, 0x09, 0x02, 0xA1, 0x01, 0x85, 0x60, 0xB1, 0x02, 0xC0};
const Bytes kKeyboardCollection = {0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0xC0};

// Creates the parent folders first so a file at any sysfs depth is written in one call; binary
// mode keeps descriptor bytes unchanged.
void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void writeFile(const fs::path& path, const Bytes& bytes) { writeFile(path, std::string(bytes.begin(), bytes.end())); }

// A sysfs tree laid out as the kernel lays it: the HID device's folder holds uevent
// and report_descriptor, its hidraw/hidrawN folder links back to it as "device",
// and class/hidraw/hidrawN links to that folder.
class FakeSysfs {
public:
    explicit FakeSysfs(const fs::path& root) : root_(root) { fs::create_directories(root_ / "class" / "hidraw"); }

    void addNode(const std::string& node, const std::string& hidName, const std::string& uevent,
                 const Bytes& descriptor) {
        // Each HID device folder sits under a fixed bus path where only hidName varies; this is
        // the folder whose uevent and report_descriptor enumerate reads.
        const fs::path hidDevice = root_ / "devices" / "pci0000:00" / "usb1" / hidName;
        writeFile(hidDevice / "uevent", uevent);
        writeFile(hidDevice / "report_descriptor", descriptor);
        const fs::path nodeDir = hidDevice / "hidraw" / node;
        fs::create_directories(nodeDir);
        // From hidraw/<node>/device, "../.." resolves to the HID device folder, as the kernel's
        // relative link does.
        fs::create_directory_symlink("../..", nodeDir / "device");
        // The class entry points at the node folder by absolute path, so following
        // class/hidraw/<node>/device reaches hidDevice.
        fs::create_directory_symlink(nodeDir, root_ / "class" / "hidraw" / node);
    }

    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

std::string uevent(const std::string& hidId) { return "DRIVER=hid-generic\nHID_ID=" + hidId + "\nHID_NAME=test\n"; }

TEST(HidrawTransportTest, EnumeratesEachTopLevelCollectionInNodeOrder) {
    test::TempDir dir;
    FakeSysfs sysfs(dir.path() / "sys");
    // hidraw3 carries two top-level collections, so it must be listed twice, once per collection.
    Bytes tira = kMouseCollection;
    tira.insert(tira.end(), kVendorCollection.begin(), kVendorCollection.end());
    // Nodes are added out of order. The expected list puts hidraw10 after hidraw3, so enumeration
    // sorts by node number; sorting by name would put hidraw10 before hidraw2 and hidraw3.
    sysfs.addNode("hidraw10", "0003:046D:C31C.0007", uevent("0003:0000046D:0000C31C"), kKeyboardCollection);
    sysfs.addNode("hidraw3", "0003:22D4:130C.0004", uevent("0003:000022D4:0000130C"), tira);
    sysfs.addNode("hidraw2", "0003:1234:5678.0003", "DRIVER=hid-generic\n", kKeyboardCollection);
    sysfs.addNode("hidraw0", "0003:22D4:130B.0001", uevent("0003:000022D4:0000130B"), {});
    // A bare folder with no uevent, descriptor or device link: it must not appear and must not
    // stop the walk.
    fs::create_directories(sysfs.root() / "class" / "hidraw" / "hidrawX");

    // Device paths join the second argument and the node name, so "/dev" and "hidraw3" give
    // "/dev/hidraw3".
    platform::HidrawTransport transport(sysfs.root(), "/dev");
    // HID_ID "0003:000022D4:0000130C" yields vendor 0x22D4 and product 0x130C; only the last two
    // fields differ between hidraw3's two entries.
    const std::vector<platform::HidInterfaceInfo> expected = {
        // No collection in its descriptor: still listed, once.
        {"/dev/hidraw0", 0x22D4, 0x130B, 0x0000, 0x0000},
        // hidraw2 has no HID_ID and is left out.
        {"/dev/hidraw3", 0x22D4, 0x130C, 0x0001, 0x0002},
        {"/dev/hidraw3", 0x22D4, 0x130C, 0xFF01, 0x0002},
        {"/dev/hidraw10", 0x046D, 0xC31C, 0x0001, 0x0006},
    };
    EXPECT_EQ(transport.enumerate(), expected);
}

TEST(HidrawTransportTest, NoHidrawClassMeansNoInterfaces) {
    test::TempDir dir;
    // This sysfs root has no class/hidraw folder at all, and enumerate must return an empty list
    // rather than fail.
    platform::HidrawTransport transport(dir.path(), dir.path());
    EXPECT_TRUE(transport.enumerate().empty());
}

TEST(HidrawTransportTest, OpeningAMissingNodeSaysTheDeviceIsGone) {
    test::TempDir dir;
    platform::HidrawTransport transport(dir.path(), dir.path());
    const std::string path = (dir.path() / "hidraw7").string();
    platform::HidError error;
    // open returns nullptr on failure and fills error. A missing path maps to DeviceGone, and the
    // detail carries the path and the system's message.
    EXPECT_EQ(transport.open(path, error), nullptr);
    EXPECT_EQ(error.kind, platform::HidErrorKind::DeviceGone);
    EXPECT_EQ(error.detail, "cannot open " + path + ": No such file or directory");
}

TEST(HidrawTransportTest, OpeningAFileThatIsNoHidrawNodeFails) {
    test::TempDir dir;
    const fs::path file = dir.path() / "hidraw0";
    // A regular file opens but rejects the hidraw ioctl, so the kind is Other rather than
    // DeviceGone and the detail quotes that ioctl error.
    writeFile(file, std::string("not a device"));
    platform::HidrawTransport transport(dir.path(), dir.path());
    platform::HidError error;
    EXPECT_EQ(transport.open(file.string(), error), nullptr);
    EXPECT_EQ(error.kind, platform::HidErrorKind::Other);
    EXPECT_EQ(error.detail, file.string() + " is not a hidraw device: Inappropriate ioctl for device");
}

} // namespace
} // namespace tira
