// Paints the skin pictures into the two skin folders and copies the fonts in under
// the names the programs load.
//
// tira-skin-generator CONFIG_SKIN_DIR UPDATER_SKIN_DIR REGULAR_FONT LIGHT_FONT [ICON_THEME_DIR ICON_NAME...]
//
// With ICON_THEME_DIR it also paints the programs' icon, the same drawing as the skins'
// TIRA.png, at the sizes desktops look for, as ICON_THEME_DIR/NxN/apps/ICON_NAME.png.

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <QTranslator>

#include <array>
#include <cstdio>

#include "SkinArtist.h"
#include "layout/SkinFiles.h"
#include "layout/WindowLayouts.h"
#include "skinkit/Languages.h"
#include "skinkit/SkinLayout.h"
#include "skinkit/SkinResources.h"

using namespace tira;
using namespace tira::skin;

namespace {

// The format follows the file name: a ".png" name is saved as PNG with the image as painted, and
// any other name is saved as BMP after conversion to RGB32, which drops the alpha channel. On
// failure it prints the path and returns false, and the callers carry on with the next picture.
bool save(const QImage& image, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    const char* format = name.endsWith(QStringLiteral(".png")) ? "PNG" : "BMP";
    const QImage out = std::string_view(format) == "BMP" ? image.convertToFormat(QImage::Format_RGB32) : image;
    if (!out.save(path, format)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The old file is removed first because QFile::copy refuses to overwrite a file that already
// exists, so a second run would otherwise fail here.
bool copyFont(const QString& from, const QDir& dir, std::string_view name) {
    const QString to = dir.filePath(skinkit::toQString(name));
    QFile::remove(to);
    if (!QFile::copy(from, to)) {
        std::fprintf(stderr, "cannot copy %s to %s\n", qPrintable(from), qPrintable(to));
        return false;
    }
    return true;
}

// The sheets of the windows: the pictures that carry words. `extension` is ".bmp" for
// the skin itself, ".png" for a language's pictures.
bool writeWindowSheets(const SkinArtist& artist, const QDir& dir, const QString& extension) {
    // Each save is written as `save(...) && ok` rather than `ok && save(...)`, so every picture is
    // still painted and written after an earlier failure, and the failure is only carried through
    // to the result.
    bool ok = true;
    // The order of this table matters, because a window's `states` count takes the leading
    // entries. For example, states = 2 writes NAME_Normal and NAME_Over, so `states` must be at
    // most 4.
    const std::array<std::pair<Sheet, const char*>, 4> states = {
        {{Sheet::Normal, "_Normal"}, {Sheet::Hover, "_Over"}, {Sheet::Pressed, "_Down"}, {Sheet::Disabled, "_Disable"}}};
    for (const layout::WindowLayout& window : layout::kWindows) {
        const QString name = skinkit::toQString(window.name);
        // Windows flagged for it get one more picture, NAME_BK, painted as the Background sheet
        // apart from the state sheets.
        if (window.separateBackground) {
            ok = save(artist.windowSheet(window, Sheet::Background), dir, name + QStringLiteral("_BK") + extension) &&
                 ok;
        }
        for (int i = 0; i < window.states; ++i) {
            const auto& [sheet, suffix] = states[static_cast<std::size_t>(i)];
            ok = save(artist.windowSheet(window, sheet), dir, name + QString::fromLatin1(suffix) + extension) && ok;
        }
    }
    return ok;
}

bool writeConfigSkin(const SkinArtist& artist, const QDir& dir) {
    bool ok = writeWindowSheets(artist, dir, QStringLiteral(".bmp"));
    ok = save(artist.sliderThumb(true), dir, QStringLiteral("Slider_Normal.bmp")) && ok;
    ok = save(artist.sliderThumb(false), dir, QStringLiteral("Slider_Disable.bmp")) && ok;
    for (int n = 1; n <= 3; ++n) {
        ok = save(artist.slider3DThumb(n), dir, QStringLiteral("Slider%1.bmp").arg(n)) && ok;
    }
    ok = save(artist.scrollSheet(Sheet::Normal), dir, QStringLiteral("Scroll_Normal.bmp")) && ok;
    ok = save(artist.scrollSheet(Sheet::Hover), dir, QStringLiteral("Scroll_Over.bmp")) && ok;
    ok = save(artist.scrollSheet(Sheet::Pressed), dir, QStringLiteral("Scroll_Down.bmp")) && ok;
    ok = save(artist.colorPanel(), dir, QStringLiteral("ColorPanel.bmp")) && ok;
    ok = save(artist.mousePicture(), dir, QStringLiteral("Mouse.png")) && ok;
    ok = save(artist.appIcon(layout::kAppIconSize), dir, skinkit::toQString(layout::kAppIconFile)) && ok;
    for (int level = 0; level < layout::kSurfaceLevels; ++level) {
        // File names are ten times the level, so level 0 gives 0.bmp and level 3 gives 30.bmp.
        ok = save(artist.surfacePicture(level), dir, QStringLiteral("%1.bmp").arg(level * 10)) && ok;
    }
    for (int frame = 0; frame < layout::kAnalysisFrames; ++frame) {
        // Frames are counted from zero here but named from one: frame 0 is written as TQA2-1.bmp.
        ok = save(artist.analysisFrame(frame), dir, QStringLiteral("TQA2-%1.bmp").arg(frame + 1)) && ok;
    }
    // Every file the program loads must be there.
    for (std::string_view file : layout::kSkinFiles) {
        // This check runs after everything above has been written, so it catches any listed file
        // that no step produced as well as any write that failed.
        if (!QFile::exists(dir.filePath(skinkit::toQString(file)))) {
            std::fprintf(stderr, "the skin lacks %s\n", qPrintable(skinkit::toQString(file)));
            ok = false;
        }
    }
    return ok;
}

bool writeUpdaterScreens(const SkinArtist& artist, const QDir& dir, const QString& extension) {
    bool ok = true;
    for (const layout::UpdaterScreenLayout& screen : layout::kUpdaterScreens) {
        const QString name = skinkit::toQString(screen.name);
        // Updater pictures put a space before the state word ("NAME Normal.bmp"), and only screens
        // with `push` set get a pressed picture.
        ok = save(artist.updaterScreen(screen, Sheet::Normal), dir, name + QStringLiteral(" Normal") + extension) && ok;
        ok = save(artist.updaterScreen(screen, Sheet::Hover), dir, name + QStringLiteral(" Hover") + extension) && ok;
        if (screen.push) {
            ok = save(artist.updaterScreen(screen, Sheet::Pressed), dir, name + QStringLiteral(" Push") + extension) &&
                 ok;
        }
    }
    return ok;
}

bool writeUpdaterSkin(const SkinArtist& artist, const QDir& dir) {
    // The icon's result is kept, and every screen is still written even when the icon could not be
    // saved.
    const bool ok = save(artist.appIcon(layout::kAppIconSize), dir, skinkit::toQString(layout::kAppIconFile));
    return writeUpdaterScreens(artist, dir, QStringLiteral(".bmp")) && ok;
}

// Each language with a translation in `translations` (tira_CODE.qm) gets the pictures
// that carry words painted in its words, as PNG under CODE/ of each skin folder: the
// programs take them in place of the skin's own when that language is shown.
bool writeLanguageSkins(const SkinArtist& artist, const QDir& configDir, const QDir& updaterDir,
                        const QDir& translations) {
    bool ok = true;
    for (const skinkit::Language& language : skinkit::kLanguages) {
        const QString code = skinkit::toQString(language.code);
        // Each language gets a fresh translator. It is installed only while that language's
        // pictures are painted and is removed before it goes out of scope at the end of the
        // iteration.
        QTranslator translator;
        // A language whose translation is still empty shows the skin's own pictures.
        if (!translator.load(translations.filePath(QStringLiteral("tira_") + code + QStringLiteral(".qm"))) ||
            translator.isEmpty()) {
            continue;
        }
        // With the translator installed and the skin language and font family set, the same
        // painting calls below produce this language's words.
        QCoreApplication::installTranslator(&translator);
        skinkit::setSkinLanguage(code, QString::fromUtf8(language.fontFamily));
        const QDir configLanguage(configDir.filePath(code));
        const QDir updaterLanguage(updaterDir.filePath(code));
        // When a language's folders cannot be made, its pictures are skipped and the result is
        // marked failed, but the remaining languages are still done.
        if (!QDir().mkpath(configLanguage.path()) || !QDir().mkpath(updaterLanguage.path())) {
            std::fprintf(stderr, "cannot make the %s pictures' folders\n", qPrintable(code));
            ok = false;
        } else {
            ok = writeWindowSheets(artist, configLanguage, QStringLiteral(".png")) && ok;
            ok = writeUpdaterScreens(artist, updaterLanguage, QStringLiteral(".png")) && ok;
        }
        QCoreApplication::removeTranslator(&translator);
    }
    // Once every language is done, the skin language is set back to an empty code and family.
    skinkit::setSkinLanguage({}, {});
    return ok;
}

// The sizes of the hicolor theme desktops and menus ask for.
constexpr std::array<int, 8> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

bool writeIcons(const SkinArtist& artist, const QDir& themeDir, const QStringList& names) {
    bool ok = true;
    for (int size : kIconSizes) {
        // Each size gets its own theme folder; for example, 48 is written under
        // ICON_THEME_DIR/48x48/apps.
        const QDir dir(themeDir.filePath(QStringLiteral("%1x%1/apps").arg(size)));
        if (!QDir().mkpath(dir.path())) {
            std::fprintf(stderr, "cannot make %s\n", qPrintable(dir.path()));
            // A folder that cannot be made stops the icons at once, so the larger sizes are left
            // unwritten. A failed save, by contrast, lets the loop go on.
            return false;
        }
        const QImage icon = artist.appIcon(size);
        // The icon is painted once per size and saved under every name given.
        for (const QString& name : names) ok = save(icon, dir, name + QStringLiteral(".png")) && ok;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    // --translations QM_DIR first: the languages' pictures too.
    QString translations;
    // The option is removed by shifting argv past it, with the program name moved into argv[2] so
    // it stays argv[0]. For example, `gen --translations q A B C D` becomes `gen A B C D`, with
    // argc going from 7 to 5.
    if (argc > 2 && std::string_view(argv[1]) == "--translations") {
        translations = QString::fromLocal8Bit(argv[2]);
        argv[2] = argv[0];
        argv += 2;
        argc -= 2;
    }
    // The command takes exactly four paths, or the theme folder plus at least one icon name. Six
    // arguments, meaning a theme folder with no names, are rejected.
    if (argc != 5 && argc < 7) {
        std::fprintf(stderr,
                     "usage: %s [--translations QM_DIR] CONFIG_SKIN_DIR UPDATER_SKIN_DIR REGULAR_FONT LIGHT_FONT "
                     "[ICON_THEME_DIR ICON_NAME...]\n",
                     argv[0]);
        return 2;
    }
    // Painting needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // The offscreen platform is set only when none is given, so an explicit choice in the
        // environment still wins.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QString regularFont = QString::fromLocal8Bit(argv[3]);
    const QString lightFont = QString::fromLocal8Bit(argv[4]);
    // Only the regular font is registered, and its first family names every text the artist
    // paints. The light font is only copied into the updater folder.
    const int fontId = QFontDatabase::addApplicationFont(regularFont);
    if (fontId < 0) {
        std::fprintf(stderr, "cannot load the font %s\n", argv[3]);
        // A runtime failure exits with 1, while wrong arguments exit with 2.
        return 1;
    }
    const SkinArtist artist(QFontDatabase::applicationFontFamilies(fontId).value(0));

    const QDir configDir(QString::fromLocal8Bit(argv[1]));
    const QDir updaterDir(QString::fromLocal8Bit(argv[2]));
    if (!QDir().mkpath(configDir.path()) || !QDir().mkpath(updaterDir.path())) {
        std::fprintf(stderr, "cannot make the skin folders\n");
        return 1;
    }
    // Every step runs even after one fails, and any failure makes the exit code 1.
    bool ok = writeConfigSkin(artist, configDir);
    ok = writeUpdaterSkin(artist, updaterDir) && ok;
    ok = copyFont(regularFont, configDir, layout::kSkinFontFile) && ok;
    ok = copyFont(lightFont, updaterDir, layout::kUpdaterFontFile) && ok;
    if (!translations.isEmpty()) ok = writeLanguageSkins(artist, configDir, updaterDir, QDir(translations)) && ok;
    if (argc >= 7) {
        QStringList names;
        for (int i = 6; i < argc; ++i) names << QString::fromLocal8Bit(argv[i]);
        ok = writeIcons(artist, QDir(QString::fromLocal8Bit(argv[5])), names) && ok;
    }
    return ok ? 0 : 1;
}
