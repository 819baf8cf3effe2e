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
    const CommandReport report = buildCommandReport(0x06, 0x02, 31);
    CommandReport expected{};
    expected[0] = 0x60;
    expected[1] = 0x06;
    expected[2] = 0x02;
    expected[5] = 31;
    EXPECT_EQ(report, expected);
    EXPECT_EQ(parseCommandReport(report), (CommandFields{0x06, 0x02, 31}));

    const CommandReport bootloader = buildCommandReport(0x02, 0, 0, 0x50);
    EXPECT_EQ(bootloader[0], 0x50);
    EXPECT_EQ(parseCommandReport(bootloader).command, 0x02);

    const CommandReport reply = buildCommandReply(4);
    EXPECT_EQ(reply[0], 0x60);
    EXPECT_EQ(reply[kStatusByte], 4);
    EXPECT_TRUE(std::all_of(reply.begin() + 2, reply.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST(TiraWire, TextsForMessages) {
    EXPECT_EQ(firmwareVersionText(124), "1.24");
    EXPECT_EQ(firmwareVersionText(0), "0.00");
    EXPECT_EQ(firmwareVersionText(65535), "655.35");
    EXPECT_EQ(usbIdText(kTiraVendorId, kTiraBootloaderProductId), "22D4:130B");
}

// A link whose sends and reads the test decides, recording what happened.
class FakeLink final : public ReportLink {
public:
    std::deque<bool> sends;
    std::deque<bool> reads;
    std::vector<std::vector<std::uint8_t>> sent;
    std::vector<std::vector<std::uint8_t>> readInto; // each buffer as handed to the read
    VirtualClock time;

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
        if (ok) buffer[kStatusByte] = 1;
        return ok;
    }
    Clock& clock() override { return time; }
};

TEST(SendPauseRead, PausesAfterASendAndReadsIntoAClearedBuffer) {
    FakeLink link;
    link.sends = {true};
    link.reads = {true};
    DataReport request{0x51, 0x06};
    CommandReport reply;
    reply.fill(0xAA); // whatever was there before
    EXPECT_EQ(sendPauseRead(link, request, 60, reply, 0x50), ExchangeResult::Replied);
    ASSERT_EQ(link.sent.size(), 1u);
    EXPECT_EQ(link.sent[0].size(), kDataReportSize);
    ASSERT_EQ(link.readInto.size(), 1u);
    std::vector<std::uint8_t> cleared(kCommandReportSize, 0);
    cleared[0] = 0x50;
    EXPECT_EQ(link.readInto[0], cleared);
    EXPECT_EQ(reply[kStatusByte], 1);
    EXPECT_THAT(link.time.sleeps(), ElementsAre(60u));
}

TEST(SendPauseRead, AFailedSendReadsNothingAndPausesOnlyWhenAskedTo) {
    for (const PauseWhen when : {PauseWhen::AfterSuccessfulSend, PauseWhen::Always}) {
        FakeLink link;
        link.sends = {false};
        CommandReport reply{};
        EXPECT_EQ(sendPauseRead(link, buildCommandReport(3), 10, reply, 0x60, when), ExchangeResult::NotSent);
        EXPECT_TRUE(link.readInto.empty());
        EXPECT_EQ(link.time.sleeps().size(), when == PauseWhen::Always ? 1u : 0u);
    }
    FakeLink link;
    link.sends = {true};
    link.reads = {false};
    CommandReport reply{};
    EXPECT_EQ(sendPauseRead(link, buildCommandReport(3), 10, reply, 0x60), ExchangeResult::NotRead);
}

TEST(OpenVendorCollection, TakesTheFirstOpenableVendorCollectionOfTheIds) {
    test::ScriptedTransport hid;
    hid.interfaces = {
        {"pointer", 0x22D4, 0x130C, 0x0001, 2},
        {"other product", 0x22D4, 0x130B, 0xFF01, 2},
        {"vendor", 0x22D4, 0x130C, 0xFF01, 2},
        {"second vendor", 0x22D4, 0x130C, 0xFF01, 2},
    };
    VendorCollection found = openVendorCollection(hid, kTiraVendorId, kTiraProductId);
    ASSERT_NE(found.device, nullptr);
    EXPECT_THAT(hid.opened, ElementsAre("vendor"));
    EXPECT_FALSE(found.error.failed());
    EXPECT_EQ(found.lastExamined->path, "vendor");

    // A collection that will not open is passed over; its error is kept.
    hid.refuse = {"vendor"};
    hid.opened.clear();
    found = openVendorCollection(hid, kTiraVendorId, kTiraProductId);
    ASSERT_NE(found.device, nullptr);
    EXPECT_THAT(hid.opened, ElementsAre("vendor", "second vendor"));
    EXPECT_EQ(found.error.kind, HidErrorKind::AccessDenied);

    hid.interfaces.clear();
    found = openVendorCollection(hid, kTiraVendorId, kTiraProductId);
    EXPECT_EQ(found.device, nullptr);
    EXPECT_FALSE(found.lastExamined.has_value());
}

} // namespace
} // namespace tira
