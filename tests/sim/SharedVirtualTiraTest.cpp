// Several processes on one virtual mouse: each process here is a VirtualTira of its
// own, with its own clock and its own lock descriptor, on one state file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "TempDir.h"
#include "device/Apply.h"
#include "device/DeviceCommands.h"
#include "platform/FileSystem.h"
#include "sim/VirtualTira.h"
#include "updater/NormalModeCommands.h"
#include "updater/UpdaterHidLink.h"

namespace tira {
namespace {

using ::testing::ElementsAre;

// Virtual time whose pauses can let another process act meanwhile.
class PausingClock final : public platform::Clock {
public:
    void sleepMs(std::uint32_t milliseconds) override {
        now_ += milliseconds;
        if (duringPause) duringPause(milliseconds);
    }
    std::uint64_t nowMs() const override { return now_; }
    std::function<void(std::uint32_t)> duringPause;

private:
    std::uint64_t now_ = 0;
};

struct Process {
    explicit Process(const std::filesystem::path& stateFile) {
        std::string error;
        EXPECT_TRUE(mouse.shareStateThrough(stateFile, {}, &error)) << error;
    }
    PausingClock clock;
    sim::VirtualTira mouse{clock};
    device::MouseLink link{mouse, clock};
};

class SharedVirtualTira : public ::testing::Test {
protected:
    test::TempDir temp;
    std::filesystem::path stateFile = temp.path() / "mouse.state";
    std::filesystem::path lockFile = temp.path() / "mouse.state.lock";
    std::array<profiles::Profile, profiles::kProfileCount> profiles = profiles::makeStartupProfiles("/data");

