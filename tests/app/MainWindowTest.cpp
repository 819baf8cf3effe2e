// The configuration program's main window on the offscreen platform, driven by real
// input events, against the virtual mouse on virtual time.

#include <QtTest>

#include <fstream>

#include "AppTestSupport.h"
#include "support/TextFit.h"
#include "support/WherePeopleClick.h"
#include "device/DeviceCommands.h"
#include "layout/ControlIds.h"
#include "layout/WindowLayouts.h"
#include "pages/dialogs/PopupDialog.h"
#include "pages/dialogs/RenameDialog.h"
#include "pages/macros/MacroPage.h"
#include "profiles/ProfileFile.h"
#include "skinkit/SkinButton.h"
#include "skinkit/SkinControl.h"
#include "skinkit/SkinDropDownButton.h"
#include "skinkit/SkinEdit.h"
#include "skinkit/SkinLabel.h"
#include "skinkit/SkinLayout.h"
#include "skinkit/SkinMenu.h"

using namespace tira;
using tira::layout::idOf;
using tira::layout::MainControl;
using tira::layout::PopupControl;
using tira::layout::RenameControl;
using tira::layout::SupportControl;
using namespace tira::test;

namespace {

// Chooses an item of a drop-down as a user does: open it, click the item where it shows,
// once the menu is on the screen at its real size.
void chooseFromMenu(skinkit::SkinComboButton* combo, int itemId) {
    // Opening goes through the rig's click, so the menu appears as it would for a user. The checks
    // that follow need it visible, because clickMenuItem aims at where the item is drawn.
    MainWindowRig::click(combo);
    skinkit::SkinMenu* menu = combo->menu();
    QVERIFY(menu != nullptr && menu->isVisible());
    QVERIFY2(clickMenuItem(*menu, itemId), "the item shows nowhere a person could click it");
    QCoreApplication::processEvents(); // the window acts on the item after the menu closed
}

// Joins the collected messages with newlines, so a failed QVERIFY2 prints each one on its own
// line. An empty vector gives an empty string.
QString joined(const std::vector<QString>& lines) {
    QStringList list;
    for (const QString& line : lines) list << line;
    return list.join('\n');
}

// Stands in for the user inside a dialog answer. It clicks the first SkinButton among the dialog's
// children whose control id matches, then stops, so later buttons with the same id are never
// reached.
void clickButton(QDialog& dialog, int id) {
    for (skinkit::SkinButton* button : dialog.findChildren<skinkit::SkinButton*>()) {
        if (skinkit::controlId(button) == id) {
            MainWindowRig::click(button);
            return;
        }
    }
    // Reached only when no child button has the id. The test then fails here instead of waiting on
    // a dialog that nobody closes.
    QFAIL("no such button");
}

} // namespace

// A TIRA that is there but may not be opened by this user (no udev rule).
class DeniedTransport final : public platform::HidTransport {
public:
    // Wraps a working transport and lets enumeration through. The mouse is therefore found, but
    // opening it fails.
    explicit DeniedTransport(platform::HidTransport& inner) : inner_(inner) {}
    std::vector<platform::HidInterfaceInfo> enumerate() override { return inner_.enumerate(); }
    std::unique_ptr<platform::HidDevice> open(const std::string& path, platform::HidError& error) override {
        // The error is filled in before nullptr is returned, so the caller can tell AccessDenied
        // apart from a missing device and show its notice.
        error = {platform::HidErrorKind::AccessDenied, path + ": Permission denied"};
        return nullptr;
    }

private:
    // Held by reference only. The wrapped transport must outlive this object, as the local in
    // aMouseThisUserMayNotOpenIsExplained does.
    platform::HidTransport& inner_;
};

