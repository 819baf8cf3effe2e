// Apply without a window: pages, profile set, desktop settings, files and the virtual
// mouse on virtual time, step by step.

#include <QSignalSpy>
#include <QtTest>

#include "AppTestSupport.h"
#include "app/ApplySequence.h"
#include "device/DeviceCommands.h"
#include "profiles/ProfileFile.h"
#include "profiles/ProfileImage.h"
#include "profiles/ProfileSet.h"

using namespace tira;
using namespace tira::test;

namespace {

// The sequence with value pages of no window, and what it works on.
class ApplyRig {
public:
    explicit ApplyRig(const std::function<void(const std::filesystem::path&)>& prepareData = {},
                      sim::VirtualTiraState stored = factoryMouse())
        : mouse(clock, std::move(stored)), access(mouse, clock, true), set(data.path()) {
        if (prepareData) prepareData(data.path());
        skin.loadSkinImages();
        set.holdRefusedFiles(set.load());
        library.setMacroFolder(io::macroFolder(data.path()));
        library.loadMacroLibrary();
        pages.mouseSettings = mouseSettings = new ValuePage(nullptr, skin, ValuePage::Field::Polling);
        pages.sensor = sensor = new ValuePage(nullptr, skin, ValuePage::Field::PointerSpeed);
        pages.lighting = new ValuePage(nullptr, skin, ValuePage::Field::Effect);
        pages.macros = new LibraryOnlyMacroPage(nullptr, skin, library);
        apply = std::make_unique<app::ApplySequence>(
            pages, set, app::ApplySetup{desktopSettings, [this] { ++desktopNotices; }, device, access, library});
    }
    ~ApplyRig() {
        device.waitIdle();
        apply.reset();
        for (pages::Page* page : {static_cast<pages::Page*>(pages.mouseSettings), static_cast<pages::Page*>(pages.sensor),
                                  static_cast<pages::Page*>(pages.lighting), static_cast<pages::Page*>(pages.macros)}) {
            delete page;
        }
    }

    profiles::Profile savedProfile(std::size_t k) const {
        profiles::Profile saved = profiles::makeStartupProfiles(data.path())[k];
        if (!profiles::loadProfile(saved, saved.filePath)) qWarning("profile %zu was not saved", k + 1);
        return saved;
    }

    TempDir data;
    platform::VirtualClock clock;
    sim::VirtualTira mouse;
    FakeAppSeams seams;
    skinkit::SkinResources skin{QStringLiteral(TIRA_CONFIG_SKIN_DIR), seams};
    RecordingDesktopSettings desktopSettings;
    desktop::DeviceThread device;
    desktop::MouseAccess access;
    profiles::ProfileSet set;
    macros::MacroLibrary library;
    app::PageSet pages;
    ValuePage* mouseSettings = nullptr;
    ValuePage* sensor = nullptr;
    int desktopNotices = 0;
    std::unique_ptr<app::ApplySequence> apply;
};

} // namespace

class ApplySequenceTest : public QObject {
    Q_OBJECT
private slots:
    // The pages into the current profile, the desktop, the files, then the mouse holds
    // exactly the saved profiles and the current one is active.
    void theStepsInOrder() {
        ApplyRig r;
        r.set.setCurrent(2);
        r.mouseSettings->value = 2;
        r.sensor->value = 7;
        QSignalSpy started(r.apply.get(), &app::ApplySequence::started);
        QSignalSpy finished(r.apply.get(), &app::ApplySequence::finished);
        bool thenRan = false;
        r.apply->run([&thenRan] { thenRan = true; });
        QCOMPARE(started.count(), 1);
        QVERIFY(r.apply->running());
        // What happens before the device thread is done already.
        QCOMPARE(r.set.at(2).pollingInterval, 2);
        QCOMPARE(r.desktopSettings.mouseSpeed.back(), 14);
        QCOMPARE(r.desktopNotices, 1);
        QCOMPARE(r.savedProfile(2).pollingInterval, 2);
        r.apply->run(); // while one runs: nothing
        QCOMPARE(started.count(), 1);
        settle(r.device);
        QVERIFY(!r.apply->running());
        QVERIFY(thenRan);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.front().front().toString(), QString());
        for (std::size_t k = 0; k < profiles::kProfileCount; ++k) {
            QVERIFY(r.mouse.state().images[k] == *buildProfileImage(r.savedProfile(k)));
        }
        QCOMPARE(r.mouse.state().activeProfile, 2);
        QVERIFY(std::filesystem::exists(r.data.path() / "Macros" / "macroList.dat"));
    }

    // A profile whose file could not be read is neither saved over its file nor written
    // into the mouse in its place; the others are, and the message names it.
    void aProfileThatCouldNotBeReadStaysAsItIs() {
        profiles::Profile mine;
        mine.name = u"Mine";
        mine.pollingInterval = 8;
        sim::VirtualTiraState stored = factoryMouse();
        stored.images[3] = *buildProfileImage(mine);
        const profiles::ProfileImage before = stored.images[3];
        ApplyRig r(
            [](const std::filesystem::path& data) {
                std::filesystem::create_directories(data / "Profiles");
                // A file nobody can read, root included: a link to a name too long to open.
                std::filesystem::create_symlink(std::string(300, 'x'), data / "Profiles" / "Default4.profile");
            },
            stored);
        r.mouseSettings->value = 4;
        r.apply->run();
        settle(r.device);
        QVERIFY(r.mouse.state().images[3] == before);
        QVERIFY(std::filesystem::is_symlink(r.data.path() / "Profiles" / "Default4.profile"));
        QCOMPARE(profiles::decodeProfileImage(r.mouse.state().images[0]).pollingInterval, 4);
        QCOMPARE(r.mouse.state().activeProfile, 0);
        QSignalSpy finished(r.apply.get(), &app::ApplySequence::finished);
        r.apply->run();
        settle(r.device);
        const QString message = finished.front().front().toString();
        QVERIFY2(message.startsWith(QStringLiteral("Profile 4: neither saved nor written into the mouse")),
                 qPrintable(message));
        QVERIFY(!message.contains(QStringLiteral("Not saved")));
    }

    // Without the mouse the files are saved all the same, and the message says why
    // nothing reached it.
    void withoutTheMouseTheFilesAreSavedAndItIsSaid() {
        ApplyRig r;
        r.mouse.unplug();
        QSignalSpy finished(r.apply.get(), &app::ApplySequence::finished);
        r.apply->run();
        settle(r.device);
        QCOMPARE(finished.count(), 1);
        const QStringList lines = finished.front().front().toString().split('\n');
        QCOMPARE(lines.front(), QStringLiteral("TIRA mouse not found"));
        QCOMPARE(lines.size(), 2); // and why
        QVERIFY(std::filesystem::exists(r.data.path() / "Profiles" / "Default5.profile"));
    }
};

QTEST_MAIN(ApplySequenceTest)
#include "ApplySequenceTest.moc"
