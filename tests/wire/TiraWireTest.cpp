/*
 * Tests the wire layer: the fixed layout of command reports and replies, the texts for firmware
 * versions and USB ids, the send, pause and read exchange, and how a vendor collection is picked
 * from a scripted list of HID interfaces. FakeLink pairs each send or read with the next result
 * the test queued. It uses a virtual clock, so pauses are recorded by the clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

#include "support/ScriptedHid.h"
#include "wire/ReportLink.h"
#include "wire/TiraWire.h"

namespace tira {
namespace {

using ::testing::ElementsAre;

TEST(CommandReport, BuiltAndParsedByTheSameLayout) {
    // Report id 0x60 goes to byte 0 unless a fourth argument names another. The three fields go to
    // bytes 1, 2 and 5, all other bytes stay 0, and parsing reads the same places back.
    const wire::CommandReport report = wire::buildCommandReport(0x06, 0x02, 31);
    wire::CommandReport expected{};
    expected[0] = 0x60;
    expected[1] = 0x06;
    expected[2] = 0x02;
    expected[5] = 31;
    EXPECT_EQ(report, expected);
    EXPECT_EQ(wire::parseCommandReport(report), (wire::CommandFields{0x06, 0x02, 31}));

    const wire::CommandReport bootloader = wire::buildCommandReport(0x02, 0, 0, 0x50);
    EXPECT_EQ(bootloader[0], 0x50);
    EXPECT_EQ(wire::parseCommandReport(bootloader).command, 0x02);

    // Every byte from 2 on is 0 and the status 4 is still found, so kStatusByte is byte 1 here.
    const wire::CommandReport reply = wire::buildCommandReply(4);
    EXPECT_EQ(reply[0], 0x60);
    EXPECT_EQ(reply[wire::kStatusByte], 4);
    EXPECT_TRUE(std::all_of(reply.begin() + 2, reply.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST(TiraWire, TextsForMessages) {
    // The value is in hundredths, always with two decimals: 124 gives "1.24", 0 gives "0.00", and
    // the largest 16-bit value, 65535, gives "655.35".
    EXPECT_EQ(wire::firmwareVersionText(124), "1.24");
    EXPECT_EQ(wire::firmwareVersionText(0), "0.00");
    EXPECT_EQ(wire::firmwareVersionText(65535), "655.35");
    // Vendor and product each appear as four uppercase hex digits, joined by ':'.
    EXPECT_EQ(wire::usbIdText(wire::kTiraVendorId, wire::kTiraBootloaderProductId), "22D4:130B");
}

// A link whose sends and reads the test decides, recording what happened.
class FakeLink final : public wire::ReportLink {
public:
    // Each send or read pops the front entry, so a test must queue one entry for every call it
    // expects; taking the front of an empty deque is undefined.
    std::deque<bool> sends;
    std::deque<bool> reads;
    std::vector<std::vector<std::uint8_t>> sent;
    std::vector<std::vector<std::uint8_t>> readInto; // each buffer as handed to the read
    platform::VirtualClock time;

    bool sendReport(std::span<const std::uint8_t> report) override {
        sent.emplace_back(report.begin(), report.end());
        const bool ok = sends.front();
        sends.pop_front();
        return ok;
    }
    bool readReply(std::span<std::uint8_t> buffer) override {
        readInto.emplace_back(buffer.begin(), buffer.end());
        const bool ok = reads.front();
        reads.pop_front();
        // A successful read marks the status byte with 1, so the caller can see that the reply
        // arrived in its buffer.
        if (ok) buffer[wire::kStatusByte] = 1;
        return ok;
    }
    platform::Clock& clock() override { return time; }
};

TEST(SendPauseRead, PausesAfterASendAndReadsIntoAClearedBuffer) {
    FakeLink link;
    link.sends = {true};
    link.reads = {true};
    wire::DataReport request{0x51, 0x06};
    wire::CommandReport reply;
    reply.fill(0xAA); // whatever was there before
    EXPECT_EQ(wire::sendPauseRead(link, request, 60, reply, 0x50), wire::ExchangeResult::Replied);
    ASSERT_EQ(link.sent.size(), 1u);
    EXPECT_EQ(link.sent[0].size(), wire::kDataReportSize);
    ASSERT_EQ(link.readInto.size(), 1u);
    std::vector<std::uint8_t> cleared(wire::kCommandReportSize, 0);
    cleared[0] = 0x50;
    // Before the read, the reply buffer is zeroed and byte 0 is set to the id passed in, 0x50, so
    // nothing of the 0xAA fill reaches the read.
    EXPECT_EQ(link.readInto[0], cleared);
    EXPECT_EQ(reply[wire::kStatusByte], 1);
    // One pause of 60 ms, taken on the link's clock after the send.
    EXPECT_THAT(link.time.sleeps(), ElementsAre(60u));
}

TEST(SendPauseRead, AFailedSendReadsNothingAndPausesOnlyWhenAskedTo) {
    // After a failed send there is never a read. The pause happens only under PauseWhen::Always,
    // and AfterSuccessfulSend skips it.
    for (const wire::PauseWhen when : {wire::PauseWhen::AfterSuccessfulSend, wire::PauseWhen::Always}) {
        FakeLink link;
        link.sends = {false};
        wire::CommandReport reply{};
        EXPECT_EQ(wire::sendPauseRead(link, wire::buildCommandReport(3), 10, reply, 0x60, when),
                  wire::ExchangeResult::NotSent);
        EXPECT_TRUE(link.readInto.empty());
        EXPECT_EQ(link.time.sleeps().size(), when == wire::PauseWhen::Always ? 1u : 0u);
    }
    FakeLink link;
    link.sends = {true};
    link.reads = {false};
    wire::CommandReport reply{};
    // A send that works followed by a failed read gives a result of its own, distinct from a
    // failed send.
    EXPECT_EQ(wire::sendPauseRead(link, wire::buildCommandReport(3), 10, reply, 0x60), wire::ExchangeResult::NotRead);
}

TEST(OpenVendorCollection, TakesTheFirstOpenableVendorCollectionOfTheIds) {
    test::ScriptedTransport hid;
    // The entries differ in product id or in their fourth field. Only those with vendor 0x22D4,
    // product 0x130C and 0xFF01 in that field are opened, in list order.
    hid.interfaces = {
        {"pointer", 0x22D4, 0x130C, 0x0001, 2},
        {"other product", 0x22D4, 0x130B, 0xFF01, 2},
        {"vendor", 0x22D4, 0x130C, 0xFF01, 2},
        {"second vendor", 0x22D4, 0x130C, 0xFF01, 2},
    };
    wire::VendorCollection found = wire::openVendorCollection(hid, wire::kTiraVendorId, wire::kTiraProductId);
    ASSERT_NE(found.device, nullptr);
    // Opening stops at the first success, so "second vendor" is never tried.
    EXPECT_THAT(hid.opened, ElementsAre("vendor"));
    EXPECT_FALSE(found.error.failed());
    EXPECT_EQ(found.lastExamined->path, "vendor");

    // A collection that will not open is passed over; its error is kept.
    hid.refuse = {"vendor"};
    hid.opened.clear();
    found = wire::openVendorCollection(hid, wire::kTiraVendorId, wire::kTiraProductId);
    ASSERT_NE(found.device, nullptr);
    EXPECT_THAT(hid.opened, ElementsAre("vendor", "second vendor"));
    // The refused collection's error is kept even though a later one opened.
    EXPECT_EQ(found.error.kind, platform::HidErrorKind::AccessDenied);

    hid.interfaces.clear();
    found = wire::openVendorCollection(hid, wire::kTiraVendorId, wire::kTiraProductId);
    EXPECT_EQ(found.device, nullptr);
    // With no interfaces nothing is examined, so there is no last examined entry and no device.
    EXPECT_FALSE(found.lastExamined.has_value());
}

} // namespace
} // namespace tira
