#pragma once
// Apply, the one place where everything meets, step by step:
//   1. the pages into the current profile (PageSet::storeInto);
//   2. on the device thread, the five profiles into the mouse and the current one made
//      active (device::applyProfilesToMouse, each profile a settings image in two
//      feature reports); the steps below run meanwhile, on the window's thread:
//   3. the current profile's pointer settings to the desktop (profiles/SystemSettingsApply);
//   4. the five profile files and the macro library saved (ProfileSet::saveAll).
// The mouse and the files get the same profiles.
// One runs at a time; the profile poll pauses meanwhile (started, finished).

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/PageSet.h"
#include "io/FileIo.h"

namespace tira::device {
struct ApplyDeviceResult;
} // namespace tira::device
namespace tira::macros {
class MacroLibrary;
} // namespace tira::macros
namespace tira::platform {
class SystemMouseSettings;
} // namespace tira::platform
namespace tira::profiles {
class ProfileSet;
} // namespace tira::profiles
namespace tira::desktop {
class DeviceThread;
class MouseAccess;
} // namespace tira::desktop

namespace tira::app {

struct ApplySetup {
    platform::SystemMouseSettings& desktopSettings;
    // Runs once the desktop has the settings (the program says then what it did not take).
    std::function<void()> afterDesktopSettings;
    desktop::DeviceThread& device;
    desktop::MouseAccess& mouse; // device thread only
    // Saved through the macro page once it is made, else as it is.
    macros::MacroLibrary& library;
};

class ApplySequence : public QObject {
    Q_OBJECT
public:
    ApplySequence(const PageSet& pages, profiles::ProfileSet& profiles, ApplySetup setup);
    ~ApplySequence() override;

    // Runs the steps; `then` runs when all is done (also when the mouse was not found).
    // Does nothing while a run is under way.
    void run(std::function<void()> then = {});
    bool running() const { return running_; }

signals:
    void started();
    // The mouse was told to make `profile` (0 to 4, the current one when Apply began)
    // its active profile, and `activated` says whether it did; just before finished().
    void applied(int profile, bool activated);
    // The message for the user: empty when all went well.
    void finished(const QString& message);

private:
    void deviceDone(const device::ApplyDeviceResult& result, const std::function<void()>& then);

    const PageSet& pages_;
    profiles::ProfileSet& profiles_;
    ApplySetup setup_;
    bool running_ = false;
    // What could not be saved in the run under way, said when the mouse is done.
    std::vector<io::FileResult> fileProblems_;
    // The device thread's answer is dropped once this object is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tira::app
