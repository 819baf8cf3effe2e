// A profile's applications dialog on the offscreen platform, driven by real input
// events: what it lists, Add (and the move from another profile it says), Remove, a
// rules file that cannot be read, and where the icons come from.

#include <QtTest>

#include <fstream>

#include "AppTestSupport.h"
#include "focus/ApplicationFollower.h"
#include "layout/ControlIds.h"
#include "pages/dialogs/ApplicationsDialog.h"
#include "skinkit/SkinButton.h"
#include "skinkit/SkinLabel.h"
#include "skinkit/SkinListBox.h"
#include "support/ToldFocusSource.h"

using namespace tira;
using namespace tira::test;

namespace {

class NoActivations final : public focus::ProfileActivator {
public:
    void activateProfile(int) override {}
    void readProfile() override {}
};

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

QStringList texts(const skinkit::SkinListBox* list) {
    QStringList out;
    for (const auto& item : list->items()) out << item->text;
    return out;
}

// Clicks the row with that text, as a user does.
void clickRow(skinkit::SkinListBox* list, const QString& text) {
    for (const auto& item : list->items()) {
        if (item->text != text) continue;
        QTest::mouseMove(list, item->row.center());
        QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, item->row.center());
        return;
    }
    QFAIL(qPrintable(QStringLiteral("no row ") + text));
}

// A follower with a rules file, desktop entries (one with an icon file, one the desktop
// does not offer) and three applications recently in front.
struct Fixture {
    explicit Fixture(const std::string& rules = "2 steam_app_570\n") {
        std::ofstream(rulesFile) << rules;
        QImage icon(32, 32, QImage::Format_ARGB32);
        icon.fill(Qt::red);
        icon.save(QString::fromStdString(iconFile.string()));
        follower.loadRules();
        follower.setOwnApplication(*focus::AppKey::parse("tira"));
        follower.windowChanged(focusedWindow(1, "Gedit", "gedit"));
        follower.windowChanged(focusedWindow(2, "steam_app_570", "game.exe"));
        follower.windowChanged(focusedWindow(3, "tira", "tira")); // the program's own: not offered
    }
    pages::ApplicationsDialog& open(int profile) {
        dialog = std::make_unique<pages::ApplicationsDialog>(
            profile, nullptr, skin, follower, [](int number) { return QStringLiteral("Profile%1").arg(number); });
        dialog->show();
        return *dialog;
    }

    TempDir temp;
    std::filesystem::path rulesFile = temp.path() / "ApplicationRules.txt";
    std::filesystem::path iconFile = temp.path() / "editor.png";
    FakeAppSeams seams;
    skinkit::SkinResources skin{QStringLiteral(TIRA_CONFIG_SKIN_DIR), seams};
    platform::VirtualClock clock;
    NoActivations activations;
    focus::ApplicationFollower follower{
        clock, activations, rulesFile,
        focus::DesktopCatalog({{"org.gnome.gedit.desktop", "Text Editor", iconFile.string(), "Gedit"},
                               {"calc.desktop", "Calculator", "", ""},
                               {"helper.desktop", "Helper", "", "", false}})};
    std::unique_ptr<pages::ApplicationsDialog> dialog;
};

} // namespace

class ApplicationsDialogTest : public QObject {
    Q_OBJECT
private slots:
    // What the lists hold: this profile's applications on the left; on the right the
    // recent ones, newest first, with the profile they have now, and the installed ones
    // the desktop offers, by name, with their icons.
    void listsTheProfilesAndTheOfferedApplications() {
        Fixture f;
        pages::ApplicationsDialog& dialog = f.open(2);
        QCOMPARE(texts(dialog.chosenList()), QStringList{QStringLiteral("Steam game 570")});
        QCOMPARE(texts(dialog.recentList()), QStringList{QStringLiteral("Text Editor")});
        QCOMPARE(texts(dialog.installedList()),
                 (QStringList{QStringLiteral("Calculator"), QStringLiteral("Text Editor")}));
        QVERIFY(dialog.installedList()->items()[0]->icon.isNull());
        QCOMPARE(dialog.installedList()->items()[1]->icon.size(), QSize(16, 16));
        QCOMPARE(dialog.installedList()->items()[1]->icon.pixelColor(8, 8), QColor(Qt::red));
        QCOMPARE(dialog.heading()->text(), QStringLiteral("Switch to Profile2 when in front:"));
        QVERIFY(!dialog.addButton()->isEnabled());
        QVERIFY(!dialog.removeButton()->isEnabled());

        Fixture other;
        pages::ApplicationsDialog& three = other.open(3);
        QVERIFY(three.chosenList()->items().empty());
        QCOMPARE(texts(three.recentList()),
                 (QStringList{QStringLiteral("Steam game 570  (Profile2)"), QStringLiteral("Text Editor")}));
    }