    sim::VirtualTiraState onDisk() const {
        return sim::loadVirtualTiraState(stateFile).value_or(sim::VirtualTiraState{});
    }
};

// An unplug made elsewhere while Apply runs fails Apply's next report, and Apply
// does not plug the mouse back in behind the user's back.
TEST_F(SharedVirtualTira, AnUnplugElsewhereReachesTheNextReportAndStays) {
    Process apply(stateFile);
    Process cli(stateFile);
    EXPECT_TRUE(std::filesystem::exists(stateFile)); // made at once, for others to find and watch
    int halves = 0;
    apply.clock.duringPause = [&](std::uint32_t ms) {
        if (ms == device::commands::kImageHalfWaitMs && ++halves == 3) {
            EXPECT_TRUE(cli.mouse.unplug());
        }
    };
    const device::ApplyDeviceResult result = device::applyProfilesToMouse(apply.link, profiles, 0);
    EXPECT_TRUE(result.opened);
    EXPECT_FALSE(result.complete());
    EXPECT_EQ(result.writes[0], device::DeviceResult::Done);
    EXPECT_EQ(result.writes[1].error.kind, platform::HidErrorKind::DeviceGone);
    EXPECT_FALSE(onDisk().plugged);
    EXPECT_EQ(onDisk().images[0], *buildProfileImage(profiles[0])); // what got through is kept
    EXPECT_EQ(onDisk().images[2], profiles::ProfileImage{});
}

// The mouse restarting into its bootloader in one process is gone for everyone else:
// a handle opened before fails, and Apply finds no mouse to write into.
TEST_F(SharedVirtualTira, AnApplyDuringAnUpdateElsewhereFindsNoMouse) {
    Process updater(stateFile);
    Process gui(stateFile);
    ASSERT_TRUE(gui.link.openMouseDevice());
    updater::UpdaterHidLink link(updater.mouse, updater.clock);
    ASSERT_TRUE(link.open(wire::kTiraVendorId, wire::kTiraProductId));
    ASSERT_EQ(updater::EnterBootloader(link, updater::defaultBootloaderRequest()), updater::kHcOk);

    std::uint8_t index = 0;
    EXPECT_EQ(device::readActiveProfile(gui.link, index), device::DeviceResult::Failed);
    EXPECT_EQ(gui.link.lastError().kind, platform::HidErrorKind::DeviceGone);
    const device::ApplyDeviceResult applied = device::applyProfilesToMouse(gui.link, profiles, 0);
    EXPECT_FALSE(applied.opened);
    EXPECT_EQ(onDisk().mode, sim::VirtualMode::Bootloader);
    EXPECT_EQ(gui.mouse.setFeatureCount(), 1u); // only the read that found the mouse gone
}

// A program that keeps running sees what others do at its next report, or sooner when
// it syncs; a plug or unplug made elsewhere reaches its device-change listener.
TEST_F(SharedVirtualTira, ARunningProgramSeesButtonFaultsPlugAndUnplug) {
    Process gui(stateFile);
    Process cli(stateFile);
    std::vector<std::string> changes;
    bool lockedMeanwhile = false;
    gui.mouse.setDeviceChangeListener([&](const std::string& path, bool arrived) {
        changes.push_back((arrived ? "+" : "-") + path);
        platform::FileLock probe; // the listener runs inside the operation, under its lock
        lockedMeanwhile = probe.tryLock(lockFile).status == platform::FileStatus::Busy;
    });
    ASSERT_TRUE(gui.link.openMouseDevice());

    ASSERT_TRUE(cli.mouse.selectProfileOnMouse(3));
    std::uint8_t index = 0;
    EXPECT_EQ(device::readActiveProfile(gui.link, index), device::DeviceResult::Done);
    EXPECT_EQ(index, 3);

    ASSERT_TRUE(cli.mouse.change([&] { cli.mouse.faults().failGetFeature(1, platform::HidErrorKind::AccessDenied); }));
    EXPECT_EQ(device::readActiveProfile(gui.link, index), device::DeviceResult::Failed);
    EXPECT_EQ(gui.link.lastError().kind, platform::HidErrorKind::AccessDenied);
    ASSERT_TRUE(cli.mouse.syncWithSharedState());
    EXPECT_TRUE(cli.mouse.state().faults.empty()); // used up by the other process

    ASSERT_TRUE(cli.mouse.unplug());
    EXPECT_TRUE(changes.empty());
    ASSERT_TRUE(gui.mouse.syncWithSharedState());
    EXPECT_THAT(changes, ElementsAre("-virtual://0003:22D4:130C.1/pointer", "-virtual://0003:22D4:130C.1/vendor"));
    EXPECT_TRUE(lockedMeanwhile);
    ASSERT_TRUE(cli.mouse.plug());
    changes.clear();
    ASSERT_TRUE(gui.mouse.syncWithSharedState());
    EXPECT_THAT(changes, ElementsAre("+virtual://0003:22D4:130C.2/pointer", "+virtual://0003:22D4:130C.2/vendor"));
    ASSERT_TRUE(gui.mouse.syncWithSharedState());
    EXPECT_EQ(changes.size(), 2u); // nothing new, nothing told
}

// The lock is held for one report at a time: while Apply waits out the activation, the
// mouse is free for everyone else.
TEST_F(SharedVirtualTira, TheLockIsNotHeldAcrossAPause) {
    Process apply(stateFile);
    Process cli(stateFile);
    std::vector<std::uint32_t> freePauses;
    apply.clock.duringPause = [&](std::uint32_t ms) {
        platform::FileLock probe;
        if (probe.tryLock(lockFile)) freePauses.push_back(ms);
        probe.unlock();
        if (ms == device::commands::kActivateWaitMs) {
            EXPECT_TRUE(cli.mouse.pressProfileButton());
        }
    };
    ASSERT_TRUE(apply.link.openMouseDevice());
    EXPECT_EQ(device::activateProfile(apply.link, 2), device::DeviceResult::Done);
    EXPECT_THAT(freePauses, ElementsAre(device::commands::kActivateWaitMs));
    EXPECT_EQ(onDisk().activeProfile, 3); // the activation, then the button pressed meanwhile
}

// Without the lock (a folder stands where the lock file goes) the mouse can be read, but
// a change is refused rather than written unlocked, and did not happen.
TEST_F(SharedVirtualTira, AChangeThatCannotBeKeptDidNotHappen) {
    Process first(stateFile);
    std::filesystem::remove(lockFile);
    std::filesystem::create_directory(lockFile);
    Process second(stateFile);
    EXPECT_EQ(second.mouse.enumerate().size(), 2u);
    EXPECT_FALSE(second.mouse.unplug());
    EXPECT_THAT(second.mouse.sharedStateError(), ::testing::HasSubstr("cannot lock"));
    EXPECT_TRUE(second.mouse.state().plugged);
    ASSERT_TRUE(second.link.openMouseDevice());
    EXPECT_EQ(device::activateProfile(second.link, 4), device::DeviceResult::Failed);
    EXPECT_THAT(second.link.lastError().detail, ::testing::HasSubstr("mouse.state.lock"));
    EXPECT_EQ(second.mouse.state().activeProfile, 0);
    EXPECT_EQ(onDisk().activeProfile, 0);

    // A damaged file is refused by name, never taken for a fresh mouse.
    std::filesystem::remove_all(lockFile);
    std::ofstream(stateFile) << "tira-virtual-mouse 1\nactiveProfile 9\n";
    std::string error;
    EXPECT_FALSE(first.mouse.syncWithSharedState(&error));
    EXPECT_THAT(error, ::testing::HasSubstr("mouse.state"));
    EXPECT_TRUE(first.mouse.enumerate().empty());
    sim::VirtualTira third(first.clock);
    EXPECT_FALSE(third.shareStateThrough(stateFile, {}, &error));
}

} // namespace
} // namespace tira
