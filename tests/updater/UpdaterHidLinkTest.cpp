/*
 * Tests the HID link the updater uses and the commands built on it against a scripted transport
 * that queues replies and results and records every report sent and requested. A virtual clock
 * records each pause, so the tests can check retry counts, busy polling and command timing
 * exactly. The link tests cover collection choice on open, retries of sends and reads, polling of
 * busy replies and use without a handle. The command tests check the bytes, pauses and result
 * codes of the normal-mode commands and of each bootloader session command under both command
 * sets. They also check verification rewrites, the tag-to-set mapping and the status log names.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/ScriptedHid.h"
#include "updater/BootloaderSession.h"
#include "updater/NormalModeCommands.h"
#include "updater/UpdaterHidLink.h"

namespace tira::updater {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using K = platform::HidErrorKind;

// The fixture opens the link to 0x22D4:0x130C before every test; slept() sums the recorded pauses.
class LinkTest : public ::testing::Test {
protected:
    platform::VirtualClock clock;
    tira::test::ScriptedTransport hid;
    tira::test::ScriptedDevice& device = hid.device;
    UpdaterHidLink link{hid, clock};

    void SetUp() override { ASSERT_TRUE(link.open(0x22D4, 0x130C)); }
    std::uint32_t slept() const {
        std::uint32_t total = 0;
        for (auto ms : clock.sleeps()) total += ms;
        return total;
    }
};

// Only the entry named "bootloader" matches the asked product in every field; once it is removed,
// open fails and drops the handle it held.
TEST(UpdaterHidLinkOpen, TakesOnlyTheVendorCollectionOfTheAskedProduct) {
    platform::VirtualClock clock;
    tira::test::ScriptedTransport hid;
    hid.interfaces = {
        {"pointer", 0x22D4, 0x130B, 0x0001, 2},
        {"other usage", 0x22D4, 0x130B, 0xFF01, 1},
        {"normal", 0x22D4, 0x130C, 0xFF01, 2},
        {"bootloader", 0x22D4, 0x130B, 0xFF01, 2},
    };
    UpdaterHidLink link(hid, clock);
    ASSERT_TRUE(link.open(0x22D4, 0x130B));
    EXPECT_THAT(hid.opened, ElementsAre("bootloader"));
    hid.interfaces.pop_back();
    EXPECT_FALSE(link.open(0x22D4, 0x130B));
    EXPECT_FALSE(link.isOpen()); // the handle held before is dropped
}

// Transient kinds are retried up to four attempts in all; AccessDenied and DeviceGone end at the
// first attempt, and Crc followed by success takes two attempts with no pause.
TEST_F(LinkTest, SendRetriesOnlyTransientErrorsThreeTimes) {
    struct Case {
        std::vector<platform::HidErrorKind> results;
        bool sent;
        std::size_t attempts;
        std::vector<std::uint32_t> sleeps;
    };
    const std::vector<Case> cases{
        {{K::None}, true, 1, {}},
        {{K::Crc, K::Crc, K::Crc, K::Crc}, false, 4, {50, 50, 50}},
        {{K::Crc, K::None}, true, 2, {}},
        {{K::NotReady, K::WriteFault, K::None}, true, 3, {50}},
        {{K::FunctionFailed, K::InvalidParameter, K::Crc, K::None}, true, 4, {50, 50}},
        {{K::AccessDenied}, false, 1, {}},
        {{K::DeviceGone}, false, 1, {}},
    };
    // The tested sendReport sends exactly these four bytes.
    const std::vector<std::uint8_t> report{0x60, 0x02, 0, 7};
    for (const Case& c : cases) {
        device.sent.clear();
        clock.clearSleeps();
        for (K kind : c.results)
            device.setResults.push_back(kind == K::None ? platform::HidError::ok() : platform::HidError{kind, ""});
        EXPECT_EQ(link.sendReport(report), c.sent);
        EXPECT_EQ(device.sent.size(), c.attempts);
        // Every attempt sends the same bytes, so a retry does not depend on the caller's buffer.
        for (const auto& sent : device.sent) EXPECT_EQ(sent, report); // every try from the kept copy
        EXPECT_EQ(clock.sleeps(), c.sleeps);
    }
}

// Statuses 3 and 4 are busy. The first read is followed by up to five polls, the first two with no
// pause and the next ones 100, 200, 300 and 400 ms after a busy reply, 1000 ms in all.
TEST_F(LinkTest, BusyRepliesArePolledFiveMoreTimesForAboutOneSecond) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> statuses;
        bool read;
        std::uint8_t finalStatus;
        std::vector<std::uint32_t> sleeps;
    };
    const std::vector<Case> cases{
        {"done at once", {1}, true, 1, {}},
        {"other status is the caller's", {2}, true, 2, {}},
        {"busy then done", {4, 1}, true, 1, {}},
        {"busy, busy, done", {3, 3, 1}, true, 1, {}},
        {"busy three times, done", {3, 4, 3, 1}, true, 1, {100}},
        {"busy throughout", {3, 3, 3, 3, 3, 3}, true, 3, {100, 200, 300, 400}},
        {"not ready throughout", {4, 4, 4, 4, 4, 4}, true, 4, {100, 200, 300, 400}},
        {"other statuses are polled without a pause", {3, 0, 2, 4, 1}, true, 1, {200}},
        {"ends on a non-busy status", {3, 3, 3, 3, 3, 0}, true, 0, {100, 200, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock.clearSleeps();
        device.requested.clear();
        // Each reply sets 0xAB at byte 16, so a poll sent from the buffer would differ from the
        // prepared request.
        for (std::uint8_t status : c.statuses) device.reply(0x50, status, 64, {{16, 0xAB}});
        std::array<std::uint8_t, 64> buffer{0x50};
        EXPECT_EQ(link.readReply(buffer), c.read);
        EXPECT_EQ(buffer[1], c.finalStatus);
        EXPECT_EQ(device.requested.size(), c.statuses.size());
        std::array<std::uint8_t, 64> prepared{0x50};
        // Every poll sends the original zeroed request even though the buffer now holds reply
        // bytes.
        for (const auto& request : device.requested) EXPECT_THAT(request, ElementsAreArray(prepared));
        EXPECT_EQ(clock.sleeps(), c.sleeps);
        EXPECT_TRUE(device.getResults.empty());
    }
}

// Crc, Crc, then a busy reply: the read succeeds with status 3 after one 50 ms pause and no polls.
TEST_F(LinkTest, FailedReadsAreRetriedLikeSends) {
    // A transient failure, then a busy reply: the retry ends it without polling.
    device.failGet(K::Crc);
    device.failGet(K::Crc);
    device.reply(0x60, 3);
    std::array<std::uint8_t, 64> buffer{0x60};
    EXPECT_TRUE(link.readReply(buffer));
    EXPECT_EQ(buffer[1], 3);
    EXPECT_EQ(clock.sleeps(), (std::vector<std::uint32_t>{50}));

    clock.clearSleeps();
    for (int i = 0; i < 4; ++i) device.failGet(K::InvalidParameter);
    EXPECT_FALSE(link.readReply(buffer));
    EXPECT_EQ(clock.sleeps(), (std::vector<std::uint32_t>{50, 50, 50}));

    clock.clearSleeps();
    device.failGet(K::AccessDenied);
    EXPECT_FALSE(link.readReply(buffer));
    EXPECT_EQ(link.lastError().kind, K::AccessDenied);
    EXPECT_THAT(clock.sleeps(), IsEmpty());

    // A poll that fails goes on to the next; the last poll's own success decides.
    clock.clearSleeps();
    device.reply(0x60, 3);
    device.reply(0x60, 3);
    device.failGet(K::AccessDenied);
    device.reply(0x60, 3);
    device.reply(0x60, 3);
    device.failGet(K::DeviceGone);
    EXPECT_FALSE(link.readReply(buffer));
    EXPECT_EQ(clock.sleeps(), (std::vector<std::uint32_t>{200, 300}));
}

// A link that was never opened fails both calls with NotOpen and sends nothing.
TEST(UpdaterHidLinkClosed, FailsWithoutAHandle) {
    platform::VirtualClock clock;
    tira::test::ScriptedTransport hid;
    UpdaterHidLink link(hid, clock);
    std::array<std::uint8_t, 64> buffer{0x60};
    EXPECT_FALSE(link.sendReport(buffer));
    EXPECT_FALSE(link.readReply(buffer));
    EXPECT_EQ(link.lastError().kind, K::NotOpen);
    EXPECT_TRUE(hid.device.sent.empty());
}

// Result codes differ by command: the tag read gives 7 on a send failure and 0 on a read failure;
// the version read and EnterBootloader give 2 on a send failure.
TEST_F(LinkTest, NormalModeCommands) {
    // Controller tag: 0x1A, 100 ms, the tag in reply bytes 16-19.
    device.acceptSets(1);
    device.reply(0x60, 1, 64, {{16, 'L'}, {17, '1'}, {18, '0'}, {19, '0'}});
    ControllerTagReply tag = readControllerTag(link);
    EXPECT_EQ(tag.result, 1);
    EXPECT_EQ(tag.tag, "L100");
    std::array<std::uint8_t, 64> expected{0x60, 0x1A};
    EXPECT_THAT(device.sent.back(), ElementsAreArray(expected));
    EXPECT_EQ(clock.sleeps(), (std::vector<std::uint32_t>{100}));

    // In bootloader mode on report 0x50; a send failure is 7, a read failure 0.
    device.failSet(K::AccessDenied);
    EXPECT_EQ(readControllerTag(link, 0x50).result, 7);
    EXPECT_EQ(device.sent.back()[0], 0x50);
    device.acceptSets(1);
    device.failGet(K::AccessDenied);
    EXPECT_EQ(readControllerTag(link, 0x50).result, 0);

    // Firmware version: 0x02, 50 ms, hundredths in bytes 16-17; send failure 2.
    clock.clearSleeps();
    device.acceptSets(1);
    // 0x34, 0x01 read little-endian give 0x134 (308), and byte 18 is ignored.
    device.reply(0x60, 1, 64, {{16, 0x34}, {17, 0x01}, {18, 0xEE}});
    std::uint16_t version = 0;
    EXPECT_EQ(readFirmwareVersion(link, version), 1);
    EXPECT_EQ(version, 0x134);
    EXPECT_EQ(device.sent.back()[1], 0x02);
    EXPECT_EQ(clock.sleeps(), (std::vector<std::uint32_t>{50}));
    device.failSet(K::AccessDenied);
    EXPECT_EQ(readFirmwareVersion(link, version), 2);

    // Enter bootloader: 0x3A with the request value in bytes 4-7, 50 ms.
    clock.clearSleeps();
    device.acceptSets(1);
    device.reply(0x60, 1);
    EXPECT_EQ(EnterBootloader(link, {0x11, 0x22, 0x33, 0x44}), 1);
    std::array<std::uint8_t, 64> request{0x60, 0x3A, 0, 0, 0x11, 0x22, 0x33, 0x44};
    EXPECT_THAT(device.sent.back(), ElementsAreArray(request));
    EXPECT_EQ(clock.sleeps(), (std::vector<std::uint32_t>{50}));
    device.failSet(K::AccessDenied);
    EXPECT_EQ(EnterBootloader(link, {}), 2);
    EXPECT_TRUE(device.getResults.empty());
}

// The parameter true selects command set 0x50 and false selects 0x80, so each session test runs
// once per set.
class SessionTest : public LinkTest, public ::testing::WithParamInterface<bool> {
protected:
    const CommandSet& set() const { return GetParam() ? kCommandSet50 : kCommandSet80; }
    std::uint8_t cmd() const { return set().commandReportId; }
    std::uint8_t data() const { return set().dataReportId; }
    BootloaderSession session() { return BootloaderSession(link, set()); }
    // Byte i holds (seed + i) mod 256, so blocks from different seeds differ.
    static Block block(std::uint8_t seed) {
        Block b{};
        for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(seed + i);
        return b;
    }
};

// The pauses at the end trace the calls: echo 20, echo 20, information 100, start at the set's
// pause, write 60, two read-backs of 20, and complete 50.
TEST_P(SessionTest, EachCommandWithItsBytesPausesAndReplies) {
    const Block first = block(3);
    // Echo: data report, byte 2 = 1, the block at 16; the block must come back.
    device.acceptSets(1);
    std::vector<std::pair<std::size_t, std::uint8_t>> echoed;
    for (std::size_t i = 0; i < 1024; ++i) echoed.emplace_back(16 + i, first[i]);
    device.reply(data(), 1, 1041, echoed);
    EXPECT_EQ(session().echo(first), 1);
    ASSERT_EQ(device.sent.back().size(), 1041u);
    EXPECT_EQ(device.sent.back()[0], data());
    EXPECT_EQ(device.sent.back()[1], 0x01);
    EXPECT_EQ(device.sent.back()[2], 0x01);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), device.sent.back().begin() + 16));
    EXPECT_EQ(device.sent.back()[1040], 0);
    EXPECT_EQ(device.requested.back().size(), 1041u);
    device.acceptSets(1);
    // Flipping one bit of echoed reply byte 21 makes the echo a local failure.
    echoed[5].second ^= 1;
    device.reply(data(), 1, 1041, echoed);
    EXPECT_EQ(session().echo(first), set().localFailure);

    // Information: the 48 bytes from reply byte 16.
    device.acceptSets(1);
    // Information bytes 4-7 (reply bytes 20-23) hold the vendor and product ids, little-endian.
    device.reply(cmd(), 1, 64, {{20, 0xD4}, {21, 0x22}, {22, 0x0B}, {23, 0x13}});
    BootloaderInfo info{};
    EXPECT_EQ(session().getInfo(info), 1);
    EXPECT_EQ(infoVendorId(info), 0x22D4);
    EXPECT_EQ(infoProductId(info), 0x130B);

    // Start: count in byte 16, the 32-bit sum from byte 17.
    device.acceptSets(1);
    device.reply(cmd(), 1);
    EXPECT_EQ(session().start(100, 0x12345678), 1);
    std::array<std::uint8_t, 64> start{cmd(), 0x03};
    start[16] = 100;
    start[17] = 0x78;
    start[18] = 0x56;
    start[19] = 0x34;
    start[20] = 0x12;
    EXPECT_THAT(device.sent.back(), ElementsAreArray(start));

    // Write block: number in byte 2, 16-bit sum in 3-4, reply on the command report.
    const Block b = block(200);
    device.acceptSets(1);
    device.reply(cmd(), 1);
    EXPECT_EQ(session().writeBlock(21, b), 1);
    const std::uint16_t sum = blockSum16(b);
    EXPECT_EQ(device.sent.back()[0], data());
    EXPECT_EQ(device.sent.back()[1], 0x06);
    EXPECT_EQ(device.sent.back()[2], 21);
    EXPECT_EQ(device.sent.back()[3], sum & 0xFF);
    EXPECT_EQ(device.sent.back()[4], sum >> 8);
    EXPECT_EQ(device.requested.back().size(), 64u);
    EXPECT_EQ(device.requested.back()[0], cmd());

    // Read block: the sum in reply bytes 6-7 of a data report, taken only on status 1.
    device.acceptSets(2);
    device.reply(data(), 1, 1041, {{6, 0x34}, {7, 0x12}});
    device.reply(data(), 2, 1041, {{6, 0x99}});
    std::uint16_t stored = 0;
    EXPECT_EQ(session().readBlockSum(22, stored), 1);
    EXPECT_EQ(stored, 0x1234);
    EXPECT_EQ(session().readBlockSum(22, stored), 2);
    EXPECT_EQ(stored, 0x1234);
    std::array<std::uint8_t, 64> read{cmd(), 0x07, 22};
    EXPECT_THAT(device.sent.back(), ElementsAreArray(read));

    // Complete.
    device.acceptSets(1);
    device.reply(cmd(), 255);
    EXPECT_EQ(session().complete(), 255);
    EXPECT_EQ(device.sent.back()[1], 0x09);

    EXPECT_EQ(clock.sleeps(), (std::vector<std::uint32_t>{20, 20, 100, set().startPauseMs, 60, 20, 20, 50}));
    EXPECT_TRUE(device.getResults.empty());
}

// Six send failures, then six read failures: every command returns the set's local failure code on
// a failed send and 0 on a failed read.
TEST_P(SessionTest, SendAndReadFailuresGiveTheLocalCodeAndZero) {
    const Block b = block(1);
    BootloaderInfo info{};
    std::uint16_t sum = 0;
    for (int i = 0; i < 6; ++i) device.failSet(K::AccessDenied);
    EXPECT_EQ(session().echo(b), set().localFailure);
    EXPECT_EQ(session().getInfo(info), set().localFailure);
    EXPECT_EQ(session().start(1, 0), set().localFailure);
    EXPECT_EQ(session().writeBlock(20, b), set().localFailure);
    EXPECT_EQ(session().readBlockSum(20, sum), set().localFailure);
    EXPECT_EQ(session().complete(), set().localFailure);
    device.acceptSets(6);
    for (int i = 0; i < 6; ++i) device.failGet(K::DeviceGone);
    EXPECT_EQ(session().echo(b), 0);
    EXPECT_EQ(session().getInfo(info), 0);
    EXPECT_EQ(session().start(1, 0), 0);
    EXPECT_EQ(session().writeBlock(20, b), 0);
    EXPECT_EQ(session().readBlockSum(20, sum), 0);
    EXPECT_EQ(session().complete(), 0);
}

// A mismatch rewrites the block (command 0x06, 60 ms) and reads it back again; five rewrites
// without a matching sum fail the block.
TEST_P(SessionTest, VerificationRewritesUntilTheReadBackMatches) {
    const Block b = block(9);
    const std::uint16_t good = blockSum16(b);
    const auto sumBytes = [](std::uint16_t s) {
        return std::vector<std::pair<std::size_t, std::uint8_t>>{{6, s & 0xFF}, {7, s >> 8}};
    };
    // Matches at once: one read back, 20 + 30 ms.
    device.acceptSets(1);
    device.reply(data(), 1, 1041, sumBytes(good));
    EXPECT_EQ(session().verifyBlock(20, b), 1);
    EXPECT_EQ(clock.sleeps(), (std::vector<std::uint32_t>{20, 30}));

    // A wrong sum, a rewrite, and the block reads back right.
    clock.clearSleeps();
    device.acceptSets(3);
    device.reply(data(), 1, 1041, sumBytes(good + 1));
    device.reply(cmd(), 1);
    device.reply(data(), 1, 1041, sumBytes(good));
    EXPECT_EQ(session().verifyBlock(20, b), 1);
    EXPECT_EQ(device.sent[device.sent.size() - 2][1], 0x06);
    EXPECT_EQ(clock.sleeps(), (std::vector<std::uint32_t>{20, 30, 60, 20, 30}));

    // A rewrite that the bootloader accepts is not enough: five rewrites whose
    // read-back still disagrees fail the block.
    device.acceptSets(11);
    device.reply(data(), 1, 1041, sumBytes(good + 1));
    for (int i = 0; i < 5; ++i) {
        device.reply(cmd(), 1);
        device.reply(data(), 1, 1041, sumBytes(good + 1));
    }
    EXPECT_EQ(session().verifyBlock(20, b), set().localFailure);

    // Rewrites that fail count too; a failed read-back is 0.
    device.acceptSets(6);
    device.reply(data(), 1, 1041, sumBytes(good + 1));
    for (int i = 0; i < 5; ++i) device.reply(cmd(), 2);
    EXPECT_EQ(session().verifyBlock(20, b), set().localFailure);
    device.acceptSets(1);
    // The status-4 replies are busy and are polled until none are left, so the read-back fails and
    // verifyBlock returns 0.
    device.reply(data(), 4, 1041);
    for (int i = 0; i < 5; ++i) device.reply(data(), 4, 1041);
    EXPECT_EQ(session().verifyBlock(20, b), 0);
    EXPECT_TRUE(device.getResults.empty());
}

INSTANTIATE_TEST_SUITE_P(BothCommandSets, SessionTest, ::testing::Values(true, false),
                         [](const auto& param) { return param.param ? "Set50" : "Set80"; });

// L100 maps to set 0x50, while F103 and no tag map to 0x80; statuses 0, 3, 5 and 7 have no log
// name.
TEST(CommandSets, TagSelectsTheSetAndStatusesTheirLogNames) {
    EXPECT_EQ(commandSetForTag(std::string("L100")), kCommandSet50);
    EXPECT_EQ(commandSetForTag(std::string("F103")), kCommandSet80);
    EXPECT_EQ(commandSetForTag(std::nullopt), kCommandSet80);
    EXPECT_STREQ(statusLogName(1), "HC_OK");
    EXPECT_STREQ(statusLogName(2), "HC_INVALID_DATA");
    EXPECT_STREQ(statusLogName(4), "HC_NOT_READY");
    EXPECT_STREQ(statusLogName(255), "HC_ERROR_UNKNOWN ");
    for (int silent : {0, 3, 7, 5}) EXPECT_EQ(statusLogName(static_cast<std::uint8_t>(silent)), nullptr);
}

} // namespace
} // namespace tira::updater