    // Add takes the row last chosen on the right; one of another profile moves here and
    // the dialog says so; Remove takes the row chosen on the left. Each change is in the
    // file at once.
    void addMoveAndRemove() {
        Fixture f;
        pages::ApplicationsDialog& dialog = f.open(3);
        QSignalSpy changes(&dialog, &pages::ApplicationsDialog::rulesChanged);
        clickRow(dialog.installedList(), QStringLiteral("Calculator"));
        clickRow(dialog.recentList(), QStringLiteral("Steam game 570  (Profile2)"));
        QVERIFY(dialog.installedList()->selectedItem() == nullptr);
        QVERIFY(dialog.addButton()->isEnabled());
        MainWindowRig::click(dialog.addButton());
        QCOMPARE(dialog.statusText(), QStringLiteral("Steam game 570 moved here from Profile2."));
        QCOMPARE(texts(dialog.chosenList()), QStringList{QStringLiteral("Steam game 570")});
        QCOMPARE(texts(dialog.recentList()), QStringList{QStringLiteral("Text Editor")});
        QVERIFY(readText(f.rulesFile).ends_with("\n3 steam_app_570\n"));

        clickRow(dialog.installedList(), QStringLiteral("Text Editor"));
        MainWindowRig::click(dialog.addButton());
        QCOMPARE(dialog.statusText(), QStringLiteral("Text Editor now switches to Profile3."));
        QCOMPARE(texts(dialog.chosenList()),
                 (QStringList{QStringLiteral("Text Editor"), QStringLiteral("Steam game 570")}));
        QCOMPARE(dialog.chosenList()->items()[0]->icon.size(), QSize(16, 16));
        QVERIFY(texts(dialog.recentList()).isEmpty());
        QVERIFY(!dialog.addButton()->isEnabled());

        clickRow(dialog.chosenList(), QStringLiteral("Steam game 570"));
        QVERIFY(dialog.removeButton()->isEnabled());
        MainWindowRig::click(dialog.removeButton());
        QCOMPARE(dialog.statusText(), QStringLiteral("Steam game 570 no longer switches the mouse."));
        QVERIFY(readText(f.rulesFile).ends_with("\n3 org.gnome.gedit.desktop\n"));
        // The Delete key removes too.
        clickRow(dialog.chosenList(), QStringLiteral("Text Editor"));
        QTest::keyClick(&dialog, Qt::Key_Delete);
        QVERIFY(dialog.chosenList()->items().empty());
        QCOMPARE(changes.count(), 4);
        QCOMPARE(f.follower.rules().rules().size(), 0u);

        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), 1);
    }

    // A rules file that cannot be read is kept aside at the first change, and said.
    void aDamagedRulesFileIsKeptAsideAndSaid() {
        Fixture f("2 steam_app_570\nnonsense\n");
        pages::ApplicationsDialog& dialog = f.open(4);
        QVERIFY(dialog.chosenList()->items().empty());
        clickRow(dialog.installedList(), QStringLiteral("Calculator"));
        MainWindowRig::click(dialog.addButton());
        QVERIFY2(dialog.statusText().startsWith(QStringLiteral("Calculator now switches to Profile4. ")),
                 qPrintable(dialog.statusText()));
        QVERIFY2(dialog.statusText().contains(QStringLiteral("kept as")), qPrintable(dialog.statusText()));
        QCOMPARE(readText(f.temp.path() / "ApplicationRules.txt.damaged"), std::string("2 steam_app_570\nnonsense\n"));
        QVERIFY(readText(f.rulesFile).ends_with("\n4 calc.desktop\n"));
    }

    // The same in German: the whole note is German but for the paths; a Steam game's
    // composed name is German too.
    void aDamagedRulesFileIsSaidInTheLanguageShown() {
        Fixture f("2 steam_app_570\nnonsense\n");
        desktop::LanguageChoice language{f.temp.path() / "Language.ini"};
        language.apply(1); // Deutsch
        Fixture plain;
        QCOMPARE(texts(plain.open(2).chosenList()), QStringList{QStringLiteral("Steam-Spiel 570")});
        pages::ApplicationsDialog& dialog = f.open(4);
        clickRow(dialog.installedList(), QStringLiteral("Calculator"));
        MainWindowRig::click(dialog.addButton());
        const QString rules = QString::fromStdString(io::pathToUtf8(f.rulesFile));
        QCOMPARE(dialog.statusText(),
                 QStringLiteral("Calculator wechselt jetzt zu Profile4. %1: keine Regeldatei: Zeile 2 ist keine Regel; "
                                "sie wird als %1.damaged aufbewahrt")
                     .arg(rules));
    }

    // What the rules refuse, said in German: an application whose rule tiractl took away
    // meanwhile, and one more once every place is taken. The file stays as it was.
    void refusalsAreSaidInTheLanguageShown() {
        Fixture f;
        desktop::LanguageChoice language{f.temp.path() / "Language.ini"};
        language.apply(1); // Deutsch
        pages::ApplicationsDialog& dialog = f.open(2);
        clickRow(dialog.chosenList(), QStringLiteral("Steam-Spiel 570"));
        std::ofstream(f.rulesFile) << "";
        MainWindowRig::click(dialog.removeButton());
        QCOMPARE(dialog.statusText(), QStringLiteral("Steam-Spiel 570 hat kein Profil."));

        std::string full;
        for (std::size_t n = 0; n < focus::kMaxAppRules; ++n) full += "1 app" + std::to_string(n) + ".desktop\n";
        std::ofstream(f.rulesFile) << full;
        clickRow(dialog.installedList(), QStringLiteral("Calculator"));
        MainWindowRig::click(dialog.addButton());
        QCOMPARE(dialog.statusText(), QStringLiteral("Höchstens 1000 Anwendungen können ein Profil haben."));
        QCOMPARE(readText(f.rulesFile), full);
    }

    // Icons: a file by its path, a theme name from the data folders' hicolor icons or
    // pixmaps; nothing for a name nobody has or one with a path in it.
    void iconsFromFilesAndDataFolders() {
        TempDir data;
        const auto hicolor = data.path() / "icons" / "hicolor" / "48x48" / "apps";
        const auto pixmaps = data.path() / "pixmaps";
        std::filesystem::create_directories(hicolor);
        std::filesystem::create_directories(pixmaps);
        QImage blue(48, 48, QImage::Format_ARGB32);
        blue.fill(Qt::blue);
        QVERIFY(blue.save(QString::fromStdString((hicolor / "tira-test-themed.png").string())));
        QImage green(32, 32, QImage::Format_ARGB32);
        green.fill(Qt::green);
        QVERIFY(green.save(QString::fromStdString((pixmaps / "tira-test-pixmap.png").string())));
        const QByteArray saved = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_DIRS", QByteArray::fromStdString(data.path().string()));
        const QImage themed = pages::desktopIcon("tira-test-themed");
        const QImage pixmap = pages::desktopIcon("tira-test-pixmap");
        const QImage missing = pages::desktopIcon("tira-test-nobody-has-this");
        const QImage pathLike = pages::desktopIcon("icons/tira-test-themed");
        const QImage byPath = pages::desktopIcon((pixmaps / "tira-test-pixmap.png").string());
        qputenv("XDG_DATA_DIRS", saved);
        QCOMPARE(themed.size(), QSize(16, 16));
        QCOMPARE(themed.pixelColor(8, 8), QColor(Qt::blue));
        QCOMPARE(pixmap.pixelColor(8, 8), QColor(Qt::green));
        QCOMPARE(byPath.pixelColor(8, 8), QColor(Qt::green));
        QVERIFY(missing.isNull());
        QVERIFY(pathLike.isNull());
        QVERIFY(pages::desktopIcon("").isNull());
    }
};

QTEST_MAIN(ApplicationsDialogTest)
#include "ApplicationsDialogTest.moc"
