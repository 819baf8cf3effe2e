/*
 * Picks the program's language and puts it into effect. A language comes either from the one-line
 * settings file or from the desktop's locale variables, read with the same precedence as the C
 * library and gettext. Both lead to apply(), which sets the skin's language and font and the
 * layout direction, swaps the two translators and makes sure windows get a LanguageChange event.
 * Out-of-range indexes become English there, and the destructor undoes the process-wide settings.
 */
#include "desktop/LanguageChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <cstdlib>

#include "skinkit/SkinResources.h"

namespace tira::desktop {

namespace {

// The file is one line, "language=de"; anything longer is not ours.
constexpr std::size_t kMaxSettingsBytes = 256;
constexpr std::string_view kKey = "language=";

// An unset variable reads as empty, the same as one set to nothing; desktopLanguage treats empty
// as "not set".
std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The index into kLanguages of the entry whose code equals `code` exactly; nullopt when none does.
std::optional<int> languageOfCode(std::string_view code) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        if (kLanguages[i].code == code) return static_cast<int>(i);
    }
    return std::nullopt;
}

} // namespace

// Example: "de_DE.UTF-8" is cut to "de_DE", giving language "de" and country "DE", and "de" is
// looked up as a code.
std::optional<int> languageOfLocale(std::string_view locale) {
    // "ll_CC.codeset@modifier": the codeset and modifier say nothing of the language.
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t separator = locale.find_first_of("_-");
    const std::string_view language = locale.substr(0, separator);
    // With no separator, as in "ar", the country is empty.
    const std::string_view country = separator == std::string_view::npos ? "" : locale.substr(separator + 1);
    if (language == "zh") {
        // Taiwan, Hong Kong and Macau write the traditional characters.
        if (country == "TW" || country == "HK" || country == "MO" || country == "Hant") return std::nullopt;
        return languageOfCode("zh_CN");
    }
    // Any English locale, en_US or en_GB alike, is English whatever its country.
    if (language == "en") return kEnglish;
    return languageOfCode(language);
}

LocaleEnvironment LocaleEnvironment::current() {
    return {environmentValue("LANGUAGE"), environmentValue("LC_ALL"), environmentValue("LC_MESSAGES"),
            environmentValue("LANG"), QLocale::system().name().toStdString()};
}

// Example: LANGUAGE="de" with LANG="C.UTF-8" gives English, because a C or POSIX messages locale
// turns LANGUAGE off, as gettext does.
int desktopLanguage(const LocaleEnvironment& environment) {
    const std::string& messages = !environment.lcAll.empty()        ? environment.lcAll
                                  : !environment.lcMessages.empty() ? environment.lcMessages
                                                                    : environment.lang;
    if (messages == "C" || messages == "POSIX" || messages.starts_with("C.")) return kEnglish;
    std::string_view preferences = environment.language;
    while (!preferences.empty()) {
        const std::size_t colon = preferences.find(':');
        // "a:b" is tried as "a", then as "b"; after the last entry the remainder becomes empty and
        // the loop ends.
        if (const std::optional<int> found = languageOfLocale(preferences.substr(0, colon))) return *found;
        preferences = colon == std::string_view::npos ? std::string_view{} : preferences.substr(colon + 1);
    }
    // A messages locale that is set but names none of the eleven gives English; the system locale
    // is then not consulted.
    if (!messages.empty()) return languageOfLocale(messages).value_or(kEnglish);
    // Reached only when LC_ALL, LC_MESSAGES and LANG are all empty.
    return languageOfLocale(environment.systemName).value_or(kEnglish);
}

namespace {
QString pathText(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}
} // namespace

std::optional<int> readLanguageChoice(const std::filesystem::path& settingsFile) {
    QFile file(pathText(settingsFile));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // At most kMaxSettingsBytes are read, so a large foreign file costs nothing.
    const QByteArray bytes = file.read(kMaxSettingsBytes);
    std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Cutting at the first CR or LF handles both "\n" and "\r\n" endings.
    text = text.substr(0, text.find_first_of("\r\n"));
    if (!text.starts_with(kKey)) return std::nullopt;
    // The rest must be a code exactly, so "language=de " with a trailing space names no language.
    return languageOfCode(text.substr(kKey.size()));
}