// Each private slot is one test case and builds its own MainWindowRig, so no data folder, mouse
// state or message list carries over from one case to the next.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startsOnTheMouseSettingsPageWithProfileOne() {
        MainWindowRig rig;
        QCOMPARE(rig.window->visiblePage(), app::kMouseSettingsPage);
        QVERIFY(rig.window->pageButton(0)->selected());
        QVERIFY(rig.window->profileButton(0)->selected());
        // Profile buttons are indexed from zero while the default names count from one: index 2
        // shows "Profile3".
        QCOMPARE(rig.window->profileButton(2)->text(), QStringLiteral("Profile3"));
        QCOMPARE(rig.window->versionLabel()->text(), QStringLiteral("1.24"));
        QCOMPARE(rig.window->windowTitle(), QStringLiteral("TIRA"));
        QVERIFY(rig.window->windowFlags().testFlag(Qt::FramelessWindowHint));
        // The three settings pages were loaded once, the sensor page told afterwards.
        QCOMPARE(rig.mouseSettings->loads, 1);
        // afterLoads counts the sensor page's follow-up call after all pages have loaded; here it
        // ran once.
        QCOMPARE(rig.sensor->afterLoads, 1);
        // The support page read the mouse's firmware version at start.
        QCOMPARE(rig.support->firmwareText(), QStringLiteral("1.24 (virtual TIRA)"));
    }

    // The program makes the page it opens on with the window and no other until the
    // window is on the screen: a page not made yet takes the current profile's values when
    // it is made, and Apply saves what the profile holds for it.
    void pagesNotShownYetAreMadeWhenFirstNeeded() {
        // The fourth argument asks for pages made one at a time. The third is the transport, which
        // is left empty here and is the denied one in aMouseThisUserMayNotOpenIsExplained.
        MainWindowRig rig({}, {}, nullptr, PageMaking::OneAtATime);
        QCOMPARE(rig.pagesMade, std::vector<int>{app::kMouseSettingsPage});
        QVERIFY(rig.window->pages().sensor == nullptr && rig.window->pages().support == nullptr);
        QCOMPARE(rig.window->visiblePage(), app::kMouseSettingsPage);
        QCOMPARE(rig.mouseSettings->loads, 1);
        // The macro list must equal what macroListOf builds from the library itself, because the
        // macro page that would normally supply it has not been made yet.
        QCOMPARE(rig.mouseSettings->lastMacros, pages::macroListOf(*rig.library)); // from the library itself

        // Changed while the sensor page is not made: switching profiles, then a value in
        // the new current profile, which Apply keeps.
        MainWindowRig::click(rig.window->profileButton(2));
        // The profile model is changed directly, with no page involved. This shows Apply saves the
        // model's values for pages that do not exist.
        rig.window->profile(2).pointerSpeed = 17;
        rig.window->apply();
        rig.settleDevice();
        profiles::Profile saved = profiles::makeStartupProfiles(rig.data.path())[2];
        QVERIFY(profiles::loadProfile(saved, saved.filePath));
        QCOMPARE(saved.pointerSpeed, 17);
        // Switching profiles and applying made no page, so the list still holds only the first
        // one.
        QCOMPARE(rig.pagesMade, std::vector<int>{app::kMouseSettingsPage});

        // A page button asks first: the page is made then, with the current profile.
        rig.window->show();
        // Asking for the sensor page makes it now, and it must pick up 17, the value just set on
        // the current profile (index 2).
        MainWindowRig::click(rig.window->pageButton(app::kSensorPage));
        QCOMPARE(rig.window->visiblePage(), app::kSensorPage);
        QCOMPARE(rig.pagesMade.back(), app::kSensorPage);
        QCOMPARE(rig.sensor->value, 17);
        QCOMPARE(rig.sensor->afterLoads, 1);
    }

    // Once the window has painted, the pages not made yet follow, one an event-loop turn,
    // each set up as if made with the window: its profile values, the firmware label
    // that arrived before it.
    void theOtherPagesFollowTheFirstPaint() {
        MainWindowRig rig({}, {}, nullptr, PageMaking::OneAtATime);
        QSignalSpy painted(rig.window.get(), &app::MainWindow::firstPainted);
        QSignalSpy made(rig.window.get(), &app::MainWindow::pageMade);
        rig.window->profile(0).lightingEffect = 3;
        rig.window->show();
        QVERIFY(painted.wait());
        // QTRY_COMPARE keeps the event loop running while it waits. That is needed because the
        // remaining pages arrive one per loop turn: five pages minus the one made with the window
        // gives four pageMade signals.
        QTRY_COMPARE(made.count(), 4);
        QCOMPARE(rig.pagesMade, (std::vector<int>{app::kMouseSettingsPage, app::kSensorPage, app::kLightingPage,
                                                  app::kMacroPage, app::kSupportPage}));
        // The first page to follow the paint is the sensor page, which shows the order follows the
        // page order.
        QCOMPARE(made.at(0).at(0).toInt(), app::kSensorPage);
        // The lighting page was made after profile 0 was given effect 3, so it shows 3.
        QCOMPARE(rig.lighting->value, 3);
        QCOMPARE(rig.support->firmwareText(), QStringLiteral("1.24 (virtual TIRA)"));
        QCOMPARE(rig.window->visiblePage(), app::kMouseSettingsPage);
        for (pages::Page* page : rig.window->pages().inOrder()) {
            // Every page, whenever it was made, is placed at the same page rectangle.
            QCOMPARE(page->geometry(), skinkit::toQRect(layout::kPageRect));
        }
        // Painted once is enough.
        rig.window->hide();
        rig.window->show();
        // The short wait gives the window time to paint again after being shown a second time.
        // firstPainted must still have fired only once.
        QTest::qWait(20);
        QCOMPARE(painted.count(), 1);
    }

    void theVisiblePageIsNotStoredAgain() {
        MainWindowRig rig;
        rig.window->show();
        // Clicking the button of the page already shown must neither save it nor rebuild it.
        MainWindowRig::click(rig.window->pageButton(app::kMouseSettingsPage));
        QCOMPARE(rig.mouseSettings->saves, 0);
        QCOMPARE(rig.mouseSettings->rebuilds, 1); // at set-up only
        MainWindowRig::click(rig.window->pageButton(app::kSensorPage));
        QCOMPARE(rig.window->visiblePage(), app::kSensorPage);
        // Leaving the mouse settings page saves it once, so its edits go into the profile.
        QCOMPARE(rig.mouseSettings->saves, 1);
        QVERIFY(rig.window->pageButton(app::kSensorPage)->selected());
        QVERIFY(!rig.window->pageButton(app::kMouseSettingsPage)->selected());
        MainWindowRig::click(rig.window->pageButton(app::kMouseSettingsPage));
        // Coming back rebuilds it a second time, so its macro menus reflect any change made on the
        // macro page.
        QCOMPARE(rig.mouseSettings->rebuilds, 2); // the macro menus follow the macro page
    }

    void profileSwitchesKeepEdits() {
        MainWindowRig rig;
        rig.window->show();
        // The page's value is the profile's pollingInterval; the check of profile 1's
        // pollingInterval further down relies on this. Here 2 is an edit to profile index 0.
        rig.mouseSettings->value = 2; // an edit on profile 1
        MainWindowRig::click(rig.window->profileButton(1));
        QCOMPARE(rig.window->currentProfile(), 1);
        // Switching stores 2 into profile 0 and loads profile 1's own value, 1. The 4 set next
        // ends up in profile 1's pollingInterval when switching back.
        QCOMPARE(rig.mouseSettings->value, 1); // profile 2's own value
        rig.mouseSettings->value = 4;
        MainWindowRig::click(rig.window->profileButton(0));
        QCOMPARE(rig.mouseSettings->value, 2);
        QCOMPARE(rig.window->profiles().at(1).pollingInterval, 4);
        QVERIFY(rig.window->profileButton(0)->selected());
        QVERIFY(!rig.window->profileButton(1)->selected());
    }

    void cancelHidesAndKeepsEditsForTheNextApply() {
        MainWindowRig rig;
        rig.window->show();
        rig.mouseSettings->value = 8;
        // Cancel only hides the window. The edit of 8 is still there, and the later apply writes
        // it both into the mouse's first image and into Default1's file.
        MainWindowRig::click(rig.window->button(idOf(MainControl::Cancel)));
        QVERIFY(!rig.window->isVisible());
        rig.window->apply();
        rig.settleDevice();
        QCOMPARE(profiles::decodeProfileImage(rig.storedImage(0)).pollingInterval, 8);
        profiles::Profile saved = profiles::makeStartupProfiles(rig.data.path())[0];
        QVERIFY(profiles::loadProfile(saved, saved.filePath));
        QCOMPARE(saved.pollingInterval, 8);
    }

    // Apply end to end: the files are saved and the mouse holds exactly their images,
    // then the current profile is activated.
    void applyWritesTheSavedProfilesIntoTheMouse() {
        MainWindowRig rig;
        rig.window->show();
        MainWindowRig::click(rig.window->profileButton(2));
        rig.mouseSettings->value = 2;
        rig.sensor->value = 7;
        // Sleeps are cleared here so that only the sleeps Apply causes are counted below.
        rig.clock.clearSleeps();
        MainWindowRig::click(rig.window->button(idOf(MainControl::Apply)));
        // Apply is still running after the click returns. It counts as finished only once
        // settleDevice has let the device work complete.
        QVERIFY(rig.window->applying());
        rig.settleDevice();
        QVERIFY(!rig.window->applying());
        QVERIFY2(rig.seams.messages.empty(), qPrintable(joined(rig.seams.messages)));
        for (std::size_t k = 0; k < profiles::kProfileCount; ++k) {
            profiles::Profile saved = profiles::makeStartupProfiles(rig.data.path())[k];
            QVERIFY(profiles::loadProfile(saved, saved.filePath));
            // For each of the kProfileCount profiles, the image stored in the mouse must equal,
            // byte for byte, the image built from the file just saved.
            QVERIFY(rig.storedImage(k) == *buildProfileImage(saved));
        }
        QCOMPARE(profiles::decodeProfileImage(rig.storedImage(2)).pollingInterval, 2);
        // Activation picks the current profile, index 2, the one selected before Apply.
        QCOMPARE(rig.mouse.state().activeProfile, 2);
        // The desktop got the current profile's settings.
        QCOMPARE(rig.desktopSettings.mouseSpeed.back(), 14);
        // Ten halves with their pauses, then the activation's.
        const auto& sleeps = rig.clock.sleeps();
        // Five profiles sent as two halves each give ten half-waits. The activation's own wait
        // comes last.
        QCOMPARE(std::count(sleeps.begin(), sleeps.end(), device::commands::kImageHalfWaitMs), 10);
        QCOMPARE(sleeps.back(), device::commands::kActivateWaitMs);
    }

    void applyWithoutTheMouseSavesAndSaysSo() {
        MainWindowRig rig;
        rig.mouse.unplug();
        rig.settleDevice();
        rig.window->apply();
        rig.settleDevice();
        // Only the first line of the message is compared, so the line giving the reason can change
        // without breaking this test.
        QCOMPARE(rig.seams.messages.size(), 1u);
        QCOMPARE(rig.seams.messages[0].section('\n', 0, 0), QStringLiteral("TIRA mouse not found"));
        // The last profile's file, Default5, exists even though the mouse is missing. All files
        // are saved before the mouse is needed.
        QVERIFY(std::filesystem::exists(rig.data.path() / "Profiles" / "Default5.profile"));
    }

    // Unplugged halfway through Apply: a message, the files saved, the window usable, and
    // the next Apply after plugging it back in goes through.
    void unplugDuringApplyThenApplyAgain() {
        MainWindowRig rig;
        rig.window->show();
        // The mouse goes away before its ninth report, so Apply stops partway through sending the
        // images.
        rig.mouse.faults().unplugBeforeReport(9);
        rig.window->apply();
        rig.settleDevice();
        QCOMPARE(rig.seams.messages.size(), 1u);
        QVERIFY(!rig.window->applying());
        // The first profile's file still exists, because saving comes before writing to the mouse.
        QVERIFY(std::filesystem::exists(rig.data.path() / "Profiles" / "Default1.profile"));
        rig.mouse.plug();
        rig.settleDevice();
        rig.seams.messages.clear();
        rig.mouseSettings->value = 4;
        MainWindowRig::click(rig.window->button(idOf(MainControl::Apply)));
        rig.settleDevice();
        QVERIFY2(rig.seams.messages.empty(), qPrintable(joined(rig.seams.messages)));
        QCOMPARE(profiles::decodeProfileImage(rig.storedImage(0)).pollingInterval, 4);
    }

    void anUnwritableDataFolderIsReportedAndTheMouseStillWritten() {
        MainWindowRig rig;
        const std::filesystem::path blocked = rig.data.path() / "Profiles" / "Default2.profile";
        // Creating directories at the file's own path leaves a folder where Default2.profile
        // should be written, so that save fails.
        std::filesystem::create_directories(blocked); // a folder where the file should be
        rig.mouseSettings->value = 2;
        rig.window->apply();
        rig.settleDevice();
        QCOMPARE(rig.seams.messages.size(), 1u);
        QVERIFY(rig.seams.messages[0].contains(QStringLiteral("Default2.profile")));
        // Despite that failed save, profile index 0's image still reaches the mouse, with
        // pollingInterval 2.
        QCOMPARE(profiles::decodeProfileImage(rig.storedImage(0)).pollingInterval, 2);
    }

    // A file that could not be saved, exported or imported, and a mouse that is not
    // there, are said in the language shown, the reason too; only a path stays as it is.
    void failuresAreSaidInTheLanguageShown() {
        using Path = std::filesystem::path;
        // Each row names a case, does the failing action, and gives the German message expected
        // for it.
        struct Row {
            const char* what;
            // Returns an empty path when the message names no file. The expected text is then used
            // exactly as written.
            std::function<Path(MainWindowRig&)> act; // the path the message names
            QString german;                          // %1: that path
        };
        const Row rows[] = {
            {"saved where a folder stands",
             [](MainWindowRig& rig) {
                 const Path blocked = rig.data.path() / "Profiles" / "Default1.profile";
                 std::filesystem::create_directories(blocked);
                 chooseFromMenu(rig.window->profileMenu(0), app::kSaveCurrent);
                 return blocked;
             },
             QStringLiteral("Nicht gespeichert: %1: an der Stelle der Datei steht ein Ordner")},
            {"applied while a folder stands in a profile's place",
             [](MainWindowRig& rig) {
                 const Path blocked = rig.data.path() / "Profiles" / "Default2.profile";
                 std::filesystem::create_directories(blocked);
                 rig.window->apply();
                 rig.settleDevice();
                 return blocked;
             },
             QStringLiteral("Nicht gespeichert: %1: an der Stelle der Datei steht ein Ordner")},
            {"exported under a file",
             [](MainWindowRig& rig) {
                 // This writes a regular file named "plain". Exporting to plain/shared then needs
                 // a folder where that file stands, and the message names "plain" itself.
                 std::ofstream(rig.data.path() / "plain") << "a file";
                 rig.seams.files = {QString::fromStdString((rig.data.path() / "plain" / "shared").string())};
                 chooseFromMenu(rig.window->profileMenu(0), app::kExport);
                 return rig.data.path() / "plain";
             },
             QStringLiteral(
                 "Das Profil wurde nicht exportiert: %1: der Ordner kann nicht erstellt werden: Ist kein Ordner")},
            {"imported from nothing",
             [](MainWindowRig& rig) {
                 // Nothing is ever written at this path, so the import finds no file.
                 const Path missing = rig.data.path() / "missing.profile";
                 rig.seams.files = {QString::fromStdString(missing.string())};
                 chooseFromMenu(rig.window->profileMenu(1), app::kImport);
                 return missing;
             },
             QStringLiteral("Das Profil wurde nicht importiert: %1: Datei oder Ordner nicht gefunden")},
            {"imported from a file that is no profile",
             [](MainWindowRig& rig) {
                 const Path other = rig.data.path() / "notes.profile";
                 std::ofstream(other) << "shopping list";
                 rig.seams.files = {QString::fromStdString(other.string())};
                 chooseFromMenu(rig.window->profileMenu(1), app::kImport);
                 return other;
             },
             QStringLiteral("Das Profil wurde nicht importiert: %1: keine Profildatei (Signatur fehlt)")},
            {"imported from a profile cut short",
             [](MainWindowRig& rig) {
                 const Path cut = rig.data.path() / "cut.profile";
                 // The four escaped bytes plus the ten characters of " cut short" make 14 bytes.
                 // That is the point at which the expected message says the data end.
                 std::ofstream(cut, std::ios::binary) << "\x12\x06\x33\x01 cut short";
                 rig.seams.files = {QString::fromStdString(cut.string())};
                 chooseFromMenu(rig.window->profileMenu(1), app::kImport);
                 return cut;
             },
             QStringLiteral("Das Profil wurde nicht importiert: %1: beschädigte Profildatei: die Daten enden bei "
                            "Byte 14, bevor alle Felder gelesen wurden")},
            {"applied with no mouse there",
             [](MainWindowRig& rig) {
                 rig.mouse.unplug();
                 rig.settleDevice();
                 rig.window->apply();
                 rig.settleDevice();
                 return Path();
             },
             QStringLiteral("TIRA-Maus nicht gefunden\nEs ist keine TIRA angeschlossen")},
            {"applied while the mouse refuses the first profile",
             [](MainWindowRig& rig) {
                 // The first set-feature report fails with AccessDenied. That is the first half of
                 // profile 1, so the message names profile 1.
                 rig.mouse.faults().failSetFeature(1, platform::HidErrorKind::AccessDenied);
                 rig.window->apply();
                 rig.settleDevice();
                 return Path();
             },
             QStringLiteral(
                 "Profil 1 wurde nicht in die Maus geschrieben: der Zugriff auf die Maus wurde verweigert (5)")},
            // Two halves for each of the five profiles, then the activation.
            {"applied while the mouse fails at the activation",
             [](MainWindowRig& rig) {
                 // Ten reports succeed (two per profile across five profiles), so failing at 11
                 // hits the activation.
                 rig.mouse.faults().failSetFeature(11, platform::HidErrorKind::Other);
                 rig.window->apply();
                 rig.settleDevice();
                 return Path();
             },
             QStringLiteral("TIRA-Maus nicht gefunden\nbeim Aktivieren von Profil 1: die Maus funktioniert nicht (31)")},
        };
        // Every row gets a new rig. Folders, files and messages from earlier rows cannot change a
        // later row's result.
        for (const Row& row : rows) {
            MainWindowRig rig;
            rig.window->show();
            rig.language.apply(1); // Deutsch
            const Path named = row.act(rig);
            // The path is inserted as UTF-8 through pathToUtf8, so any non-ASCII path appears in
            // the message exactly as it was.
            const QString expected =
                named.empty() ? row.german : row.german.arg(QString::fromStdString(io::pathToUtf8(named)));
            // Comparing against a one-element vector requires each failure to produce exactly one
            // message, with nothing doubled and nothing left out.
            QVERIFY2(
                rig.seams.messages == std::vector<QString>{expected},
                qPrintable(QStringLiteral("%1:\n%2\nnot\n%3").arg(row.what, joined(rig.seams.messages), expected)));
        }
    }

    void aDamagedProfileFileStartsFromDefaultsAndIsKeptAside() {
        // The callable receives the data folder and plants a damaged Default3 file in it. The
        // rig's refused list has its single entry by the time construction returns.
        MainWindowRig rig([](const std::filesystem::path& data) {
            std::filesystem::create_directories(data / "Profiles");
            std::ofstream(data / "Profiles" / "Default3.profile", std::ios::binary) << "\x12\x06\x33\x01 cut short";
        });
        QCOMPARE(rig.refused.size(), 1u);
        QVERIFY(rig.refused[0].find("Default3.profile") != std::string::npos);
        // The refused file leaves profile index 2 with its default name, "Profile3".
        QCOMPARE(rig.window->profiles().at(2).name, std::u16string(u"Profile3"));
        rig.window->apply();
        rig.settleDevice();
        // After Apply, the damaged file has been kept under the .damaged suffix, and a fresh
        // Default3.profile that loads again takes its place.
        QVERIFY(std::filesystem::exists(rig.data.path() / "Profiles" / "Default3.profile.damaged"));
        profiles::Profile reread = profiles::makeStartupProfiles(rig.data.path())[2];
        QVERIFY(profiles::loadProfile(reread, reread.filePath));
    }

    void disableEnableLeavesProfileOneAlone() {
        MainWindowRig rig;
        rig.window->show();
        // Disable/Enable on the first profile leaves it enabled (enabled stays 1) and its button
        // still clickable.
        chooseFromMenu(rig.window->profileMenu(0), app::kDisableEnable);
        QCOMPARE(rig.window->profiles().at(0).enabled, 1);
        QVERIFY(rig.window->profileButton(0)->isEnabled());
        chooseFromMenu(rig.window->profileMenu(3), app::kDisableEnable);
        QCOMPARE(rig.window->profiles().at(3).enabled, 0);
        QVERIFY(!rig.window->profileButton(3)->isEnabled());
        // Choosing the item a second time on profile index 3 enables it again.
        chooseFromMenu(rig.window->profileMenu(3), app::kDisableEnable);
        QVERIFY(rig.window->profileButton(3)->isEnabled());
    }

    void languageChangesOnlyItsButton() {
        MainWindowRig rig;
        rig.window->show();
        // Item 1 of the language menu is Deutsch, as the caption checked next confirms.
        chooseFromMenu(rig.window->languageButton(), 1);
        QCOMPARE(rig.window->languageButton()->caption(), QStringLiteral("Deutsch"));
        // Changing the language saves no page and renames no profile button.
        QCOMPARE(rig.mouseSettings->saves, 0);
        QCOMPARE(rig.window->profileButton(0)->text(), QStringLiteral("Profile1"));
        QVERIFY(rig.seams.messages.empty());
    }

    void resetWithoutTheMouseResetsSavesAndSaysSo() {
        MainWindowRig rig;
        rig.window->show();
        rig.window->profile(1).name = u"Fast";
        rig.window->profile(1).enabled = 0;
        rig.window->profile(0).pointerSpeed = 3;
        rig.mouse.unplug();
        rig.settleDevice();
        // seams.answer plays the user when a dialog opens. Here it checks the dialog is the reset
        // warning, then confirms it.
        rig.seams.answer = [](QDialog& dialog) {
            auto& pop = dynamic_cast<pages::PopupDialog&>(dialog);
            QCOMPARE(pop.kind(), int{pages::kPopResetWarn});
            clickButton(dialog, idOf(PopupControl::Ok));
        };
        MainWindowRig::click(rig.window->button(idOf(MainControl::Reset)));
        rig.settleDevice();
        QCOMPARE(rig.window->profiles().at(1).name, std::u16string(u"Profile2"));
        QCOMPARE(rig.window->profiles().at(1).enabled, 1);
        QCOMPARE(rig.window->profileButton(1)->text(), QStringLiteral("Profile2"));
        // The pointer speed goes back to the value a default-built Profile holds.
        QCOMPARE(rig.window->profiles().at(0).pointerSpeed, profiles::Profile().pointerSpeed);
        QCOMPARE(rig.seams.messages.size(), 1u);
        QCOMPARE(rig.seams.messages[0].section('\n', 0, 0), QStringLiteral("TIRA mouse not found"));
        // The reset profile was saved to its file even with no mouse connected.
        profiles::Profile saved = profiles::makeStartupProfiles(rig.data.path())[1];
        QVERIFY(profiles::loadProfile(saved, saved.filePath));
        QCOMPARE(saved.name, std::u16string(u"Profile2"));
    }

    void resetCancelledChangesNothing() {
        MainWindowRig rig;
        rig.window->profile(1).name = u"Fast";
        // Cancelling the reset warning must leave the edited name in place and write no file at
        // all.
        rig.seams.answer = [](QDialog& dialog) { clickButton(dialog, idOf(PopupControl::Cancel)); };
        rig.window->reset();
        rig.settleDevice();
        QCOMPARE(rig.window->profiles().at(1).name, std::u16string(u"Fast"));
        QVERIFY(!std::filesystem::exists(rig.data.path() / "Profiles" / "Default1.profile"));
    }

    void renameSetsNameAndCaptionAndCancelKeepsThem() {
        MainWindowRig rig;
        rig.window->show();
        rig.seams.answer = [](QDialog& dialog) {
            auto& rename = dynamic_cast<pages::RenameDialog&>(dialog);
            QTest::keyClicks(rename.editor(), QStringLiteral("Sniper"));
            // Return accepts the typed name, which sets both the profile's name and its button
            // caption.
            QTest::keyClick(rename.editor(), Qt::Key_Return);
        };
        chooseFromMenu(rig.window->profileMenu(4), app::kRename);
        QCOMPARE(rig.window->profiles().at(4).name, std::u16string(u"Sniper"));
        QCOMPARE(rig.window->profileButton(4)->text(), QStringLiteral("Sniper"));
        rig.seams.answer = [](QDialog& dialog) {
            auto& rename = dynamic_cast<pages::RenameDialog&>(dialog);
            QTest::keyClicks(rename.editor(), QStringLiteral("Other"));
            // Escape throws away "Other", so the caption stays "Sniper".
            QTest::keyClick(rename.editor(), Qt::Key_Escape);
        };
        chooseFromMenu(rig.window->profileMenu(4), app::kRename);
        QCOMPARE(rig.window->profileButton(4)->text(), QStringLiteral("Sniper"));
        // An empty name is a name too.
        rig.seams.answer = [](QDialog& dialog) { clickButton(dialog, idOf(RenameControl::Ok)); };
        chooseFromMenu(rig.window->profileMenu(4), app::kRename);
        QCOMPARE(rig.window->profileButton(4)->text(), QString());
    }

    // The sixth item of a profile's menu asks the program for that profile's applications.
    void applicationsItemAsksForTheProfilesApplications() {
        MainWindowRig rig;
        rig.window->show();
        QSignalSpy asked(rig.window.get(), &app::MainWindow::applicationsRequested);
        skinkit::SkinMenu* menu = nullptr;
        // menu is read only after choosing, to check that the item just chosen is the menu's last
        // entry.
        chooseFromMenu(rig.window->profileMenu(2), app::kApplications);
        menu = rig.window->profileMenu(2)->menu();
        QCOMPARE(menu->items().back()->text, QStringLiteral("Applications..."));
        QCOMPARE(asked.count(), 1);
        // The signal carries the zero-based profile index, here 2.
        QCOMPARE(asked.at(0).at(0).toInt(), 2);
    }

    void exportAndImportThroughTheFileDialogs() {
        MainWindowRig rig;
        rig.window->show();
        rig.window->profile(1).name = u"Fast";
        rig.window->profile(1).pollingInterval = 2;
        // The target has no extension. The export adds ".profile", which is why the next checks
        // look for shared.profile.
        const QString target = QString::fromStdString((rig.data.path() / "shared").string());
        rig.seams.files = {target};
        chooseFromMenu(rig.window->profileMenu(1), app::kExport);
        // The file name proposed in the dialog comes from the profile's name, "Fast".
        QVERIFY(rig.seams.proposals.back().endsWith(QStringLiteral("Fast.profile")));
        QVERIFY(std::filesystem::exists(rig.data.path() / "shared.profile"));
        // Into the current profile: the pages show it at once.
        rig.seams.files = {target + QStringLiteral(".profile")};
        chooseFromMenu(rig.window->profileMenu(0), app::kImport);
        QCOMPARE(rig.window->profileButton(0)->text(), QStringLiteral("Fast"));
        QCOMPARE(rig.mouseSettings->value, 2);
        // An import copies the values and the name but keeps the slot's own index. Profile index 0
        // stays index 0.
        QCOMPARE(rig.window->profiles().at(0).index, 0); // the slot keeps its own index
        // A file that is no profile changes nothing and says why.
        std::ofstream(rig.data.path() / "junk.profile") << "nothing";
        rig.seams.files = {QString::fromStdString((rig.data.path() / "junk.profile").string())};
        // Importing into profile index 3 from a file with no profile signature leaves its name at
        // the default and produces one message.
        chooseFromMenu(rig.window->profileMenu(3), app::kImport);
        QCOMPARE(rig.window->profiles().at(3).name, std::u16string(u"Profile4"));
        QCOMPARE(rig.seams.messages.size(), 1u);
    }

    // The first poll follows the mouse's active profile even when it is profile 1; later
    // polls follow the profile button on the mouse, and apply the desktop settings.
    void followsTheProfileChosenOnTheMouse() {
        MainWindowRig rig;
        rig.window->show();
        rig.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(rig.window.get()));
        // The poll is called directly instead of waiting for the timer. The window must be active
        // first, because a hidden window's poll asks nothing.
        rig.follower->pollProfile();
        rig.settleDevice();
        QCOMPARE(rig.window->currentProfile(), 0);
        // The first poll reports profile index 0, the one already current, yet still goes through
        // the follow path. The page is saved once and the desktop settings are applied once.
        QCOMPARE(rig.mouseSettings->saves, 1);
        const std::size_t applied = rig.desktopSettings.mouseSpeed.size();
        QCOMPARE(applied, 1u);
        rig.mouse.selectProfileOnMouse(3);
        rig.follower->pollProfile();
        rig.settleDevice();
        QCOMPARE(rig.window->currentProfile(), 3);
        QVERIFY(rig.window->profileButton(3)->selected());
        // Following the mouse's button to profile index 3 applies the desktop settings a second
        // time.
        QCOMPARE(rig.desktopSettings.mouseSpeed.size(), 2u);
        rig.follower->pollProfile(); // no change: nothing happens
        rig.settleDevice();
        QCOMPARE(rig.desktopSettings.mouseSpeed.size(), 2u);
    }

    void thePollWaitsWhileTheWindowIsInTheBackground() {
        MainWindowRig rig;
        rig.mouse.selectProfileOnMouse(2);
        // The window is hidden, so the poll does not read the mouse. The current profile stays 0
        // and the timer is not running.
        rig.follower->pollProfile(); // hidden: nothing is asked
        rig.settleDevice();
        QCOMPARE(rig.window->currentProfile(), 0);
        QVERIFY(!rig.follower->pollTimer().isActive());
        rig.window->show();
        rig.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(rig.window.get()));
        // The poll timer starts only after the window has become active.
        QVERIFY(rig.follower->pollTimer().isActive());
        rig.follower->pollProfile();
        rig.settleDevice();
        QCOMPARE(rig.window->currentProfile(), 2);
    }

    void arrivalAndRemovalKeepTheFirmwareLabelCurrent() {
        MainWindowRig rig;
        // The path is taken while the mouse is plugged in, so the removal can be reported with the
        // path the mouse had.
        const std::string path = rig.mouse.vendorCollectionPath();
        rig.mouse.unplug();
        rig.follower->deviceRemoved(path);
        rig.settleDevice();
        // With no mouse, the version shows as "-.--".
        QCOMPARE(rig.support->firmwareText(), QStringLiteral("-.-- (virtual TIRA)"));
        rig.mouse.setFirmwareVersion(312);
        rig.mouse.plug();
        rig.follower->deviceArrived(rig.mouse.vendorCollectionPath());
        rig.settleDevice();
        // Version 312 is shown as "3.12". The number is split into major 3 and minor 12.
        QCOMPARE(rig.support->firmwareText(), QStringLiteral("3.12 (virtual TIRA)"));
        // Another device's path changes nothing.
        rig.follower->deviceRemoved("/sys/devices/x/0003:046D:C52B.0001/hidraw/hidraw0");
        rig.settleDevice();
        QCOMPARE(rig.support->firmwareText(), QStringLiteral("3.12 (virtual TIRA)"));
    }

    // The desktop's refusals are said once, on Apply, and never stop it.
    // Never replaced silently: the window says what is wrong and how to mend it, once.
    void aMouseThisUserMayNotOpenIsExplained() {
        platform::VirtualClock clock;
        // The test builds its own clock and virtual mouse, because the denied transport must wrap
        // a transport that the rig does not build.
        sim::VirtualTira inner(clock, factoryMouse());
        DeniedTransport denied(inner);
        MainWindowRig rig({}, {}, &denied);
        // A single notice at start-up names the tiractl udev-rule command to run. The firmware
        // label shows "-.--" because the mouse was never opened.
        QCOMPARE(rig.seams.notices.size(), 1u);
        QVERIFY(rig.seams.notices[0].contains(QStringLiteral("tiractl udev-rule")));
        QVERIFY(rig.support->firmwareText().startsWith(QStringLiteral("-.--")));
        rig.follower->deviceArrived(inner.vendorCollectionPath());
        rig.settleDevice();
        // An arrival that still cannot be opened adds no second notice.
        QCOMPARE(rig.seams.notices.size(), 1u);
    }

    void theDesktopsRefusalIsReportedOnceNotFatal() {
        MainWindowRig rig;
        // The desktop now refuses the settings pushed to it.
        rig.desktopSettings.accept = false;
        rig.window->apply();
        rig.settleDevice();
        QCOMPARE(rig.notices.size(), 1u);
        QVERIFY(rig.notices[0].find("double-click time") != std::string::npos);
        // The mouse is still activated despite the refusal, so the refusal does not stop Apply,
        // and the message list stays empty.
        QCOMPARE(rig.mouse.state().activeProfile, 0);
        QVERIFY(rig.seams.messages.empty());
        rig.window->apply();
        rig.settleDevice();
        // A second Apply with the desktop still refusing adds no further notice.
        QCOMPARE(rig.notices.size(), 1u);
    }

    void enterAndEscapeDoNotCloseTheWindow() {
        MainWindowRig rig;
        rig.window->show();
        QTest::keyClick(rig.window.get(), Qt::Key_Escape);
        QTest::keyClick(rig.window.get(), Qt::Key_Return);
        // Escape and Return reach the window and must not hide it.
        QVERIFY(rig.window->isVisible());
    }

    void supportButtonsOpenTheirAddresses() {
        MainWindowRig rig;
        rig.window->show();
        MainWindowRig::click(rig.window->pageButton(app::kSupportPage));
        MainWindowRig::click(rig.support->button(idOf(SupportControl::Faq)));
        // Two clicks on the FAQ button open the address twice, which gives three URLs in total
        // with the firmware check.
        MainWindowRig::click(rig.support->button(idOf(SupportControl::Faq)));
        MainWindowRig::click(rig.support->button(idOf(SupportControl::CheckFirmware)));
        QCOMPARE(rig.seams.urls.size(), 3u);
        // Only the endings of the path are checked: the first entry is the FAQ page's, the third
        // the firmware check's.
        QVERIFY(rig.seams.urls[0].path().endsWith(QStringLiteral("frequently-asked-questions")));
        QVERIFY(rig.seams.urls[2].path().endsWith(QStringLiteral("software-manual-downloads")));
    }

    // The five items of a profile menu, each chosen where a person clicks it (its
    // visible centre on the 158-pixel menu) and with the arrow keys and Enter, each doing
    // its work.
    void profileMenuItemsByClickAndByKeys() {
        // The same sequence runs twice, once choosing by mouse clicks and once by keyboard, each
        // time on a fresh rig.
        for (const bool keys : {false, true}) {
            MainWindowRig rig;
            rig.window->show();
            auto choose = [&](int profile, int item) {
                skinkit::SkinComboButton* combo = rig.window->profileMenu(profile);
                MainWindowRig::click(combo);
                skinkit::SkinMenu* menu = combo->menu();
                QVERIFY(menu->isVisible());
                // The menu is 158 pixels wide, and menuTextProblems must find no item text that
                // fails to fit it.
                QCOMPARE(menu->width(), 158);
                QCOMPARE(menuTextProblems(*menu), QStringList());
                QVERIFY(keys ? chooseMenuItemByKeys(*menu, item) : clickMenuItem(*menu, item));
                // Choosing must close the menu. Processing events then lets the window act on the
                // item.
                QVERIFY(!menu->isVisible());
                QCoreApplication::processEvents();
            };
            const QString name = keys ? QStringLiteral("Keyed") : QStringLiteral("Clicked");
            rig.seams.answer = [&name](QDialog& dialog) {
                auto& rename = dynamic_cast<pages::RenameDialog&>(dialog);
                QTest::keyClicks(rename.editor(), name);
                QTest::keyClick(rename.editor(), Qt::Key_Return);
            };
            choose(2, app::kRename);
            QCOMPARE(rig.window->profileButton(2)->text(), name);
            // The answer is cleared so the rename answer cannot act on any later dialog in this
            // round.
            rig.seams.answer = {};

            choose(2, app::kSaveCurrent);
            profiles::Profile saved = profiles::makeStartupProfiles(rig.data.path())[2];
            QVERIFY(profiles::loadProfile(saved, saved.filePath));
            // The name typed in this round is the one read back from profile index 2's saved file.
            QCOMPARE(QString::fromStdU16String(saved.name), name);

            const QString target = QString::fromStdString((rig.data.path() / "shared").string());
            rig.seams.files = {target};
            choose(2, app::kExport);
            QVERIFY(std::filesystem::exists(rig.data.path() / "shared.profile"));
            rig.seams.files = {target + QStringLiteral(".profile")};
            // Profile index 2's export, imported into index 4, carries its name across.
            choose(4, app::kImport);
            QCOMPARE(rig.window->profileButton(4)->text(), name);

            choose(4, app::kDisableEnable);
            QVERIFY(!rig.window->profileButton(4)->isEnabled());
            choose(4, app::kDisableEnable);
            QVERIFY(rig.window->profileButton(4)->isEnabled());
            // No step in the round produced a message.
            QVERIFY(rig.seams.messages.empty());
        }
    }

    // The reset warning and the rename dialog open over the main window wherever it
    // has been moved, not at the screen's corner.
    void popUpsOpenOverTheWindow() {
        MainWindowRig rig;
        rig.window->show();
        // Moving the window away from its first position makes the centring check meaningful.
        rig.window->move(140, 90);
        QRect seen;
        rig.seams.answer = [&seen](QDialog& dialog) {
            // The dialog's frame is captured while it is open, before the answer closes it.
            seen = dialog.frameGeometry();
            clickButton(dialog, idOf(PopupControl::Cancel));
        };
        rig.window->reset();
        // The reset warning is centred on the window at its new place.
        QCOMPARE(seen.center(), rig.window->frameGeometry().center());
        rig.window->move(20, 30);
        rig.seams.answer = [&seen](QDialog& dialog) {
            seen = dialog.frameGeometry();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        };
        chooseFromMenu(rig.window->profileMenu(1), app::kRename);
        // After a second move, the rename dialog is also centred on the window.
        QCOMPARE(seen.center(), rig.window->frameGeometry().center());
    }

    void theMenuBracketKeepsTheWindowOnTop() {
        MainWindowRig rig;
        rig.window->show();
        MainWindowRig::click(rig.window->profileMenu(2));
        QVERIFY(rig.window->profileMenu(2)->menu()->isVisible());
        // Value 1 of the menu-bracket notification puts the window on top, and 0 takes it off
        // again.
        skinkit::sendNotification(rig.window.get(), skinkit::kNotifyMenuBracket, 1);
        QVERIFY(rig.window->topmost());
        skinkit::sendNotification(rig.window.get(), skinkit::kNotifyMenuBracket, 0);
        QVERIFY(!rig.window->topmost());
    }
};

// QTEST_MAIN builds a main that creates the application and runs every private slot of
// MainWindowTest in turn.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
