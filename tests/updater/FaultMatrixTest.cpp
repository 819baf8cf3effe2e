// Faults at every step of an update: whatever goes wrong, the flow ends on a
// screen that says what happened, the log says why, "07 Update Completed" only
// ever follows an image the mouse holds whole, and running the updater again
// brings the mouse back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "UpdateFlowFixture.h"
#include "updater/ProgrammingSequence.h"

namespace tira::updater {
namespace {

using ::testing::ElementsAre;
using S = UpdaterScreen;

enum class Fault { Unplug, SetDenied, GetDenied, SetRetried, GetRetried };

struct MatrixCase {
    const char* tag;
    Fault fault;
};

std::string caseName(const ::testing::TestParamInfo<MatrixCase>& info) {
    static const char* const faults[] = {"Unplug", "SetDenied", "GetDenied", "SetRetried", "GetRetried"};
    return std::string(info.param.tag) + faults[static_cast<int>(info.param.fault)];
}

class FaultMatrix : public test::UpdateFlowFixture, public ::testing::WithParamInterface<MatrixCase> {
protected:
    sim::VirtualTiraState mouseState() const {
        sim::VirtualTiraState state;
        state.controllerTag = GetParam().tag;
        return state;
    }

    const std::vector<std::uint8_t>& image() const {
        return std::string(GetParam().tag) == "L100" ? fub.second : fub.first;
    }

    bool runsTheImage() const {
        return mouse->flashBytes() == asBlocks(image()) && mouse->state().firmwareIntact &&
               mouse->state().firmwareVersion == 320;
    }

