/*
 * Drives the whole firmware update through the test fixture against a simulated mouse and checks
 * what the user and the mouse see. Each test shapes the simulated mouse with makeMouse, writes a
 * firmware package with package, runs start and, where an update is offered, pressOk. It then
 * compares the screens, view text, progress values, log lines, flash contents and every
 * virtual-clock pause with the expected values. Parameterized suites cover both controller tags,
 * several image sizes and starts from the bootloader. Other tests cover version comparison,
 * start-up failures, a stopped search, a killed flash resumed on the next run, a missing reconnect
 * and the hooks the flow calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UpdateFlowFixture.h"
#include "device/DeviceCommands.h"
#include "updater/ProgrammingSequence.h"

namespace tira::updater {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using S = UpdaterScreen;
using Sleeps = std::vector<std::uint32_t>;

// The first log line of every run that loads the package; the log assertions below expect it
// before any status names.
constexpr const char* kNameLine = "[the fub firmware file name is:]TIRA_FW_1.27.fub";

// The pauses of the second phase for `blocks` blocks, from start to the version
// read after the reconnect: start, 500, each block (write 60, read back 20 + 30
// where verified, 70), 200, complete 50, 6000, version 50.
Sleeps secondPhasePauses(std::uint32_t startPause, std::size_t blocks, std::size_t verified) {
    // Worked example: secondPhasePauses(50, 2, 1) gives {50, 500, 60, 20, 30, 70, 60, 70, 200, 50,
    // 6000, 50}, because only block 0 gets the read-back pauses.
    Sleeps sleeps{startPause, 500};
    for (std::size_t i = 0; i < blocks; ++i) {
        sleeps.push_back(60);
        // Blocks with an index below `verified` get the 20 + 30 ms read-back pauses; every later
        // block goes straight from its write pause to its 70 ms pause.
        if (i < verified) {
            sleeps.push_back(20);
            sleeps.push_back(30);
        }
        sleeps.push_back(70);
    }
    sleeps.insert(sleeps.end(), {200, 50, 6000, 50});
    return sleeps;
}

// One end-to-end case: the controller tag sets the command set, the two lengths size the package
// images, secondSelected names the image expected in flash, startPause is the pause expected after
// the start command, and verifiedBlocks is how many leading blocks are read back.
struct EndToEndCase {
    const char* name;
    const char* tag;
    std::size_t firstLength;
    std::size_t secondLength;
    bool secondSelected;
    std::uint32_t startPause;
    std::size_t verifiedBlocks;
};

// Combines the update fixture with an EndToEndCase parameter so that each instantiated case runs
// the same update body.
class EndToEnd : public test::UpdateFlowFixture, public ::testing::WithParamInterface<EndToEndCase> {};

TEST_P(EndToEnd, UpdatesTheMouseWithTheSelectedImage) {
    const EndToEndCase& c = GetParam();
    sim::VirtualTiraState state;
    state.controllerTag = c.tag;
    // The mouse is built before the package is written and before start(), so the start-up check
    // reads this mouse's tag and version.
    makeMouse(state);
    package(320, c.firstLength, c.secondLength);
    start();
    ASSERT_THAT(view.screens, ElementsAre(S::UpdateFirmware));
    EXPECT_EQ(view.mouseVersion, "1.24");
    EXPECT_EQ(view.packageVersion, "3.20");
    EXPECT_EQ(flow->screenState(), kStatePackageNewer);
    EXPECT_EQ(clock.sleeps(), (Sleeps{100, 50})); // tag and version reads

    pressOk();
    EXPECT_THAT(view.screens,
                ElementsAre(S::UpdateFirmware, S::FirmwareUpdate, S::UpdateCompleted, S::SuccessfullyUpdate));
    EXPECT_EQ(flow->screenState(), kStateCompleted);
    // Selects the image the flow should have written, so the flash check below fails if the other
    // image was chosen.
    const auto& image = c.secondSelected ? fub.second : fub.first;
    EXPECT_EQ(mouse->flashBytes(), asBlocks(image));
    EXPECT_EQ(mouse->state().firmwareVersion, 320);
    EXPECT_EQ(mouse->currentProductId(), wire::kTiraProductId);
    EXPECT_EQ(view.mouseVersion, "3.20");
    EXPECT_THAT(view.events, ::testing::Contains("1008 -.--"));

    // Rounds up to whole 1024-byte blocks: 1000 bytes give 1 block, 3072 give 3, and 100 * 1024 -
    // 100 gives 100 with a partial last block.
    const std::size_t blocks = (image.size() + 1023) / 1024;
    // Progress starts at 2 before any block, then adds 2 + 100 * i / blocks for each block; for 3
    // blocks that is {2, 2, 35, 68}.
    std::vector<int> progress{2};
    for (std::size_t i = 0; i < blocks; ++i) progress.push_back(2 + static_cast<int>(100 * i / blocks));
    EXPECT_EQ(view.progress, progress);

    // A resumed update in BootloaderStart logs two HC_OK entries, so the two further entries here
    // come with the first phase.
    EXPECT_THAT(logLines(), ElementsAre(kNameLine, "HC_OK", "HC_OK", "HC_OK", "HC_OK"));

    // Enter bootloader 50; three one-second tries until the bootloader is back
    // (it leaves after 100 ms and takes 2000 ms); 10000; echo 20; information 100; 1000.
    Sleeps expected{50, 1000, 1000, 1000, 10000, 20, 100, 1000};
    // With 100 blocks and 88 verified, the last 12 blocks skip the read-back pauses; smaller
    // images are read back entirely.
    const Sleeps second = secondPhasePauses(c.startPause, blocks, std::min(blocks, c.verifiedBlocks));
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(clock.sleeps(), expected);

    // After the success screen, OK is the only step left and closes the window.
    EXPECT_EQ(flow->onOk(), FlowAction::CloseWindow); // state 7
}

// The F103 cases run command set 0x80 with a 50 ms start pause and 88 verified blocks; the L100
// cases run set 0x50 with 500 ms and 120, so all 120 blocks of FullSize0x50 are read back.
INSTANTIATE_TEST_SUITE_P(BothCommandSetsAndSeveralSizes, EndToEnd,
                         ::testing::Values(EndToEndCase{"OneBlock0x80", "F103", 1000, 0, false, 50, 88},
                                           EndToEndCase{"ExactBlocks0x80", "F103", 3072, 2000, false, 50, 88},
                                           EndToEndCase{"UnverifiedTail0x80", "F103", 100 * 1024 - 100, 0, false, 50,
                                                        88},
                                           EndToEndCase{"SecondImage0x50", "L100", 2000, 5000, true, 500, 120},
                                           EndToEndCase{"FullSize0x50", "L100", 1024, 120 * 1024, true, 500, 120}),
                         [](const auto& param) { return std::string(param.param.name); });

// The values fit 2 + 100 * index / count, so the last block of 100 reports 101 and the last of 50
// reports 100.
TEST(BlockProgress, LastValues) {
    EXPECT_EQ(blockProgress(99, 100), 101);
    EXPECT_EQ(blockProgress(49, 50), 100);
    EXPECT_EQ(blockProgress(0, 1), 2);
}

class FlowTest : public test::UpdateFlowFixture {};

// Each case rebuilds the mouse and package; 0xFFFF against 1 shows the comparison is numeric over
// the full 16-bit range, and equal versions end on FirmwareUpToDate with kStateStart.
TEST_F(FlowTest, VersionComparisonPicksTheScreen) {
    struct Case {
        std::uint16_t packageVersion;
        std::uint16_t mouseVersion;
        S screen;
        int state;
    };
    for (const Case& c :
         {Case{127, 127, S::FirmwareUpToDate, kStateStart}, Case{120, 127, S::FirmwareNewer, kStateMouseNewer},
          Case{128, 127, S::UpdateFirmware, kStatePackageNewer},
          Case{0xFFFF, 1, S::UpdateFirmware, kStatePackageNewer}}) {
        SCOPED_TRACE(c.packageVersion);
        sim::VirtualTiraState state;
        state.firmwareVersion = c.mouseVersion;
        makeMouse(state);
        // Clears the screens recorded by the previous case, so the ElementsAre check holds only
        // this case's screen.
        view.reset();
        package(c.packageVersion, 3000);
        start();
        EXPECT_THAT(view.screens, ElementsAre(c.screen));
        EXPECT_EQ(flow->screenState(), c.state);
        EXPECT_EQ(view.mouseVersion, wire::firmwareVersionText(c.mouseVersion));
    }
}

// The fixture's default mouse reports 1.24, so a package of 124 matches it and no update is
// offered.
TEST_F(FlowTest, UpToDateOkCloses) {
    package(124, 3000);
    start();
    ASSERT_THAT(view.screens, ElementsAre(S::FirmwareUpToDate));
    EXPECT_EQ(view.mouseVersion, "1.24");
    EXPECT_EQ(flow->onOk(), FlowAction::CloseWindow);
    EXPECT_THAT(view.screens, ElementsAre(S::FirmwareUpToDate));
    // OK on the up-to-date screen closes the window without writing any flash.
    EXPECT_TRUE(mouse->flashBytes().empty());
}

// A package older than the mouse is still offered on FirmwareNewer, and OK installs it, lowering
// the mouse's version to 1.20.
TEST_F(FlowTest, OlderPackageIsOfferedAndStillInstalled) {
    sim::VirtualTiraState state;
    state.firmwareVersion = 127;
    makeMouse(state);
    package(120, 3000);
    start();
    ASSERT_THAT(view.screens, ElementsAre(S::FirmwareNewer));
    EXPECT_EQ(view.mouseVersion, "1.27");
    EXPECT_EQ(view.packageVersion, "1.20");
    pressOk();
    EXPECT_EQ(view.last(), S::SuccessfullyUpdate);
    EXPECT_EQ(mouse->state().firmwareVersion, 120);
}

// With an L100 mouse, 307 is refused at start-up and 308 is accepted with the second image and
// command set 0x50.
TEST_F(FlowTest, SecondControllerNeedsVersion308) {
    for (const std::uint16_t version : {std::uint16_t{307}, std::uint16_t{308}}) {
        SCOPED_TRACE(version);
        sim::VirtualTiraState state;
        state.controllerTag = "L100";
        makeMouse(state);
        view.reset();
        package(version, 3000, 4000);
        start();
        if (version == 307) {
            EXPECT_THAT(view.screens, ElementsAre(S::EncounteredProblem));
            ASSERT_TRUE(flow->failure());
            EXPECT_EQ(flow->failure()->text(), "checking the controller: the mouse's controller L100 takes no "
                                               "firmware older than 3.08; the package holds 3.07");
            EXPECT_EQ(flow->onOk(), FlowAction::CloseWindow);
        } else {
            EXPECT_FALSE(flow->failure());
            EXPECT_THAT(view.screens, ElementsAre(S::UpdateFirmware));
            EXPECT_EQ(flow->selectedImage(), &flow->package()->second);
            EXPECT_EQ(flow->commandSet(), kCommandSet50);
        }
    }
}

// The fourth package argument builds the short header that the existing comment describes.
TEST_F(FlowTest, NoImageForTheControllerIsRefusedBeforeTheMouseIsTouched) {
    // A short-header package carries no image for the second controller.
    sim::VirtualTiraState state;
    state.controllerTag = "L100";
    makeMouse(state);
    package(320, 3000, 0, true);
    start();
    EXPECT_THAT(view.screens, ElementsAre(S::EncounteredProblem));
    EXPECT_THAT(logLines(), ElementsAre(kNameLine, "the firmware file has no image for this mouse"));
    ASSERT_TRUE(flow->failure());
    EXPECT_EQ(flow->failure()->text(), "choosing the image: the mouse's controller is L100");
    EXPECT_EQ(flow->onOk(), FlowAction::CloseWindow);
    // No command sent to the mouse carries kEnterBootloader in byte 1, so the refusal came before
    // the mouse left normal mode.
    for (const wire::CommandReport& command : mouse->commandsReceived()) EXPECT_NE(command[1], kEnterBootloader);
    EXPECT_TRUE(mouse->state().firmwareIntact);
    EXPECT_EQ(mouse->currentProductId(), wire::kTiraProductId);
}

// Runs four start-up failures one after another on the same fixture, resetting the view between
// them.
TEST_F(FlowTest, StartUpFailuresEndOnTheirScreens) {
    // The configuration program runs: nothing is read and the mouse is left alone.
    configurationProgramRunning = true;
    package(320, 3000);
    start();
    EXPECT_THAT(view.screens, ElementsAre(S::PleaseExit));
    EXPECT_EQ(flow->failure()->step, UpdateStep::ConfigurationProgramRunning);
    // While the configuration program runs, not even the log file is created.
    EXPECT_FALSE(std::filesystem::exists(logPath()));
    // Zero set-feature and zero get-feature reports prove that the mouse received and returned
    // nothing.
    EXPECT_EQ(mouse->setFeatureCount() + mouse->getFeatureCount(), 0u);
    EXPECT_EQ(flow->onOk(), FlowAction::CloseWindow);
    // Cleared so that the later starts in this test reach the package and the mouse.
    configurationProgramRunning = false;

    view.reset();
    // Overwrites config.ini with a Version and Name pair that the loader rejects, so start-up
    // stops at the package step on FirmwareIncorrect.
    test::writeFile(programFolder() / "config.ini", std::string("[Firmware]\nVersion=1.27\nName=1.27.fub\n"));
    start();
    EXPECT_THAT(view.screens, ElementsAre(S::FirmwareIncorrect));
    EXPECT_EQ(logLines().back(), "the firmware file is incorrect");
    EXPECT_EQ(flow->failure()->step, UpdateStep::Package);
    EXPECT_THAT(flow->failure()->detail, ::testing::HasSubstr("the Name \"1.27.fub\" does not hold the Version"));

    view.reset();
    // A package whose vendor id differs from the mouse's leads to CanNotFind without the search
    // notice ever being shown.
    fub.vendorId = 0x1234;
    test::writePackage(programFolder(), test::buildFub(fub));
    start();
    EXPECT_THAT(view.screens, ElementsAre(S::CanNotFind));
    EXPECT_THAT(view.messages, IsEmpty());
    EXPECT_EQ(logLines().back(), "mouse bootloader device is not found");
    EXPECT_EQ(flow->failure()->text(), "finding the mouse: the package is for 1234:130C, not for the TIRA (22D4:130C)");

    // A failed version read.
    view.reset();
    // Restores the vendor id and rebuilds the package; the injected get-feature fault then makes
    // the version read fail, and the screen state stays kStateStart.
    fub.vendorId = 0x22D4;
    package(320, 3000);
    mouse->faults().failGetFeature(2, platform::HidErrorKind::AccessDenied);
    start();
    EXPECT_THAT(view.screens, ElementsAre(S::EncounteredProblem));
    EXPECT_EQ(flow->screenState(), kStateStart);
    EXPECT_EQ(flow->failure()->text(),
              "reading the mouse's firmware version: result 0 (the reply could not be read): injected fault (5)");

    // The same flow started again, without the fault: the failure before is forgotten.
    view.reset();
    // A second startUp on the same flow object, without the fault, clears the earlier failure and
    // reaches UpdateFirmware.
    flow->startUp();
    EXPECT_THAT(view.screens, ElementsAre(S::UpdateFirmware));
    EXPECT_FALSE(flow->failure());
}

// With the mouse unplugged, the flow shows the search notice, searches on, and ends on CanNotFind.
TEST_F(FlowTest, NoMouseAnywhereAfterTheLongSearch) {
    package(320, 3000);
    mouse->unplug();
    start();
    EXPECT_THAT(view.messages, ElementsAre(std::string(kSearchCaption) + ": " + kSearchMessage));
    EXPECT_THAT(view.screens, ElementsAre(S::Searching, S::CanNotFind));
    EXPECT_EQ(logLines().back(), "mouse bootloader device is not found");
    EXPECT_EQ(flow->failure()->text(), "finding the mouse: neither in normal mode nor in its bootloader");
    // 3000 ms of quick tries before the notice (as in AStoppedSearchEndsAtOnce), then 301
    // one-second pauses: 304000 ms in all.
    EXPECT_EQ(sleptMs(), 2 * 1500 + 301 * 1000u);
    EXPECT_EQ(flow->onCancel(), FlowAction::CloseWindow);
}

// Stop (a cancel or a termination signal) during the start-up search ends it where it
// stands: no further try, no screen after "12 Searching", no update begun.
TEST_F(FlowTest, AStoppedSearchEndsAtOnce) {
    struct Case {
        const char* name;
        bool inBootloader;       // the mouse waits in its bootloader (found by the quick tries)
        std::uint64_t stopAfter; // virtual ms of pauses after which stop() comes; 0: while the box is up
        std::uint64_t slept;     // the pauses taken in all
    };
    // In every case except the notice case, the elapsed time equals stopAfter exactly, which shows
    // that no pause is taken after stop().
    const Case cases[] = {
        {"in the quick tries", false, 200, 200},
        {"while the notice is up", false, 0, 2 * 1500},
        {"in the long search", false, 3000 + 10'000, 3000 + 10'000},
        // The tag read's 100 ms, then the 1000 ms before the second phase.
        {"before the bootloader is written", true, 1100, 1100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::VirtualTiraState state;
        // A bootloader mouse with a readable tag is found by the quick tries, so the stop lands
        // after the tag read and the 1000 ms pause.
        if (c.inBootloader) {
            state.mode = sim::VirtualMode::Bootloader;
            state.firmwareIntact = false;
            state.bootloaderTagReadable = true;
        } else {
            state.plugged = false;
        }
        makeMouse(state);
        package(320, 3000);
        view.reset();
        std::filesystem::remove(logPath());
        // The pauses as the flow takes them, stop() coming in the middle of one.
        struct StoppingClock final : platform::Clock {
            platform::VirtualClock& inner;
            std::function<void()> each;
            explicit StoppingClock(platform::VirtualClock& clock) : inner(clock) {}
            void sleepMs(std::uint32_t ms) override {
                inner.sleepMs(ms);
                each();
            }
            std::uint64_t nowMs() const override { return inner.nowMs(); }
        } stopping(clock);
        const std::uint64_t start = clock.nowMs();
        // A separate flow is built on the stopping clock; the fixture's own flow would pause on
        // the plain clock and never see stop().
        UpdateFlow stoppable({.hid = *mouse,
                              .clock = stopping,
                              .log = log,
                              .view = view,
                              .programFolder = programFolder(),
                              .configurationProgramRunning = {}});
        bool stopped = false;
        // `stopped` guards the call so stop() runs only once, and it keeps stop()'s result for the
        // check below.
        stopping.each = [&] {
            if (c.stopAfter != 0 && !stopped && clock.nowMs() - start >= c.stopAfter) stopped = stoppable.stop();
        };
        // A stopAfter of 0 stops while the search notice is shown instead of at a pause.
        view.onMessage = [&] {
            if (c.stopAfter == 0) stopped = stoppable.stop();
        };
        stoppable.startUp();
        // Waits for the work started by startUp to end before the results are checked.
        stoppable.waitForWorker();
        EXPECT_TRUE(stopped);
        EXPECT_THAT(view.screens, ElementsAre(S::Searching));
        EXPECT_EQ(clock.nowMs() - start, c.slept);
        // announcedCount of 0 shows that no flash start reached the mouse.
        EXPECT_EQ(mouse->state().flash.announcedCount, 0);
        EXPECT_FALSE(stoppable.updating());
        EXPECT_EQ(logLines().back(), kLogStopped);
        EXPECT_EQ(stoppable.failure()->text(), "stopped before anything was written to the mouse");
        EXPECT_EQ(stoppable.onCancel(), FlowAction::CloseWindow);
    }
}

// readable says whether the tag can be read in the bootloader, updates says whether an update is
// expected, and tagReads holds the pauses expected before the 1000 ms pause that leads into the
// second phase.
struct BootloaderStartCase {
    const char* name;
    const char* tag;
    bool readable;
    std::uint16_t packageVersion;
    bool updates;
    bool secondImage;
    Sleeps tagReads;
};

class BootloaderStart : public test::UpdateFlowFixture, public ::testing::WithParamInterface<BootloaderStartCase> {};

// The mouse starts in its bootloader with broken firmware, so the flow must skip the first phase.
TEST_P(BootloaderStart, ResumesAtTheSecondPhase) {
    const BootloaderStartCase& c = GetParam();
    sim::VirtualTiraState state;
    state.controllerTag = c.tag;
    state.bootloaderTagReadable = c.readable;
    state.mode = sim::VirtualMode::Bootloader;
    state.firmwareIntact = false;
    makeMouse(state);
    package(c.packageVersion, 2500, 1500);
    start();
    // The quick tries find the mouse, so no search notice is shown.
    EXPECT_THAT(view.messages, IsEmpty());
    if (!c.updates) {
        EXPECT_THAT(view.screens, ElementsAre(S::Searching, S::EncounteredProblem));
        EXPECT_FALSE(mouse->state().firmwareIntact);
        return;
    }
    EXPECT_THAT(view.screens, ElementsAre(S::Searching, S::FirmwareUpdate, S::UpdateCompleted, S::SuccessfullyUpdate));
    const auto& image = c.secondImage ? fub.second : fub.first;
    EXPECT_EQ(mouse->flashBytes(), asBlocks(image));
    EXPECT_EQ(mouse->state().firmwareVersion, c.packageVersion);
    EXPECT_THAT(logLines(), ElementsAre(kNameLine, "open hid_device failed,into open BL device", "HC_OK", "HC_OK"));
    // Builds the expected pauses: the tag reads, 1000 ms, then the second phase with a 500 ms
    // start pause for the second image and 50 ms otherwise, every block read back.
    Sleeps expected = c.tagReads;
    expected.push_back(1000);
    const std::size_t blocks = (image.size() + 1023) / 1024;
    const Sleeps second = secondPhasePauses(c.secondImage ? 500 : 50, blocks, blocks);
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(clock.sleeps(), expected);
}

// An unreadable tag is tried three times, 100 + 500 ms each, before the first image is used; X999
// also gets the first image, and L100 with 307 fails and leaves the firmware broken.
INSTANTIATE_TEST_SUITE_P(
    Tags, BootloaderStart,
    ::testing::Values(BootloaderStartCase{"FirstController", "F103", true, 320, true, false, {100}},
                      BootloaderStartCase{
                          "NoReadableTag", "F103", false, 320, true, false, {100, 500, 100, 500, 100, 500}},
                      BootloaderStartCase{"SecondController", "L100", true, 320, true, true, {100}},
                      BootloaderStartCase{"SecondControllerOldPackage", "L100", true, 307, false, true, {100}},
                      BootloaderStartCase{"UnknownTagTakesTheFirstImage", "X999", true, 320, true, false, {100}}),
    [](const auto& param) { return std::string(param.param.name); });

// Asked first (as tiractl asks), a mouse in its bootloader is written only on a yes.
TEST_F(FlowTest, RecoveryWaitsForConsentWhenAsked) {
    // confirmRecovery is asked once per start; a refusal leaves the bootloader mouse untouched,
    // and a later agreeing start completes the update.
    sim::VirtualTiraState state;
    state.mode = sim::VirtualMode::Bootloader;
    state.firmwareIntact = false;
    makeMouse(state);
    package(320, 2500);
    int asked = 0;
    bool agree = false;
    confirmRecovery = [&] {
        ++asked;
        return agree;
    };
    start();
    EXPECT_EQ(asked, 1);
    EXPECT_THAT(view.screens, ElementsAre(S::Searching));
    EXPECT_EQ(mouse->state().flash.announcedCount, 0); // not even a start
    view.reset();
    agree = true;
    start();
    EXPECT_EQ(asked, 2);
    EXPECT_THAT(view.screens, ElementsAre(S::Searching, S::FirmwareUpdate, S::UpdateCompleted, S::SuccessfullyUpdate));
    EXPECT_EQ(mouse->state().firmwareVersion, 320);
}

// Thrown from the clock to end the update at a chosen point, as a killed process would.
struct Killed {};

// Virtual time that ends the process at the pause after its `blocks`-th block.
class KillingClock final : public platform::Clock {
public:
    // blocksLeft_ counts down the pauses of kAfterBlockMs; the one that reaches zero throws.
    explicit KillingClock(int blocks) : blocksLeft_(blocks) {}
    void sleepMs(std::uint32_t milliseconds) override {
        now_ += milliseconds;
        // Any pause of exactly kAfterBlockMs counts as a block end, and time advances before the
        // throw.
        if (milliseconds == kAfterBlockMs && --blocksLeft_ == 0) throw Killed{};
    }
    std::uint64_t nowMs() const override { return now_; }

private:
    int blocksLeft_;
    std::uint64_t now_ = 0;
};

// The mouse's state is on disk at every step of a flash: an update killed halfway
// leaves the mouse in its bootloader with the blocks written so far, as a real mouse
// would be, and the next run finds it there and finishes the job.
TEST_F(FlowTest, AKilledUpdateLeavesTheMouseInItsBootloaderForTheNextRun) {
    package(320, 5000);
    // The state file lets the first simulated mouse save its state at each step and the second one
    // load it.
    const auto stateFile = temp.path() / "mouse.state";
    {
        KillingClock dyingClock(3);
        sim::VirtualTira dying(dyingClock);
        ASSERT_TRUE(dying.shareStateThrough(stateFile, {}));
        UpdaterHidLink link(dying, dyingClock);
        ASSERT_TRUE(link.open(wire::kTiraVendorId, wire::kTiraProductId));
        const auto loaded = loadFirmwarePackage(programFolder(), log);
        ASSERT_TRUE(loaded);
        ProgrammingSequence sequence(link, log, view);
        // Runs only the first phase with command set 0x80 on its own link and clock; the third
        // block-end pause throws Killed out of it.
        EXPECT_THROW(sequence.firstPhase(loaded->first, kCommandSet80, defaultBootloaderRequest()), Killed);
    } // killed: nothing more is written
    const auto left = sim::loadVirtualTiraState(stateFile);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->mode, sim::VirtualMode::Bootloader);
    EXPECT_FALSE(left->firmwareIntact);
    EXPECT_TRUE(left->flash.started);
    // 5000 bytes make 5 blocks, and the flags show the first three written when the kill came.
    EXPECT_EQ(left->flash.written, (std::vector<std::uint8_t>{1, 1, 1, 0, 0}));

    // A fresh default mouse loads the saved state, so start() finds it in the bootloader and
    // resumes at the second phase.
    makeMouse({});
    ASSERT_TRUE(mouse->shareStateThrough(stateFile, {}));
    view.reset();
    start();
    EXPECT_THAT(view.screens, ElementsAre(S::Searching, S::FirmwareUpdate, S::UpdateCompleted, S::SuccessfullyUpdate));
    const auto recovered = sim::loadVirtualTiraState(stateFile);
    ASSERT_TRUE(recovered);
    EXPECT_EQ(recovered->mode, sim::VirtualMode::Normal);
    EXPECT_TRUE(recovered->firmwareIntact);
    EXPECT_EQ(recovered->firmwareVersion, 320);
    EXPECT_EQ(recovered->flash.bytes, asBlocks(fub.first));
}

// The mouse is unplugged until the search notice is shown; onMessage plugs it in, so exactly one
// notice appears before the update runs.
TEST_F(FlowTest, MouseFoundOnlyAfterTheMessageBox) {
    package(320, 3000);
    sim::VirtualTiraState state;
    state.plugged = false;
    state.firmwareIntact = false;
    makeMouse(state);
    view.onMessage = [this] { mouse->plug(); }; // the user plugs it in meanwhile
    start();
    EXPECT_EQ(view.messages.size(), 1u);
    EXPECT_THAT(view.screens, ElementsAre(S::Searching, S::FirmwareUpdate, S::UpdateCompleted, S::SuccessfullyUpdate));
    EXPECT_EQ(mouse->flashBytes(), asBlocks(fub.first));
}

// The mouse never returns in normal mode after the update, so the flow ends on EncounteredProblem
// at the reconnect step.
TEST_F(FlowTest, MouseNotBackAfterTheUpdate) {
    package(320, 3000);
    mouse->restartTimes().normalArrivalMs = sim::RestartTimes::kNeverMs;
    start();
    pressOk();
    EXPECT_THAT(view.screens, ElementsAre(S::UpdateFirmware, S::FirmwareUpdate, S::UpdateCompleted,
                                          S::SuccessfullyUpdate, S::EncounteredProblem));
    const Sleeps& sleeps = clock.sleeps();
    ASSERT_GE(sleeps.size(), 11u);
    // The 6000 ms wait after completion, then ten one-second tries for the mouse that never
    // returns.
    EXPECT_THAT(Sleeps(sleeps.end() - 11, sleeps.end()),
                ElementsAre(6000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000));
    EXPECT_EQ(flow->screenState(), kStateStart);
    ASSERT_TRUE(flow->failure());
    EXPECT_EQ(flow->failure()->step, UpdateStep::Reconnect);
    EXPECT_EQ(flow->onOk(), FlowAction::CloseWindow);
}

// onProgress runs during the flash; inside it, stop() and every button are refused until the
// update ends.
TEST_F(FlowTest, ButtonsDoNothingWhileTheUpdateRuns) {
    package(320, 3000);
    start();
    std::vector<FlowAction> actions;
    view.onProgress = [&](int) {
        EXPECT_FALSE(flow->stop()); // nothing stops the firmware being written
        actions.push_back(flow->onOk());
        actions.push_back(flow->onCancel());
        actions.push_back(flow->onClose());
    };
    pressOk();
    ASSERT_FALSE(actions.empty());
    for (FlowAction action : actions) EXPECT_EQ(action, FlowAction::None);
    EXPECT_EQ(view.last(), S::SuccessfullyUpdate);
    EXPECT_EQ(flow->onClose(), FlowAction::CloseWindow);
}

// updateEnded is called after the result screen, with updating() already false, and the start-up
// check does not call it.
TEST_F(FlowTest, TheWorkerSaysWhenTheUpdateHasEnded) {
    // Once per update, after its result screen, with the flow no longer updating.
    std::vector<std::string> ended;
    updateEnded = [&] {
        ended.push_back(std::string(screenTitle(*view.last())) + (flow->updating() ? " (still updating)" : ""));
    };
    package(320, 3000);
    start();
    EXPECT_THAT(ended, IsEmpty()); // the start-up check ends no update
    pressOk();
    EXPECT_THAT(ended, ElementsAre("09 Successfully update"));

    // A fresh default mouse at 1.24 is offered the update again, and this bootloader request makes
    // it fail on EncounteredProblem.
    settings.bootloaderRequest = {1, 2, 3, 4}; // the mouse refuses to restart
    makeMouse({});
    start();
    pressOk();
    EXPECT_THAT(ended, ElementsAre("09 Successfully update", "06 encountered problem"));
}

} // namespace
} // namespace tira::updater
