// The Language button at work: the main window with its real pages switches language at
// once (a table of the controls a person reads, before and after), keeps the choice, and
// in every language each page, menu and pop-up writes its texts inside their rooms with
// fonts that have their letters.

#include <QRawFont>
#include <QtTest>

#include <fstream>
#include <functional>

#include "AppTestSupport.h"
#include "SettingsPagesRig.h"
#include "TranslationSources.h"
#include "layout/WindowLayouts.h"
#include "pages/ShownKeyName.h"
#include "pages/buttons/ButtonsPage.h"
#include "pages/buttons/KeyCaptureDialog.h"
#include "pages/dialogs/PopupDialog.h"
#include "pages/dialogs/RenameDialog.h"
#include "pages/dialogs/SupportPage.h"
#include "pages/lighting/LightingPage.h"
#include "pages/macros/MacroEventList.h"
#include "pages/macros/MacroPage.h"
#include "pages/sensor/SensorPage.h"
#include "skinkit/SkinDropDownButton.h"
#include "skinkit/SkinLabel.h"
#include "skinkit/SkinMenu.h"
#include "skinkit/SkinResources.h"
#include "support/TextFit.h"
#include "support/WherePeopleClick.h"

using namespace tira;
using namespace tira::test;
using layout::MainControl;

namespace {

constexpr int kGerman = 1;
constexpr int kRussian = 7;

QString accessibleName(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

QWidget* controlOf(QWidget& parent, int id) {
    for (QWidget* child : parent.findChildren<QWidget*>()) {
        if (skinkit::controlId(child) == id) return child;
    }
    return &parent;
}

void chooseLanguage(skinkit::SkinComboButton* combo, int itemId) {
    MainWindowRig::click(combo);
    skinkit::SkinMenu* menu = combo->menu();
    QVERIFY(menu != nullptr && menu->isVisible());
    QVERIFY2(clickMenuItem(*menu, itemId), "the item shows nowhere a person could click it");
    // The window acts on the item after the menu closed; the windows hear of the new
    // language after that.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The letters of `text` that none of the font's families has (each family alone, as
// Qt's own fallback to any font on the machine would hide a gap).
QString missingLetters(const QString& text, const QFont& font) {
    QString missing;
    for (const char32_t letter : text.toUcs4()) {
        if (QChar::isSpace(letter) || QChar::category(letter) == QChar::Other_Control) continue;
        bool found = false;
        for (const QString& family : font.families()) {
            // The family's own letters: a font kept from merging is not always the family
            // asked for (Qt 6.4 gave Noto Sans Devanagari for every family once a Hindi
            // text had been measured).
            QFont alone(family);
            alone.setPixelSize(font.pixelSize());
            if (QRawFont::fromFont(alone).supportsCharacter(letter)) {
                found = true;
                break;
            }
        }
        if (!found) missing += QString::fromUcs4(&letter, 1);
    }
    return missing;
}

// Every text of the programs (the .ts file's sources) in the shown language, each with
// the letters the fonts lack: the kit's face with the language's font behind it, and the
// skin pictures' face with the same.
QStringList textsWithMissingLetters() {
    const auto texts = translationSources();
    if (!texts) return {QStringLiteral("the translation files cannot be read")};
    const QFont kit = skinkit::skinFont(QStringLiteral("Arial"), 14);
    QFont pictures = skinkit::withLanguageFont(QFont(QStringLiteral("DejaVu Sans")));
    pictures.setPixelSize(14);
    QStringList problems;
    for (const SourceText& text : *texts) {
        const QString shown =
            QCoreApplication::translate(text.context.toUtf8().constData(), text.source.toUtf8().constData());
        for (const QFont& font : {kit, pictures}) {
            if (const QString missing = missingLetters(shown, font); !missing.isEmpty()) {
                problems << QStringLiteral("%1 in %2 lacks \"%3\"").arg(shown, font.families().join(QLatin1Char('/')),
                                                                       missing);
            }
        }
    }
    return problems;
}

// The menus' texts inside their menus, opened at their real size.
QStringList openMenuProblems(skinkit::SkinComboButton* combo) {
    MainWindowRig::click(combo);
    skinkit::SkinMenu* menu = combo->menu();
    if (menu == nullptr || !menu->isVisible()) return {combo->accessibleName() + QStringLiteral(": no menu")};
    QStringList problems = menuTextProblems(*menu);
    for (const auto& item : menu->items()) {
        if (const QString missing = missingLetters(item->text, menu->itemFont()); !missing.isEmpty()) {
            problems << item->text + QStringLiteral(" lacks ") + missing;
        }
    }
    menu->closeTree();
    return problems;
}

// Fails the test with the problems, one a line.
#define expectNone(problems)                                                                                           \
    do {                                                                                                               \
        const QStringList found = (problems);                                                                          \
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));                                          \
    } while (false)

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT
private slots:
    // Deutsch from the Language button: every text a person reads changes at once, the
    // pictures with words are the German ones, and the choice is kept; English brings it
    // all back.
    void switchingShowsEveryTextInTheNewLanguage() {
        RealPagesRig all;
        app::MainWindow& window = *all.rig.window;
        // Button 2 sends the left Shift; a macro presses it for 120 ms.
        profiles::Profile withKey = window.profile(window.currentProfile());
        withKey.buttons[1].function = static_cast<std::uint8_t>(profiles::ButtonFunction::SingleKey);
        withKey.buttons[1].parameter = 160;
        all.buttons->loadFromProfile(withKey);
        pages::MacroEventList* events = all.macros->eventList();
        events->selectMacro(u"Keys", 1);
        events->currentMacro()->addEvent(profiles::EVENT_KEY, 160, 0, 120, macros::kInsertAppend);
        struct Row {
            const char* what;
            std::function<QString()> read;
            QString english;
            QString german;
        };
        const std::vector<Row> rows{
            {"Apply's name", [&] { return window.button(idOf(MainControl::Apply))->accessibleName(); },
             QStringLiteral("Apply"), QStringLiteral("Anwenden")},
            {"the first page button's name", [&] { return window.pageButton(0)->accessibleName(); },
             QStringLiteral("Mouse Settings"), QStringLiteral("Maus")},
            {"the profile menu's Rename", [&] { return window.profileMenu(0)->menu()->findItem(app::kRename)->text; },
             QStringLiteral("Rename"), QStringLiteral("Umbenennen")},
            {"the Language button", [&] { return window.languageButton()->caption(); }, QStringLiteral("English"),
             QStringLiteral("Deutsch")},
            {"button 1's function", [&] { return all.buttons->functionButton(0)->caption(); },
             QStringLiteral("Left Click"), QStringLiteral("Linksklick")},
            {"the function menu's Disable Button",
             [&] { return all.buttons->functionButton(0)->menu()->findItem(15)->text; },
             QStringLiteral("Disable Button"), QStringLiteral("Taste deaktivieren")},
            {"a key on button 2's drop-down", [&] { return all.buttons->functionButton(1)->caption(); },
             QStringLiteral("Left SHIFT"), QStringLiteral("Umschalt links")},
            {"a key event in the macro list", [&] { return events->rowTexts(0).name; }, QStringLiteral("Left SHIFT"),
             QStringLiteral("Umschalt links")},
            {"the angle snap drop-down's name",
             [&] { return accessibleName(controlOf(*all.sensor, idOf(layout::SensorControl::AngleSnap))); },
             QStringLiteral("Angle snap"), QStringLiteral("Geradlinig")},
            {"a resolution step's name",
             [&] { return accessibleName(controlOf(*all.sensor, idOf(layout::SensorControl::StepCaption2))); },
             QStringLiteral("Resolution step 2"), QStringLiteral("Auflösungsstufe 2")},
            {"a preset colour's name", [&] { return accessibleName(all.lighting->preset(0)); },
             QStringLiteral("Preset color 1"), QStringLiteral("Farbvorgabe 1")},
            {"the macro list's name", [&] { return accessibleName(all.macros->macroListBox()); },
             QStringLiteral("Macros"), QStringLiteral("Makros")},
            {"the pointer speed slider's name",
             [&] { return controlOf(*all.sensor, idOf(layout::SensorControl::PointSpeed))->accessibleName(); },
             QStringLiteral("Point Speed"), QStringLiteral("Zeigergeschwindigkeit")},
        };
        const auto applyFace = [&] { return window.button(idOf(MainControl::Apply))->grab().toImage(); };
        const QImage englishFace = applyFace();
        for (const Row& row : rows) QVERIFY2(row.read() == row.english, qPrintable(row.what + (": " + row.read())));

        chooseLanguage(window.languageButton(), kGerman);
        for (const Row& row : rows) QVERIFY2(row.read() == row.german, qPrintable(row.what + (": " + row.read())));
        QVERIFY2(applyFace() != englishFace, "the Apply button still shows its English picture");
        std::ifstream kept(io::languageSettingsPath(all.rig.data.path()));
        std::string line;
        std::getline(kept, line);
        QCOMPARE(line, std::string("language=de"));

        chooseLanguage(window.languageButton(), desktop::kEnglish);
        for (const Row& row : rows) QVERIFY2(row.read() == row.english, qPrintable(row.what + (": " + row.read())));
        QCOMPARE(applyFace(), englishFace);

        // A delay's unit too, where the language writes it otherwise.
        QCOMPARE(events->rowTexts(0).delay, QStringLiteral("120 ms"));
        chooseLanguage(window.languageButton(), kRussian);
        QCOMPARE(events->rowTexts(0).delay, QStringLiteral("120 мс"));
        QCOMPARE(events->rowTexts(0).name, QStringLiteral("Левый Shift"));
    }