    // Some time later the user starts the updater again, and accepts its offer if
    // it makes one.
    void runAgain() {
        mouse->faults().clear();
        clock.advance(10'000);
        view.reset();
        std::filesystem::remove(logPath());
        start();
        if (flow->screenState() == kStateMouseNewer || flow->screenState() == kStatePackageNewer) pressOk();
    }
};

TEST_P(FaultMatrix, EveryStepEndsOnAScreenThatTellsTheTruth) {
    package(320, 2500, 2200);
    // How many reports a clean update takes from OK on.
    start();
    const std::size_t before = mouse->setFeatureCount() + mouse->getFeatureCount();
    pressOk();
    ASSERT_EQ(view.last(), S::SuccessfullyUpdate);
    const auto reports = static_cast<int>(mouse->setFeatureCount() + mouse->getFeatureCount() - before);
    ASSERT_GT(reports, 20);

    // The last log line of each failure, and the step the flow names for it.
    const std::map<std::string, UpdateStep> failureLines{{kLogRequestFailed, UpdateStep::EnterBootloader},
                                                         {kLogBootloaderMissing, UpdateStep::BootloaderMissing},
                                                         {kLogEchoFailed, UpdateStep::Echo},
                                                         {kLogInfoFailed, UpdateStep::Info},
                                                         {kLogStartFailed, UpdateStep::Start},
                                                         {kLogBlockFailed, UpdateStep::WriteBlock},
                                                         {kLogCompleteFailed, UpdateStep::Complete}};
    const Fault fault = GetParam().fault;
    for (int n = 1; n <= reports; ++n) {
        SCOPED_TRACE("fault before report " + std::to_string(n));
        makeMouse(mouseState());
        view.reset();
        std::filesystem::remove(logPath());
        start();
        ASSERT_EQ(view.last(), S::UpdateFirmware);
        switch (fault) {
        case Fault::Unplug: mouse->faults().unplugBeforeReport(n); break;
        case Fault::SetDenied: mouse->faults().failSetFeature(n, platform::HidErrorKind::AccessDenied); break;
        case Fault::GetDenied: mouse->faults().failGetFeature(n, platform::HidErrorKind::AccessDenied); break;
        case Fault::SetRetried: mouse->faults().failSetFeature(n, platform::HidErrorKind::Crc); break;
        case Fault::GetRetried: mouse->faults().failGetFeature(n, platform::HidErrorKind::Crc); break;
        }
        pressOk();
        const std::vector<S>& screens = view.screens;
        const bool completed = std::find(screens.begin(), screens.end(), S::UpdateCompleted) != screens.end();
        ASSERT_TRUE(view.last() == S::EncounteredProblem || view.last() == S::SuccessfullyUpdate);
        if (completed) {
            EXPECT_TRUE(runsTheImage()) << "07 without the whole image in the mouse";
        } else {
            EXPECT_EQ(view.last(), S::EncounteredProblem);
            const auto lines = logLines();
            ASSERT_FALSE(lines.empty());
            ASSERT_TRUE(failureLines.contains(lines.back())) << lines.back();
            // The flow says where it stopped, the same step the log names, and why.
            const std::optional<UpdateFailure> failure = flow->failure();
            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->step, failureLines.at(lines.back())) << failure->text();
            if (fault == Fault::SetDenied || fault == Fault::GetDenied) {
                EXPECT_EQ(failure->error.kind, platform::HidErrorKind::AccessDenied) << failure->text();
            }
        }
        if (view.last() == S::EncounteredProblem) {
            EXPECT_TRUE(flow->failure());
        }
        if (fault == Fault::SetRetried || fault == Fault::GetRetried) {
            EXPECT_TRUE(completed) << "a transient error that one retry clears must not stop the update";
            EXPECT_EQ(view.last(), S::SuccessfullyUpdate);
        }
        if (fault == Fault::Unplug) mouse->plug();
        if (!completed) {
            // The problem screen tells the user to run the updater again whenever the
            // mouse (plugged in again) waits in its bootloader, and never when the
            // firmware refused to restart into it.
            const UpdateFailure failure = *flow->failure();
            if (mouse->state().mode == sim::VirtualMode::Bootloader) {
                EXPECT_TRUE(failure.mouseMayWaitInBootloader()) << failure.text();
            }
            if (failure.step == UpdateStep::EnterBootloader) {
                EXPECT_FALSE(failure.mouseMayWaitInBootloader());
            }
        }
        runAgain();
        EXPECT_TRUE(view.last() == S::SuccessfullyUpdate || view.last() == S::FirmwareUpToDate);
        EXPECT_TRUE(runsTheImage()) << "running the updater again did not recover the mouse";
    }
}

INSTANTIATE_TEST_SUITE_P(BothCommandSets, FaultMatrix,
                         ::testing::Values(MatrixCase{"F103", Fault::Unplug}, MatrixCase{"F103", Fault::SetDenied},
                                           MatrixCase{"F103", Fault::GetDenied}, MatrixCase{"F103", Fault::SetRetried},
                                           MatrixCase{"F103", Fault::GetRetried}, MatrixCase{"L100", Fault::Unplug},
                                           MatrixCase{"L100", Fault::SetDenied}, MatrixCase{"L100", Fault::GetDenied}),
                         caseName);

class DeviceFaults : public test::UpdateFlowFixture {
protected:
    void update(const std::string& tag, std::size_t length) {
        sim::VirtualTiraState state;
        state.controllerTag = tag;
        makeMouse(state);
        package(320, tag == "L100" ? 1000 : length, tag == "L100" ? length : 0);
        start();
        ASSERT_EQ(view.last(), S::UpdateFirmware);
    }
    bool completed() const {
        return std::find(view.screens.begin(), view.screens.end(), S::UpdateCompleted) != view.screens.end();
    }
};

TEST_F(DeviceFaults, WrongReadBackSumsAreRewrittenFiveTimesAtMost) {
    struct Case {
        const char* tag;
        int wrongSums;
        bool succeeds;
        std::vector<std::string> logTail;
    };
    for (const Case& c : {Case{"F103", 5, true, {"HC_OK", "HC_OK"}},
                          Case{"F103", 6, false, {"HC_INVALID_DATA", "makesure_block failed"}},
                          Case{"L100", 6, false, {"HC_OK", "makesure_block failed"}}}) {
        SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.wrongSums));
        view.reset();
        std::filesystem::remove(logPath());
        update(c.tag, 3000);
        mouse->faults().wrongReadBackSums(21, c.wrongSums);
        pressOk();
        EXPECT_EQ(completed(), c.succeeds);
        EXPECT_EQ(view.last(), c.succeeds ? S::SuccessfullyUpdate : S::EncounteredProblem);
        const auto lines = logLines();
        ASSERT_GE(lines.size(), 2u);
        EXPECT_THAT(std::vector<std::string>(lines.end() - 2, lines.end()), ::testing::ElementsAreArray(c.logTail));
    }
}

