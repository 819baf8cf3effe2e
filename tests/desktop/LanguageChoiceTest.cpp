// The language both programs show: which desktop locale stands for which of the eleven
// languages, the first start following the desktop, the choice kept across a restart in
// its own file, and a file that is not ours or cannot be written.

#include <QGuiApplication>
#include <QtTest>

#include <fstream>
#include <optional>
#include <string>

#include "TempDir.h"
#include "desktop/LanguageChoice.h"
#include "skinkit/SkinResources.h"

using namespace tira;
using desktop::LocaleEnvironment;

namespace {

// Positions in the language table; eachLanguageByItsOwnName checks that own names come in this
// order (1 Deutsch, 3 Français, 9 العربية, …).
constexpr int kGerman = 1;
constexpr int kFrench = 3;
constexpr int kJapanese = 4;
constexpr int kChinese = 5;
constexpr int kRussian = 7;
constexpr int kArabic = 9;
constexpr int kPortuguese = 10;

// Reads the file's bytes unchanged; a missing file gives an empty string.
std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the file's contents; the temporary stream is flushed and closed at the end of the
// statement.
void writeAll(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The German translation's word for a text of the layout tables.
QString shownApply() { return QCoreApplication::translate("Layout", "Apply"); }

} // namespace

// Both types must be registered as metatypes before they can be QTest columns.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(LocaleEnvironment)

class LanguageChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void localeNames_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<std::optional<int>>("language");
        // The codeset after the dot is ignored, and the region does not matter for German.
        QTest::newRow("German, with codeset") << "de_DE.UTF-8" << std::optional<int>(kGerman);
        QTest::newRow("Austrian German") << "de_AT" << std::optional<int>(kGerman);
        QTest::newRow("Brazilian Portuguese") << "pt_BR" << std::optional<int>(kPortuguese);
        QTest::newRow("Chinese, mainland") << "zh_CN.GB2312" << std::optional<int>(kChinese);
        QTest::newRow("Chinese alone") << "zh" << std::optional<int>(kChinese);
        // Only mainland Chinese and bare zh map to the one Chinese of the table; Taiwan and Hong
        // Kong give no language.
        QTest::newRow("Chinese, Taiwan") << "zh_TW.UTF-8" << std::optional<int>();
        QTest::newRow("Chinese, Hong Kong") << "zh_HK" << std::optional<int>();
        QTest::newRow("British English") << "en_GB.UTF-8" << std::optional<int>(desktop::kEnglish);
        // The @ modifier is ignored, and ja-JP shows the dash form is accepted as well.
        QTest::newRow("Arabic, modifier") << "ar_EG@latin" << std::optional<int>(kArabic);
        QTest::newRow("BCP 47 dash") << "ja-JP" << std::optional<int>(kJapanese);
        QTest::newRow("Swedish") << "sv_SE.UTF-8" << std::optional<int>();
        QTest::newRow("C") << "C" << std::optional<int>();
        // C, empty and unknown locales give no language at all, rather than English.
        QTest::newRow("empty") << "" << std::optional<int>();
    }
    void localeNames() {
        QFETCH(QString, locale);
        QFETCH(std::optional<int>, language);
        QCOMPARE(desktop::languageOfLocale(locale.toStdString()), language);
    }

    void desktopLanguage_data() {
        QTest::addColumn<LocaleEnvironment>("environment");
        QTest::addColumn<int>("language");
        // The LocaleEnvironment fields run LANGUAGE, LC_ALL, LC_MESSAGES, LANG, then the system's
        // locale.
        QTest::newRow("LANG") << LocaleEnvironment{"", "", "", "fr_FR.UTF-8", "en_US"} << kFrench;
        // LANGUAGE is a colon list read in order. sv and zh_TW are skipped, de is the first known
        // entry, and it wins over LANG.
        QTest::newRow("LANGUAGE's first known entry")
            << LocaleEnvironment{"sv:zh_TW:de:fr", "", "", "sv_SE.UTF-8", ""} << kGerman;
        QTest::newRow("LC_MESSAGES over LANG") << LocaleEnvironment{"", "", "ru_RU", "de_DE", ""} << kRussian;
        QTest::newRow("LC_ALL over both") << LocaleEnvironment{"", "ja_JP", "ru_RU", "de_DE", ""} << kJapanese;
        // A C locale in LC_ALL means English even when LANGUAGE names German.
        QTest::newRow("C wins over LANGUAGE") << LocaleEnvironment{"de", "C.UTF-8", "", "", "de_DE"}
                                              << desktop::kEnglish;
        // An unknown LANG gives English; it does not fall through to the system's de_DE.
        QTest::newRow("an unknown locale is English")
            << LocaleEnvironment{"", "", "", "sv_SE.UTF-8", "de_DE"} << desktop::kEnglish;
        // The system's locale counts only when all four variables are empty.
        QTest::newRow("no variable: the system's locale") << LocaleEnvironment{"", "", "", "", "ar_SA"} << kArabic;
        QTest::newRow("nothing at all") << LocaleEnvironment{} << desktop::kEnglish;
    }
    void desktopLanguage() {
        QFETCH(LocaleEnvironment, environment);
        QFETCH(int, language);
        QCOMPARE(desktop::desktopLanguage(environment), language);
    }

    // The first start follows the desktop and writes nothing; a choice is kept, and the
    // next start shows it whatever the desktop says.
    void theChoiceSurvivesARestart() {
        test::TempDir data;
        const std::filesystem::path file = data.path() / "Language.ini";
        {
            desktop::LanguageChoice first(file);
            first.applyStored(LocaleEnvironment{"", "", "", "fr_FR.UTF-8", ""});
            QCOMPARE(first.language(), kFrench);
            // Following the desktop stores nothing; only choose writes the file.
            QVERIFY(!std::filesystem::exists(file));
            QVERIFY(first.choose(kGerman));
            // choose stores the language's code on one line and installs its translation and skin
            // language at once.
            QCOMPARE(readAll(file), std::string("language=de\n"));
            QCOMPARE(shownApply(), QStringLiteral("Anwenden"));
            QCOMPARE(skinkit::skinLanguage(), QStringLiteral("de"));
        }
        // Gone with the program: English and the skin's own pictures again.
        QCOMPARE(shownApply(), QStringLiteral("Apply"));
        QVERIFY(skinkit::skinLanguage().isEmpty());
        // The stored German wins over the desktop's French on the next start.
        desktop::LanguageChoice restarted(file);
        restarted.applyStored(LocaleEnvironment{"", "", "", "fr_FR.UTF-8", ""});
        QCOMPARE(restarted.language(), kGerman);
        QCOMPARE(shownApply(), QStringLiteral("Anwenden"));
        QVERIFY(restarted.choose(desktop::kEnglish));
        QCOMPARE(shownApply(), QStringLiteral("Apply"));
        QCOMPARE(readAll(file), std::string("language=en\n"));
    }

    // A file that names no language of ours is passed over for the desktop's language.
    void aForeignFileFollowsTheDesktop_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("unknown code") << QByteArray("language=xx\n");
        QTest::newRow("another key") << QByteArray("lang=de\n");
        // Each case would make a parse that is too loose take German or some unknown language
        // instead of the desktop's Russian.
        QTest::newRow("empty") << QByteArray();
        // The length is passed, so the zero byte stays in, and toStdString keeps it too.
        QTest::newRow("binary") << QByteArray("\x00\xff language=de", 14);
        QTest::newRow("a long line") << QByteArray("language=") + QByteArray(4096, 'd');
    }
    void aForeignFileFollowsTheDesktop() {
        QFETCH(QByteArray, contents);
        test::TempDir data;
        const std::filesystem::path file = data.path() / "Language.ini";
        // Written before the choice is made, as if left behind by an earlier run.
        writeAll(file, contents.toStdString());
        desktop::LanguageChoice choice(file);
        choice.applyStored(LocaleEnvironment{"", "", "", "ru_RU.UTF-8", ""});
        QCOMPARE(choice.language(), kRussian);
    }

    // A choice that cannot be kept still shows, and says why it was not kept.
    void aChoiceThatCannotBeKeptStillShows() {
        test::TempDir data;
        // A plain file where the folder should be makes any write of Language.ini beneath it fail.
        writeAll(data.path() / "plain", "a file where the folder would be");
        desktop::LanguageChoice choice(data.path() / "plain" / "Language.ini");
        QString error;
        // Returns false and fills error with a message naming the file.
        QVERIFY(!choice.choose(kGerman, &error));
        QVERIFY2(error.contains(QStringLiteral("Language.ini")), qPrintable(error));
        // The language is shown all the same: language() and the translation are already German.
        QCOMPARE(choice.language(), kGerman);
        QCOMPARE(shownApply(), QStringLiteral("Anwenden"));
    }

    // Arabic runs right to left inside the controls; the others left to right.
    void arabicRunsRightToLeft() {
        test::TempDir data;
        desktop::LanguageChoice choice(data.path() / "Language.ini");
        choice.apply(kArabic);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        // Arabic adds a second font family after the skin's; German leaves only the one.
        QCOMPARE(skinkit::skinFont(QStringLiteral("Arial"), 12).families().value(1),
                 QStringLiteral("Noto Sans Arabic"));
        choice.apply(kGerman);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(skinkit::skinFont(QStringLiteral("Arial"), 12).families().size(), 1);
    }

    // Each language by its own name, Korean spelt right.
    void eachLanguageByItsOwnName() {
        QStringList names;
        // One own name for each entry of kLanguages, in table order.
        for (int i = 0; i < static_cast<int>(desktop::kLanguages.size()); ++i) names << desktop::ownName(i);
        QCOMPARE(names, (QStringList{QStringLiteral("English"), QStringLiteral("Deutsch"),
                                     QStringLiteral("Español"), QStringLiteral("Français"),
                                     QStringLiteral("日本語"), QStringLiteral("简体中文"),
                                     QStringLiteral("한국어"), QStringLiteral("Русский"),
                                     QStringLiteral("हिन्दी"), QStringLiteral("العربية"),
                                     QStringLiteral("Português")}));
    }
};

QTEST_MAIN(LanguageChoiceTest)
#include "LanguageChoiceTest.moc"
