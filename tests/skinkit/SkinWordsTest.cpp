// What the skin's pictures write themselves (titles, messages, section labels), held
// against the layout tables in every language they are painted in: no word lies under a
// control or a field a window writes into, and labels that are peers (one list of
// choices) are written at one size.

#include <QFontDatabase>
#include <QTranslator>
#include <QtTest>

#include "SkinArtist.h"
#include "layout/WindowLayouts.h"
#include "skinkit/Languages.h"
#include "skinkit/SkinLayout.h"
#include "skinkit/SkinResources.h"

using namespace tira;

namespace {

QString skinFamily() {
    static const QString family =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(QStringLiteral(TIRA_SKIN_REGULAR_FONT)))
            .value(0);
    return family;
}

QRectF toRectF(const layout::Rect& rect) { return QRectF(rect.x, rect.y, rect.width, rect.height); }

// The pictures as painted for a language: its translation installed and its font behind
// the skin's, as the skin generator paints them; English without a translation.
class PaintedIn {
public:
    explicit PaintedIn(const QString& code) {
        if (code.isEmpty()) return;
        QVERIFY(translator_.load(QStringLiteral(TIRA_QM_DIR "/tira_") + code + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&translator_);
        for (const skinkit::Language& language : skinkit::kLanguages) {
            if (skinkit::toQString(language.code) == code) {
                skinkit::setSkinLanguage(code, QString::fromUtf8(language.fontFamily));
            }
        }
    }
    ~PaintedIn() {
        QCoreApplication::removeTranslator(&translator_);
        skinkit::setSkinLanguage({}, {});
    }
    PaintedIn(const PaintedIn&) = delete;
    PaintedIn& operator=(const PaintedIn&) = delete;

private:
    QTranslator translator_;
};

// Every language the pictures are painted in.
void languageRows() {
    QTest::addColumn<QString>("code");
    for (const skinkit::Language& language : skinkit::kLanguages) {
        const QString code = language.code == "en" ? QString() : skinkit::toQString(language.code);
        QTest::newRow(language.code.data()) << code;
    }
}

std::vector<QRectF> paintedBoxes(const std::vector<skin::PaintedWords>& words) {
    std::vector<QRectF> boxes;
    for (const skin::PaintedWords& word : words) boxes.push_back(word.box);
    return boxes;
}

QStringList paintedTexts(const std::vector<skin::PaintedWords>& words) {
    QStringList texts;
    for (const skin::PaintedWords& word : words) texts << word.text;
    texts.sort();
    return texts;
}

QString layoutText(std::string_view source) { return skinkit::translatedText(source); }
QString artText(const char* source) { return QCoreApplication::translate("SkinArt", source); }

// What an updater screen's picture writes in the language installed now: the product's
// name, the screen's title in capitals, its message, the versions' names and the buttons.
QStringList updaterScreenWords(const layout::UpdaterScreenLayout& screen) {
    QStringList texts{QStringLiteral("TIRA FIRMWARE UPDATER"), layoutText(screen.title).toUpper(),
                      layoutText(screen.message)};
    if (!screen.packageVersion.empty()) {
        texts << artText("Mouse") << artText("Package");
    } else if (!screen.mouseVersion.empty() && !texts.back().endsWith(QLatin1Char(':'))) {
        texts << artText("Firmware"); // unless the message leads into the version
    }
    if (!screen.ok.empty()) texts << layoutText("OK");
    if (!screen.cancel.empty()) texts << layoutText("Cancel");
    texts.sort();
    return texts;
}

const layout::UpdaterScreenLayout& updaterScreenNamed(std::string_view name) {
    for (const layout::UpdaterScreenLayout& screen : layout::kUpdaterScreens) {
        if (screen.name == name) return screen;
    }
    qFatal("no updater screen %s", name.data());
}

const layout::WindowLayout& windowNamed(std::string_view name) {
    for (const layout::WindowLayout& window : layout::kWindows) {
        if (window.name == name) return window;
    }
    qFatal("no window %s", name.data());
}

QString describe(const QRectF& rect) {
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

class SkinWordsTest : public QObject {
    Q_OBJECT
private slots:
    // The updater's screens: the message and the versions' labels keep clear of every
    // field the window writes into (versions, the problem screen's advice) and of the
    // buttons.
    void updaterScreensKeepTheirWordsOffTheFields_data() { languageRows(); }
    void updaterScreensKeepTheirWordsOffTheFields() {
        QFETCH(QString, code);
        const PaintedIn painted(code);
        const skin::SkinArtist artist(skinFamily());
        for (const layout::UpdaterScreenLayout& screen : layout::kUpdaterScreens) {
            std::vector<skin::PaintedWords> words;
            artist.updaterScreen(screen, skin::Sheet::Normal, &words);
            QVERIFY(words.size() >= 2); // the bar's name and the title at least
            for (const layout::Rect& field : {screen.ok, screen.cancel, screen.close, screen.mouseVersion,
                                              screen.packageVersion, screen.progress, screen.advice}) {
                if (field.empty()) continue;
                for (const skin::PaintedWords& written : words) {
                    if (written.onControl) continue; // a button's caption, on its button
                    const QRectF& word = written.box;
                    QVERIFY2(!word.intersects(toRectF(field)),
                             qPrintable(QString::fromUtf8(screen.name.data(), static_cast<qsizetype>(screen.name.size())) +
                                        ": words at " + describe(word) + " over the field at " +
                                        describe(toRectF(field))));
                }
            }
        }
    }

    // Every word an updater screen's picture writes is in the language it is painted in:
    // title, message, the versions' names and the buttons (the product's name stays).
    void updaterScreensAreWrittenInTheirLanguage_data() { languageRows(); }
    void updaterScreensAreWrittenInTheirLanguage() {
        QFETCH(QString, code);
        const PaintedIn painted(code);
        const skin::SkinArtist artist(skinFamily());
        for (const layout::UpdaterScreenLayout& screen : layout::kUpdaterScreens) {
            for (const skin::Sheet sheet : {skin::Sheet::Normal, skin::Sheet::Hover}) {
                std::vector<skin::PaintedWords> words;
                artist.updaterScreen(screen, sheet, &words);
                QVERIFY2(paintedTexts(words) == updaterScreenWords(screen),
                         qPrintable(QString::fromUtf8(screen.name.data(), static_cast<qsizetype>(screen.name.size())) +
                                    ": " + paintedTexts(words).join(" | ")));
            }
        }
        // The surface analysis' countdown pop-up writes its words in the language too.
        std::vector<skin::PaintedWords> words;
        artist.windowSheet(windowNamed("SensorMEZA2"), skin::Sheet::Normal, &words);
        const QStringList texts = paintedTexts(words);
        QVERIFY2(texts.contains(artText("Seconds")), qPrintable(texts.join(" | ")));
        QVERIFY2(texts.contains(artText("Analysing the surface...")), qPrintable(texts.join(" | ")));
    }

    // The same words as a German reads them: nothing of the pictures stays in English.
    void updaterScreensInGerman() {
        const PaintedIn painted(QStringLiteral("de"));
        const skin::SkinArtist artist(skinFamily());
        std::vector<skin::PaintedWords> words;
        artist.updaterScreen(updaterScreenNamed("04 Firmware Newer"), skin::Sheet::Normal, &words);
        QStringList expected{QStringLiteral("TIRA FIRMWARE UPDATER"),
                             QStringLiteral("NEUERE FIRMWARE"),
                             QStringLiteral("Die Maus hat eine neuere Firmware als dieses Paket."),
                             QStringLiteral("Maus"),
                             QStringLiteral("Paket"),
                             QStringLiteral("OK"),
                             QStringLiteral("Abbrechen")};
        expected.sort();
        QCOMPARE(paintedTexts(words), expected);
        words.clear();
        artist.windowSheet(windowNamed("SensorMEZA2"), skin::Sheet::Normal, &words);
        QVERIFY(paintedTexts(words).contains(QStringLiteral("Sekunden")));
        QVERIFY(!paintedTexts(words).contains(QStringLiteral("Seconds")));
    }

    // The configuration program's windows: titles, messages and section labels keep
    // clear of every control the window shows.
    void windowsKeepTheirWordsOffTheControls_data() { languageRows(); }
    void windowsKeepTheirWordsOffTheControls() {
        QFETCH(QString, code);
        const PaintedIn painted(code);
        const skin::SkinArtist artist(skinFamily());
        for (const layout::WindowLayout& window : layout::kWindows) {
            std::vector<skin::PaintedWords> words;
            artist.windowSheet(window, skin::Sheet::Normal, &words);
            for (const layout::Control& control : window.controls) {
                if (control.hidden || control.rect.empty()) continue;
                for (const QRectF& word : paintedBoxes(words)) {
                    QVERIFY2(!word.intersects(toRectF(control.rect)),
                             qPrintable(QString::fromUtf8(window.name.data(), static_cast<qsizetype>(window.name.size())) +
                                        ": words at " + describe(word) + " over " +
                                        QString::fromUtf8(control.caption.data(),
                                                          static_cast<qsizetype>(control.caption.size()))));
                }
            }
        }
    }

    // "Solid" no larger than "Blinking", "DPI1" no larger than "DPI2": the labels of one
    // column or row of choices are written at one size, on every sheet.
    void peersWriteAtOneSize() {
        struct Peers {
            std::string_view window;
            std::vector<std::string_view> captions;
        };
        const Peers groups[] = {
            {"ColorSetting", {"Solid", "Blinking", "Pulsating", "Breathing", "ON", "OFF", "Select"}},
            {"ColorSetting", {"Color Shift", "Solid Color"}},
            {"Sensor", {"XYaxisBK1", "XYaxisBK2", "XYaxisBK3"}},
            {"MouseSetting", {"125", "250", "500", "1000"}},
            {"MacroSetting", {"Record Delay", "Record Hold"}},
        };
        for (const Peers& group : groups) {
            const layout::WindowLayout* window = nullptr;
            for (const layout::WindowLayout& candidate : layout::kWindows) {
                if (candidate.name == group.window) window = &candidate;
            }
            QVERIFY(window != nullptr);
            for (const skin::Sheet sheet : {skin::Sheet::Normal, skin::Sheet::Pressed}) {
                std::vector<int> sizes;
                for (const std::string_view caption : group.captions) {
                    for (const layout::Control& control : window->controls) {
                        if (control.caption == caption)
                            sizes.push_back(skin::wordsSize(skinFamily(), control, window->controls, sheet));
                    }
                }
                QCOMPARE(sizes.size(), group.captions.size());
                QVERIFY2(std::all_of(sizes.begin(), sizes.end(), [&](int size) { return size == sizes.front(); }),
                         qPrintable(QString::fromUtf8(group.captions.front().data(),
                                                      static_cast<qsizetype>(group.captions.front().size()))));
                QVERIFY(sizes.front() >= 9);
            }
        }
    }
};

QTEST_MAIN(SkinWordsTest)
#include "SkinWordsTest.moc"