TEST_F(DeviceFaults, ABlockStoredWrongIsCaughtByReadBackOrByComplete) {
    // Read back: the block is written again and the update completes.
    update("F103", 3000);
    mouse->faults().corruptNextWrite(21);
    pressOk();
    EXPECT_TRUE(completed());
    EXPECT_EQ(mouse->flashBytes(), asBlocks(fub.first));

    // The 0x80 set reads back no block from index 88 on: the bootloader's check at
    // complete is what catches it, and the update must not count as done.
    view.reset();
    std::filesystem::remove(logPath());
    update("F103", 95 * 1024);
    mouse->faults().corruptNextWrite(20 + 90);
    pressOk();
    EXPECT_FALSE(completed());
    EXPECT_EQ(view.last(), S::EncounteredProblem);
    EXPECT_THAT(logLines(),
                ElementsAre(::testing::_, "HC_OK", "HC_OK", "HC_OK", "HC_INVALID_DATA", " Send_bl_complete failed "));
    EXPECT_EQ(flow->onOk(), FlowAction::CloseWindow);
    // The mouse waits in its bootloader, and the next run finishes the job.
    view.reset();
    start();
    EXPECT_EQ(view.last(), S::SuccessfullyUpdate);
    EXPECT_EQ(mouse->flashBytes(), asBlocks(fub.first));
}

TEST_F(DeviceFaults, BootloaderThatIsNotTheTiraFailsWithoutALogLine) {
    update("F103", 3000);
    mouse->setInfoProductId(0x130C);
    pressOk();
    EXPECT_THAT(view.screens, ElementsAre(S::UpdateFirmware, S::FirmwareUpdate, S::EncounteredProblem));
    EXPECT_THAT(logLines(), ElementsAre(::testing::_, "HC_OK", "HC_OK"));
    EXPECT_TRUE(mouse->state().firmwareIntact); // nothing was erased
}

TEST_F(DeviceFaults, ReEnumeration) {
    // Missing: 301 tries a second apart, then the problem screen.
    update("F103", 3000);
    mouse->restartTimes().bootloaderArrivalMs = sim::RestartTimes::kNeverMs;
    pressOk();
    EXPECT_EQ(view.last(), S::EncounteredProblem);
    EXPECT_EQ(logLines().back(), kLogBootloaderMissing);
    EXPECT_EQ(sleptMs(), 50 + 301 * 1000u);

    // Slow: three minutes is still within the search.
    view.reset();
    update("F103", 3000);
    mouse->restartTimes().bootloaderArrivalMs = 180'000;
    pressOk();
    EXPECT_EQ(view.last(), S::SuccessfullyUpdate);
}

TEST_F(DeviceFaults, EnterBootloaderRequestIsTriedFourTimes) {
    update("F103", 3000);
    mouse->faults().failSetFeature(1, platform::HidErrorKind::AccessDenied);
    pressOk();
    EXPECT_EQ(view.last(), S::SuccessfullyUpdate);
    EXPECT_EQ(logLines()[1], kLogRequestFailedFirst);

    // A mouse that wants another request value never leaves normal mode.
    view.reset();
    std::filesystem::remove(logPath());
    settings.bootloaderRequest = {1, 2, 3, 4};
    update("F103", 3000);
    pressOk();
    EXPECT_EQ(view.last(), S::EncounteredProblem);
    EXPECT_THAT(logLines(), ElementsAre(::testing::_, kLogRequestFailedFirst, kLogRequestFailed));
    EXPECT_EQ(clock.sleeps(), (std::vector<std::uint32_t>{50, 50, 2000, 50, 2000, 50, 2000}));
    EXPECT_TRUE(mouse->state().firmwareIntact);
}

TEST_F(DeviceFaults, BusyStorms) {
    struct Case {
        std::uint8_t status;
        std::size_t replies;
        bool succeeds;
    };
    for (const Case& c : {Case{3, 5, true}, Case{3, 6, false}, Case{4, 6, false}}) {
        SCOPED_TRACE(std::to_string(c.status) + " x" + std::to_string(c.replies));
        view.reset();
        std::filesystem::remove(logPath());
        update("F103", 3000);
        bool stormed = false;
        view.onProgress = [&](int value) {
            // After the first block: the next block's write reply stays busy.
            if (value == 2 && !stormed && view.progress.size() == 2) {
                stormed = true;
                mouse->faults().queueReplyStatuses(std::vector<std::uint8_t>(c.replies, c.status));
            }
        };
        pressOk();
        view.onProgress = nullptr;
        ASSERT_TRUE(stormed);
        EXPECT_EQ(completed(), c.succeeds);
        if (!c.succeeds) {
            const auto lines = logLines();
            EXPECT_EQ(lines.back(), kLogBlockFailed);
            EXPECT_EQ(lines[lines.size() - 2], c.status == 4 ? "HC_NOT_READY" : "HC_OK");
        }
    }
}

} // namespace
} // namespace tira::updater
