#pragma once
// What the updater's window tests share: seams that answer at once, a clock that can
// hold the update worker at a chosen pause, a recorder of the screens as the window
// shows them, and a rig with a program folder, the virtual mouse on virtual time and
// the window wired to the real update flow.

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QTest>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "TempDir.h"
#include "UpdaterTestSupport.h"
#include "layout/WindowLayouts.h"
#include "platform/Clock.h"
#include "sim/VirtualFirmware.h"
#include "sim/VirtualTira.h"
#include "skinkit/SkinButton.h"
#include "skinkit/UpdaterLabel.h"
#include "skinkit/UpdaterProgressBar.h"
#include "updater-gui/UpdaterSeams.h"
#include "updater-gui/UpdaterWindow.h"
#include "updater/UpdateFlow.h"

namespace tira::updater_gui::test {

inline QString skinFolder() { return QStringLiteral(TIRA_UPDATER_SKIN_DIR); }

class FakeUpdaterSeams final : public UpdaterSeams {
public:
    void showMessage(const QString& text) override { messages.push_back(text); }
    void showMessage(const QString& caption, const QString& text) override {
        messages.push_back(caption + QStringLiteral(": ") + text);
        if (onMessage) onMessage();
    }
    void postQuit(int exitCode) override { quits.push_back(exitCode); }

    QStringList messages;
    std::vector<int> quits;
    std::function<void()> onMessage; // what the user does while the box is up
};

// Virtual time for the flow that can stop the update worker in one of its pauses (the
// mouse keeps the underlying clock, so both see the same time).
class GatedClock final : public platform::Clock {
public:
    explicit GatedClock(platform::VirtualClock& inner) : inner_(inner) {}

    // The pause of `ms` that comes after `skip` earlier ones of that length waits for release().
    void holdAt(std::uint32_t ms, int skip = 0) {
        std::lock_guard lock(mutex_);
        holdMs_ = ms;
        skip_ = skip;
        armed_ = true;
    }
    // Whether the worker waits in the pause now.
    bool held() {
        std::lock_guard lock(mutex_);
        return held_;
    }
    // True once the worker waits in the pause.
    bool waitUntilHeld() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(20), [this] { return held_; });
    }
    void release() {
        std::lock_guard lock(mutex_);
        armed_ = false;
        held_ = false;
        changed_.notify_all();
    }
    // The held pause also ends by itself once `condition` holds (asked every millisecond):
    // for a worker that the window's thread waits for, as it does for a stopped search.
    void releaseWhen(std::function<bool()> condition) {
        std::lock_guard lock(mutex_);
        releaseWhen_ = std::move(condition);
        changed_.notify_all();
    }

    void sleepMs(std::uint32_t milliseconds) override {
        {
            std::unique_lock lock(mutex_);
            if (armed_ && milliseconds == holdMs_ && skip_-- == 0) {
                armed_ = false;
                held_ = true;
                changed_.notify_all();
                while (!changed_.wait_for(lock, std::chrono::milliseconds(1), [this] { return !held_; })) {
                    if (releaseWhen_ && releaseWhen_()) held_ = false;
                }
            }
        }
        inner_.sleepMs(milliseconds);
    }
    std::uint64_t nowMs() const override { return inner_.nowMs(); }

private:
    platform::VirtualClock& inner_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::uint32_t holdMs_ = 0;
    int skip_ = 0;
    bool armed_ = false;
    bool held_ = false;
    std::function<bool()> releaseWhen_;
};

// The pause after each written block.
inline constexpr std::uint32_t kAfterBlockMs = 70;

// Each screen as the window showed it: "05 Update firmware | 1001 1002 1003 | 1007 V2.02
// | 1008 1.24 | 1009 3.20", the buttons and then the labels that are visible, "progress"
// where the bar is.
class ScreenRecorder {
public:
    void watch(UpdaterWindow& window) {
        QObject::connect(&window, &UpdaterWindow::screenShown, &window, [this, &window](updater::UpdaterScreen s) {
            offGuiThread = offGuiThread || QThread::currentThread() != qApp->thread();
            screens.push_back(describe(window, s));
        });
        QObject::connect(&window, &UpdaterWindow::progressShown, &window, [this, &window](int value) {
            offGuiThread = offGuiThread || QThread::currentThread() != qApp->thread();
            progress.push_back(value);
            // What the bar shows, as it was asked.
            barMatches = barMatches && window.progressBar()->position() == value;
        });
    }

