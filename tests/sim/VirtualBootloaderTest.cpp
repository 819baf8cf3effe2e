/*
 * Drives a VirtualTira through its bootloader with UpdaterHidLink and BootloaderSession on a
 * virtual clock. It covers entering the bootloader and the timed re-enumeration, the command set
 * chosen by controller tag, and flashing block by block with read-back sums. It also covers
 * refused counts, block numbers and sums, injected flash faults, power loss mid-update, and saving
 * and resuming the bootloader state through its text form. The fixture rebuilds the mouse and link
 * together, because the link is built on a reference to the mouse.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TempDir.h"
#include "sim/VirtualTira.h"
#include "updater/BootloaderSession.h"
#include "updater/FirmwarePackage.h"
#include "updater/NormalModeCommands.h"
#include "updater/UpdaterHidLink.h"

namespace tira {
namespace {

using namespace updater;
using ::testing::ElementsAre;

class VirtualBootloaderTest : public ::testing::Test {
protected:
    platform::VirtualClock clock;
    std::unique_ptr<sim::VirtualTira> mouse_ = std::make_unique<sim::VirtualTira>(clock);
    std::unique_ptr<UpdaterHidLink> link_ = std::make_unique<UpdaterHidLink>(*mouse_, clock);
    sim::VirtualTira& mouse() { return *mouse_; }
    UpdaterHidLink& link() { return *link_; }

    // A mouse that waits in its bootloader with the given tag.
    void startInBootloader(const std::string& tag) {
        // The mouse is built already in bootloader mode with firmwareIntact false.
        sim::VirtualTiraState state;
        state.controllerTag = tag;
        state.mode = sim::VirtualMode::Bootloader;
        state.firmwareIntact = false;
        // The link is dropped before the mouse it refers to is replaced, so it never points at a
        // destroyed mouse.
        link_.reset();
        mouse_ = std::make_unique<sim::VirtualTira>(clock, state);
        link_ = std::make_unique<UpdaterHidLink>(*mouse_, clock);
        ASSERT_TRUE(link_->open(wire::kTiraVendorId, wire::kTiraBootloaderProductId));
    }

    static FirmwareImage image(std::size_t length, std::uint16_t version) {
        FirmwareImage out;
        const auto bytes = sim::makeVirtualFirmwareImage(version, length, 7);
        out.length = static_cast<std::uint32_t>(length);
        // Blocks are 1024 bytes, rounded up: 2500 bytes give (2500 + 1023) / 1024 = 3 blocks and a
        // 3072-byte buffer whose last 572 bytes stay zero.
        out.blockCount = static_cast<std::uint32_t>((length + 1023) / 1024);
        out.bytes.assign(out.blockCount * 1024u, 0);
        std::copy(bytes.begin(), bytes.end(), out.bytes.begin());
        // The sum runs over the padded buffer; the zero padding adds nothing, so it equals the sum
        // of the image bytes.
        for (std::uint8_t b : out.bytes) out.computedSum += b;
        return out;
    }

    // Start, every block, complete; the read-back sums of every block.
    std::uint8_t flash(BootloaderSession& session, const FirmwareImage& img,
                       std::vector<std::uint16_t>* sums = nullptr) {
        if (const auto r = session.start(static_cast<std::uint8_t>(img.blockCount), img.computedSum); r != kHcOk) {
            ADD_FAILURE() << "start: " << int{r} << " " << link().lastError().detail;
            // 0xEE and 0xEF are values chosen here to mark a failed start and a failed block
            // write.
            return 0xEE;
        }
        for (std::size_t i = 0; i < img.blockCount; ++i) {
            // Block numbers start at 20, so the first block is 20 and the third is 22.
            const auto number = static_cast<std::uint8_t>(20 + i);
            if (session.writeBlock(number, img.block(i)) != kHcOk) return 0xEF;
            std::uint16_t sum = 0;
            // A sum is recorded only when asked for and only when the read-back succeeds, so a
            // failed read shortens the list rather than adding a zero.
            if (sums != nullptr && session.readBlockSum(number, sum) == kHcOk) sums->push_back(sum);
        }
        return session.complete();
    }
};

TEST_F(VirtualBootloaderTest, EnterBootloaderRestartsAsTheBootloaderDevice) {
    std::vector<std::string> changes;
    mouse().setDeviceChangeListener(
        [&](const std::string& path, bool arrived) { changes.push_back((arrived ? "+" : "-") + path); });
    ASSERT_TRUE(link().open(wire::kTiraVendorId, wire::kTiraProductId));
    BootloaderRequest wrong = mouse().state().bootloaderRequest;
    wrong[3] ^= 1;
    // Flipping one bit of byte 3 in the request makes the firmware answer kHcInvalidData and stay
    // in normal mode.
    EXPECT_EQ(EnterBootloader(link(), wrong), kHcInvalidData);
    clock.advance(10000);
    EXPECT_EQ(mouse().currentProductId(), wire::kTiraProductId); // the firmware wants the right value

    EXPECT_EQ(EnterBootloader(link(), defaultBootloaderRequest()), kHcOk);
    // From here the product id reads 0 through 2049 ms of further virtual time and becomes the
    // bootloader's at 2050 (50 + 1999 + 1).
    clock.advance(100 - 50);
    EXPECT_EQ(mouse().currentProductId(), 0);
    std::array<std::uint8_t, 64> buffer{0x60};
    EXPECT_FALSE(link().readReply(buffer)); // the old handle is dead
    clock.advance(1999);
    EXPECT_EQ(mouse().currentProductId(), 0);
    clock.advance(1);
    EXPECT_EQ(mouse().currentProductId(), wire::kTiraBootloaderProductId);
    // The bootloader shows a single vendor interface, and its instance number has gone from 1 to 2
    // with the restart.
    EXPECT_THAT(mouse().enumerate(), ElementsAre(platform::HidInterfaceInfo{"virtual://0003:22D4:130B.2/vendor", 0x22D4,
                                                                            0x130B, 0xFF01, 2}));
    // The listener hears both normal interfaces leave before the bootloader's interface arrives.
    EXPECT_THAT(changes, ElementsAre("-virtual://0003:22D4:130C.1/pointer", "-virtual://0003:22D4:130C.1/vendor",
                                     "+virtual://0003:22D4:130B.2/vendor"));
    EXPECT_FALSE(link().open(wire::kTiraVendorId, wire::kTiraProductId));
    EXPECT_TRUE(link().open(wire::kTiraVendorId, wire::kTiraBootloaderProductId));
    EXPECT_EQ(mouse().state().mode, sim::VirtualMode::Bootloader);
    EXPECT_TRUE(mouse().state().firmwareIntact); // nothing erased yet
}

TEST_F(VirtualBootloaderTest, SpeaksTheCommandSetOfItsTagAndAlwaysAnswersTheTagRead) {
    for (const std::string tag : {"L100", "F103"}) {
        SCOPED_TRACE(tag);
        startInBootloader(tag);
        const ControllerTagReply reply = readControllerTag(link(), 0x50);
        EXPECT_EQ(reply.result, kHcOk);
        EXPECT_EQ(reply.tag, tag);
        const CommandSet& own = commandSetForTag(tag);
        // L100 speaks kCommandSet50 and F103 speaks kCommandSet80, so each tag's other set is the
        // wrong one.
        const CommandSet& other = tag == "L100" ? kCommandSet80 : kCommandSet50;
        BootloaderInfo info{};
        BootloaderSession right(link(), own);
        EXPECT_EQ(right.getInfo(info), kHcOk);
        EXPECT_EQ(infoVendorId(info), wire::kTiraVendorId);
        EXPECT_EQ(infoProductId(info), wire::kTiraBootloaderProductId);
        BootloaderSession wrong(link(), other);
        EXPECT_EQ(wrong.getInfo(info), other.localFailure); // not a report this bootloader takes
    }
    sim::VirtualTiraState state;
    state.mode = sim::VirtualMode::Bootloader;
    // A bootloader whose tag cannot be read makes readControllerTag fail, unlike the tag reads in
    // the loop above.
    state.bootloaderTagReadable = false;
    sim::VirtualTira mute(clock, state);
    UpdaterHidLink muteLink(mute, clock);
    ASSERT_TRUE(muteLink.open(wire::kTiraVendorId, wire::kTiraBootloaderProductId));
    EXPECT_NE(readControllerTag(muteLink, 0x50).result, kHcOk);
}

TEST_F(VirtualBootloaderTest, TakesAnImageAndRestartsRunningIt) {
    startInBootloader("F103");
    BootloaderSession session(link(), kCommandSet80);
    const FirmwareImage img = image(2500, 231);
    std::vector<std::uint16_t> sums;
    // 2500 bytes go in as blocks 20, 21 and 22, and each read-back sum matches blockSum16 of its
    // block.
    EXPECT_EQ(flash(session, img, &sums), kHcOk);
    EXPECT_EQ(mouse().flashBytes(), img.bytes);
    EXPECT_THAT(sums, ElementsAre(blockSum16(img.block(0)), blockSum16(img.block(1)), blockSum16(img.block(2))));
    // 100 + 3000 ms after complete, the mouse is back with the normal product id and runs version
    // 231, taken from the image.
    clock.advance(100 + 3000);
    EXPECT_EQ(mouse().currentProductId(), wire::kTiraProductId);
    ASSERT_TRUE(link().open(wire::kTiraVendorId, wire::kTiraProductId));
    std::uint16_t version = 0;
    EXPECT_EQ(updater::readFirmwareVersion(link(), version), kHcOk);
    EXPECT_EQ(version, 231);
    EXPECT_TRUE(mouse().state().firmwareIntact);
}

TEST_F(VirtualBootloaderTest, RefusesWhatDoesNotAddUp) {
    startInBootloader("L100");
    BootloaderSession session(link(), kCommandSet50);
    const FirmwareImage img = image(3000, 200);
    // A count of 0 or of 121 is refused, and so is any block written before a successful start.
    EXPECT_EQ(session.start(0, 0), kHcInvalidData);
    EXPECT_EQ(session.start(121, 0), kHcInvalidData);
    Block block = img.block(0);
    EXPECT_EQ(session.writeBlock(20, block), kHcInvalidData); // before start

    // A block missing at complete.
    ASSERT_EQ(session.start(3, img.computedSum), kHcOk);
    EXPECT_FALSE(mouse().state().firmwareIntact);
    // With 3 blocks announced, only numbers 20 to 22 are taken; 19 and 23 are refused, and leaving
    // 21 out makes complete fail.
    EXPECT_EQ(session.writeBlock(19, block), kHcInvalidData);
    EXPECT_EQ(session.writeBlock(23, block), kHcInvalidData);
    EXPECT_EQ(session.writeBlock(20, img.block(0)), kHcOk);
    EXPECT_EQ(session.writeBlock(22, img.block(2)), kHcOk);
    EXPECT_EQ(session.complete(), kHcInvalidData);
    // An announced sum that the blocks do not make.
    ASSERT_EQ(session.start(3, img.computedSum + 1), kHcOk);
    for (std::uint8_t i = 0; i < 3; ++i)
        ASSERT_EQ(session.writeBlock(static_cast<std::uint8_t>(20 + i), img.block(i)), kHcOk);
    EXPECT_EQ(session.complete(), kHcInvalidData);
    // After a refused complete the mouse stays in its bootloader, however long the clock runs.
    clock.advance(100000);
    EXPECT_EQ(mouse().currentProductId(), wire::kTiraBootloaderProductId); // still waiting for an image
}

TEST_F(VirtualBootloaderTest, InjectedFlashFaults) {
    startInBootloader("F103");
    BootloaderSession session(link(), kCommandSet80);
    mouse().setInfoProductId(0x130C);
    BootloaderInfo info{};
    EXPECT_EQ(session.getInfo(info), kHcOk);
    EXPECT_EQ(infoProductId(info), 0x130C);

    const FirmwareImage img = image(2048, 200);
    // Block 21 reads back a wrong sum twice, and the next write of block 20 is stored corrupted.
    mouse().faults().wrongReadBackSums(21, 2);
    mouse().faults().corruptNextWrite(20);
    std::vector<std::uint16_t> sums;
    EXPECT_EQ(flash(session, img, &sums), kHcInvalidData); // block 20 went in wrong
    // Both recorded sums differ: block 20's from its corrupt data, and block 21's from the first
    // injected read-back.
    EXPECT_NE(sums[0], blockSum16(img.block(0)));
    EXPECT_NE(sums[1], blockSum16(img.block(1)));
    sums.clear();
    EXPECT_EQ(flash(session, img, &sums), kHcOk); // the corrupt write was used up
    EXPECT_EQ(sums[0], blockSum16(img.block(0)));
    EXPECT_NE(sums[1], blockSum16(img.block(1))); // the second wrong read-back
    EXPECT_EQ(mouse().flashBytes(), img.bytes);   // which changed nothing stored
}

TEST_F(VirtualBootloaderTest, PowerLossAfterStartLeavesOnlyTheBootloader) {
    ASSERT_TRUE(link().open(wire::kTiraVendorId, wire::kTiraProductId));
    mouse().unplug();
    mouse().plug();
    EXPECT_EQ(mouse().currentProductId(), wire::kTiraProductId);
    startInBootloader("F103");
    BootloaderSession session(link(), kCommandSet80);
    mouse().setFirmwareVersion(150);
    const FirmwareImage img = image(1024, 200);
    ASSERT_EQ(session.start(1, img.computedSum), kHcOk);
    // A power loss after a successful start brings the mouse back in its bootloader, and the
    // session begun before it does not carry over.
    mouse().unplug();
    mouse().plug();
    EXPECT_EQ(mouse().currentProductId(), wire::kTiraBootloaderProductId);
    ASSERT_TRUE(link().open(wire::kTiraVendorId, wire::kTiraBootloaderProductId));
    EXPECT_EQ(session.complete(), kHcInvalidData); // a new session needs a new start
    EXPECT_EQ(flash(session, img), kHcOk);
}

TEST_F(VirtualBootloaderTest, StateFileKeepsTheBootloaderAndARestartEndsThere) {
    startInBootloader("L100");
    BootloaderSession session(link(), kCommandSet50);
    const FirmwareImage img = image(1500, 321);
    ASSERT_EQ(session.start(2, img.computedSum), kHcOk);
    ASSERT_EQ(session.writeBlock(20, img.block(0)), kHcOk);
    const auto saved = sim::parseVirtualTiraState(sim::serializeVirtualTiraState(mouse().state()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, mouse().state());
    EXPECT_EQ(saved->controllerTag, "L100");
    // written holds one flag per announced block: block 20 is written, block 21 not yet.
    EXPECT_EQ(saved->flash.written, (std::vector<std::uint8_t>{1, 0}));

    // Another process picks up the session where it was.
    sim::VirtualTira again(clock, *saved);
    UpdaterHidLink otherLink(again, clock);
    ASSERT_TRUE(otherLink.open(wire::kTiraVendorId, wire::kTiraBootloaderProductId));
    BootloaderSession resumed(otherLink, kCommandSet50);
    // The resumed session needs no new start; it writes the remaining block 21 and completes.
    ASSERT_EQ(resumed.writeBlock(21, img.block(1)), kHcOk);
    ASSERT_EQ(resumed.complete(), kHcOk);
    // Saved while restarting: the next process finds the mouse running the image.
    const auto afterRestart = sim::parseVirtualTiraState(sim::serializeVirtualTiraState(again.state()));
    ASSERT_TRUE(afterRestart);
    // Serialized right after complete, before the clock moves, the state already reads as normal
    // mode running version 321.
    EXPECT_EQ(afterRestart->mode, sim::VirtualMode::Normal);
    EXPECT_EQ(afterRestart->firmwareVersion, 321);

    std::string error;
    const std::string text = sim::serializeVirtualTiraState(mouse().state());
    // Each parse below is refused: text cut short, an unknown mode, a controller tag value it does
    // not accept, and a flash count with no flash data after it.
    EXPECT_FALSE(sim::parseVirtualTiraState(text.substr(0, text.size() - 3) + "\n", &error));
    EXPECT_FALSE(sim::parseVirtualTiraState("tira-virtual-mouse 1\nmode sleeping\n", &error));
    EXPECT_FALSE(sim::parseVirtualTiraState("tira-virtual-mouse 1\ncontrollerTag 4c3130303030\n", &error));
    EXPECT_FALSE(sim::parseVirtualTiraState("tira-virtual-mouse 1\nflashCount 2\n", &error));
}

TEST(VirtualFirmwareImage, CarriesItsVersion) {
    const auto made = sim::makeVirtualFirmwareImage(305, 4000, 1);
    // The version written in by makeVirtualFirmwareImage is read back, and a different third
    // argument changes the bytes.
    EXPECT_EQ(sim::virtualImageVersion(made), 305);
    EXPECT_NE(made, sim::makeVirtualFirmwareImage(305, 4000, 2));
    EXPECT_EQ(sim::virtualImageVersion(std::vector<std::uint8_t>(4000, 0)), 0);
    EXPECT_EQ(sim::virtualImageVersion(sim::makeVirtualFirmwareImage(305, 37, 1)), 0); // too short to carry it
}

} // namespace
} // namespace tira