bool writeLanguageChoice(const std::filesystem::path& settingsFile, int language, QString* error) {
    // kLanguages.at throws std::out_of_range for an index outside the table.
    const std::string line =
        std::string(kKey) + std::string(kLanguages.at(static_cast<std::size_t>(language)).code) + "\n";
    const QString path = pathText(settingsFile);
    // A failure to create the folder is not checked here; it shows up as open()'s error below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // Each step runs only if the one before succeeded; without commit() QSaveFile discards its
    // temporary file and the old file stays.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(line.data(), static_cast<qint64>(line.size())) ==
                             static_cast<qint64>(line.size()) &&
                         file.commit();
    if (!written && error != nullptr) *error = path + QStringLiteral(": ") + file.errorString();
    return written;
}

LanguageChoice::LanguageChoice(std::filesystem::path settingsFile) : settingsFile_(std::move(settingsFile)) {}

// The translators are removed here while own_ and qt_ still exist; the skin and direction need
// resetting only when a language other than English was applied.
LanguageChoice::~LanguageChoice() {
    if (ownInstalled_) QCoreApplication::removeTranslator(&own_);
    if (qtInstalled_) QCoreApplication::removeTranslator(&qt_);
    // What it set for the process goes with it.
    if (language_ != kEnglish) {
        skinkit::setSkinLanguage({}, {});
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
}

void LanguageChoice::applyStored(const LocaleEnvironment& environment) {
    apply(readLanguageChoice(settingsFile_).value_or(desktopLanguage(environment)));
}

// The language is applied before the write, so it shows even when the write fails; language_ is
// stored, so an out-of-range choice is kept as English.
bool LanguageChoice::choose(int language, QString* error) {
    apply(language);
    return writeLanguageChoice(settingsFile_, language_, error);
}

void LanguageChoice::apply(int language) {
    if (language < 0 || language >= static_cast<int>(kLanguages.size())) language = kEnglish;
    // Compared before language_ is overwritten; it decides below whether a LanguageChange must be
    // sent by hand.
    const bool changed = language != language_;
    language_ = language;
    const Language& chosen = kLanguages[static_cast<std::size_t>(language)];
    skinkit::setSkinLanguage(language == kEnglish ? QString() : QString::fromLatin1(chosen.code.data(),
                                                                                     static_cast<qsizetype>(chosen.code.size())),
                             QString::fromUtf8(chosen.fontFamily));
    // Right-to-left text runs and aligns from the right inside each control; the skin's
    // windows keep their places, as they are drawn at fixed rectangles.
    QGuiApplication::setLayoutDirection(chosen.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Taken before the flags are cleared: a removal has already sent LanguageChange.
    const bool removed = ownInstalled_ || qtInstalled_;
    // Both translators are taken out on every call, even for the same language, and reloaded
    // below.
    if (ownInstalled_) QCoreApplication::removeTranslator(&own_);
    if (qtInstalled_) QCoreApplication::removeTranslator(&qt_);
    ownInstalled_ = qtInstalled_ = false;
    if (language != kEnglish) {
        const QString code = QString::fromLatin1(chosen.code.data(), static_cast<qsizetype>(chosen.code.size()));
        // Ours are built into the programs; Qt's own (its standard dialogs' buttons) come
        // with Qt where they are installed.
        if (own_.load(QStringLiteral(":/i18n/tira_") + code)) {
            ownInstalled_ = QCoreApplication::installTranslator(&own_);
        }
        // The qtbase file comes from Qt's translations folder; where it is missing, qt_ stays
        // uninstalled and the desktop's own text is not affected.
        if (qt_.load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            qtInstalled_ = QCoreApplication::installTranslator(&qt_);
        }
    }
    // Installing or removing a translator sends LanguageChange; a change to English with
    // no translator to remove (the desktop's own was never there) must say so itself.
    if (changed && !ownInstalled_ && !qtInstalled_ && !removed) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
}

// kLanguages.at throws std::out_of_range for an index outside the table.
QString ownName(int language) {
    return QString::fromUtf8(kLanguages.at(static_cast<std::size_t>(language)).ownName);
}

} // namespace tira::desktop