    static QString describe(const UpdaterWindow& window, updater::UpdaterScreen screen) {
        QStringList parts{QString::fromLatin1(updater::screenTitle(screen))};
        for (int id : {layout::idOf(layout::UpdaterControl::Ok), layout::idOf(layout::UpdaterControl::Cancel),
                       layout::idOf(layout::UpdaterControl::Close)}) {
            const skinkit::SkinButton* button = window.button(id);
            // "off": shown, but it cannot act yet (and looks it).
            if (button->isVisibleTo(&window))
                parts << QString::number(id) + (button->isEnabled() ? QString() : QStringLiteral(" off"));
        }
        for (int id :
             {layout::idOf(layout::UpdaterControl::VersionLabel), layout::idOf(layout::UpdaterControl::MouseVersion),
              layout::idOf(layout::UpdaterControl::PackageVersion)}) {
            const skinkit::UpdaterLabel* label = window.label(id);
            if (label->isVisibleTo(&window)) parts << QString::number(id) + QLatin1Char(' ') + label->text();
        }
        if (window.progressBar()->isVisibleTo(&window)) parts << QStringLiteral("progress");
        if (window.adviceLabel()->isVisibleTo(&window)) parts << QStringLiteral("advice");
        return parts.join(QStringLiteral(" | "));
    }

    QStringList screens;
    std::vector<int> progress;
    bool offGuiThread = false;
    bool barMatches = true;
};

// A program folder with a package, the virtual mouse, the log, and the window on the
// flow the way the updater wires them.
class WindowRig {
public:
    tira::test::TempDir temp;
    platform::VirtualClock clock{1'000'000};
    GatedClock flowClock{clock};
    updater::test::ClockTime time{clock};
    updater::UpdaterLog log{time};
    FakeUpdaterSeams seams;
    updater::test::FubContents fub;
    std::unique_ptr<sim::VirtualTira> mouse;
    std::unique_ptr<UpdaterWindow> window;
    std::unique_ptr<updater::UpdateFlow> flow;
    ScreenRecorder recorder;
    int closings = 0;

    explicit WindowRig(sim::VirtualTiraState state = {}) {
        std::filesystem::create_directories(programFolder());
        updater::prepareLogFolders(logPath());
        log.setPath(logPath());
        mouse = std::make_unique<sim::VirtualTira>(clock, std::move(state));
    }
    ~WindowRig() {
        flowClock.release(); // a test that failed midway leaves no worker waiting
        flow.reset();
        window.reset();
    }

    std::filesystem::path programFolder() const { return temp.path() / "updater"; }
    std::filesystem::path logPath() const { return temp.path() / "data" / "Log" / "PEMLALog.log"; }

    // A package whose images carry `version` for the virtual mouse.
    void package(std::uint16_t version, std::size_t firstLength, std::size_t secondLength = 0) {
        fub.version = version;
        fub.first = sim::makeVirtualFirmwareImage(version, firstLength, 1);
        fub.second = sim::makeVirtualFirmwareImage(version, secondLength, 2);
        updater::test::writePackage(programFolder(), updater::test::buildFub(fub));
    }

    // The window's set-up and the start-up check, as the program runs them; the window
    // is shown. A rig may open the updater again (a later run on the same mouse).
    void open() {
        flow.reset();
        window = std::make_unique<UpdaterWindow>(skinFolder(), seams);
        QVERIFY(window->loadPictures());
        recorder = {};
        recorder.watch(*window);
        QObject::connect(window.get(), &UpdaterWindow::closing, window.get(), [this] { ++closings; });
        UpdaterWindow* shown = window.get();
        flow = std::make_unique<updater::UpdateFlow>(updater::UpdateFlowSetup{
            *mouse, flowClock, log, *window, programFolder(), [] { return false; }, {}, [shown] {
                // As the program passes it on: queued, behind the worker's screens.
                QMetaObject::invokeMethod(shown, [shown] { shown->updateEnded(); }, Qt::QueuedConnection);
            }});
        window->setFlow(flow.get());
        flow->startUp();
        window->centre();
        window->show();
        settle();
    }

    // Lets the worker finish and the window take every call it made.
    void settle() {
        flow->waitForWorker();
        QCoreApplication::processEvents();
    }

    void click(int id) { QTest::mouseClick(window->button(id), Qt::LeftButton); }

    std::vector<std::string> logLines() const { return updater::test::logMessages(logPath()); }

    // The mouse runs the image whole.
    bool runs(const std::vector<std::uint8_t>& image) const {
        std::vector<std::uint8_t> blocks = image;
        blocks.resize((blocks.size() + 1023) / 1024 * 1024, 0);
        return mouse->flashBytes() == blocks && mouse->state().firmwareIntact &&
               mouse->state().firmwareVersion == fub.version && mouse->currentProductId() == wire::kTiraProductId;
    }
};

inline QStringList toQStringList(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines) list << QString::fromStdString(line);
    return list;
}

} // namespace tira::updater_gui::test
