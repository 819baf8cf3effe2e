#pragma once
// A program folder with a package, the virtual TIRA, a log and a recording view,
// wired to an UpdateFlow the way the updater's window wires them.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "TempDir.h"
#include "UpdaterTestSupport.h"
#include "sim/VirtualTira.h"
#include "updater/UpdateFlow.h"

namespace tira::updater::test {

class UpdateFlowFixture : public ::testing::Test {
protected:
    tira::test::TempDir temp;
    platform::VirtualClock clock{1'000'000};
    ClockTime time{clock};
    UpdaterLog log{time};
    RecordingView view;
    std::unique_ptr<sim::VirtualTira> mouse;
    std::unique_ptr<UpdateFlow> flow;
    bool configurationProgramRunning = false;
    std::function<bool()> confirmRecovery; // null: a mouse in its bootloader is written at once
    UpdaterSettings settings;
    std::function<void()> updateEnded;
    FubContents fub;

    std::filesystem::path programFolder() const { return temp.path() / "updater"; }
    std::filesystem::path logPath() const { return temp.path() / "data" / "Log" / "PEMLALog.log"; }

    void SetUp() override {
        std::filesystem::create_directories(programFolder());
        ASSERT_TRUE(prepareLogFolders(logPath()));
        log.setPath(logPath());
        makeMouse({});
    }

    void makeMouse(sim::VirtualTiraState state) {
        flow.reset();
        mouse = std::make_unique<sim::VirtualTira>(clock, std::move(state));
    }

    // A package of the given images (virtual firmware carrying `version`).
    void package(std::uint16_t version, std::size_t firstLength, std::size_t secondLength = 0,
                 bool shortHeader = false) {
        fub.headerSize = shortHeader ? 40 : 68;
        fub.version = version;
        fub.first = sim::makeVirtualFirmwareImage(version, firstLength, 1);
        fub.second = sim::makeVirtualFirmwareImage(version, secondLength, 2);
        writePackage(programFolder(), buildFub(fub));
    }

    UpdateFlow& start() {
        flow = std::make_unique<UpdateFlow>(
            UpdateFlowSetup{.hid = *mouse,
                            .clock = clock,
                            .log = log,
                            .view = view,
                            .programFolder = programFolder(),
                            .configurationProgramRunning = [this] { return configurationProgramRunning; },
                            .settings = settings,
                            .updateEnded = updateEnded,
                            .confirmRecovery = confirmRecovery});
        clock.clearSleeps();
        flow->startUp();
        flow->waitForWorker();
        return *flow;
    }

    void pressOk() {
        clock.clearSleeps();
        EXPECT_EQ(flow->onOk(), FlowAction::None);
        flow->waitForWorker();
    }

    std::vector<std::string> logLines() const { return logMessages(logPath()); }

    // The image as the mouse should hold it: whole blocks, zero-filled.
    static std::vector<std::uint8_t> asBlocks(std::vector<std::uint8_t> image) {
        image.resize((image.size() + 1023) / 1024 * 1024, 0);
        return image;
    }

    std::uint64_t sleptMs() const {
        std::uint64_t total = 0;
        for (auto ms : clock.sleeps()) total += ms;
        return total;
    }
};

} // namespace tira::updater::test