    // In every language: each page's texts inside their rooms, the menus' items inside
    // their menus, each pop-up's texts inside it, and every text of the programs in fonts
    // that have its letters.
    void everyLanguageFitsWithItsLetters_data() {
        QTest::addColumn<int>("language");
        for (int i = 0; i < static_cast<int>(desktop::kLanguages.size()); ++i) {
            QTest::newRow(desktop::kLanguages[static_cast<std::size_t>(i)].code.data()) << i;
        }
    }
    void everyLanguageFitsWithItsLetters() {
        QFETCH(int, language);
        RealPagesRig all;
        app::MainWindow& window = *all.rig.window;
        all.rig.language.apply(language);
        QCoreApplication::processEvents();
        expectNone(textsWithMissingLetters());
        for (int page = 0; page < app::kPageCount; ++page) {
            all.showPage(page);
            expectNone(textFitProblems(window));
        }
        all.showPage(app::kMouseSettingsPage);
        expectNone(openMenuProblems(all.buttons->functionButton(0)));
        expectNone(openMenuProblems(window.languageButton()));
        expectNone(openMenuProblems(window.profileMenu(0)));
        for (const int kind : {pages::kPopLeftClickWarn, pages::kPopDeleteMacro, pages::kPopSurfaceStart,
                               pages::kPopSurfaceResult, pages::kPopResetWarn}) {
            pages::PopupDialog popup(kind, &window, all.rig.skin);
            popup.show();
            expectNone(textFitProblems(popup));
        }
        pages::RenameDialog rename(2, &window, all.rig.skin, {});
        rename.show();
        expectNone(textFitProblems(rename));
        // Every key's name whole in the key capture pop-up.
        pages::KeyCaptureDialog capture(&window, all.rig.skin, all.rig.keyboard, all.rig.seams, nullptr);
        capture.show();
        QStringList keyProblems;
        for (int code = 0; code < 256; ++code) {
            const QString name = pages::shownKeyName(code);
            capture.timeText()->setText(name);
            keyProblems << textFitProblems(capture);
            if (!capture.timeText()->toolTip().isEmpty()) keyProblems << name + QStringLiteral(" is shortened");
        }
        capture.done(2);
        expectNone(keyProblems);
    }
};

QTEST_MAIN(LanguagesTest)
#include "LanguagesTest.moc"
