#pragma once
// The language both windowed programs show their texts in: the eleven the Language
// button offers, the desktop's language at the first start, the choice kept in the data
// folder's own small settings file, and the translators that make it so. Installing a
// translator sends every window a LanguageChange event; the windows re-read their texts.

#include <QString>
#include <QTranslator>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "skinkit/Languages.h"

namespace tira::desktop {

using skinkit::kEnglish;
using skinkit::kLanguages;
using skinkit::Language;

// The language a locale name stands for ("de_DE.UTF-8", "pt_BR", "zh_CN", "ar"), when it
// is one of the eleven. Traditional Chinese (zh_TW, zh_HK, zh_MO) is not.
std::optional<int> languageOfLocale(std::string_view locale);

// What the desktop says about its language: the environment as the C library and
// gettext read it, and the system locale's name (which Windows gives).
struct LocaleEnvironment {
    std::string language;   // LANGUAGE: a colon-separated list of preferences
    std::string lcAll;      // LC_ALL
    std::string lcMessages; // LC_MESSAGES
    std::string lang;       // LANG
    std::string systemName; // QLocale::system().name()

    static LocaleEnvironment current();
};

// The desktop's language: LANGUAGE's first entry that is one of the eleven, unless the
// messages locale is C or POSIX; else that locale (LC_ALL, else LC_MESSAGES, else LANG);
// else the system locale; English when none of them is one of the eleven.
int desktopLanguage(const LocaleEnvironment& environment);

// The stored choice: nullopt when the file is missing, unreadable or names no language.
std::optional<int> readLanguageChoice(const std::filesystem::path& settingsFile);
// Replaces the file whole (a crash leaves the old one or the new one); false, with the
// reason in `error`, when it cannot be written.
bool writeLanguageChoice(const std::filesystem::path& settingsFile, int language, QString* error = nullptr);

class LanguageChoice {
public:
    // settingsFile: io::languageSettingsPath of the data folder.
    explicit LanguageChoice(std::filesystem::path settingsFile);
    ~LanguageChoice();
    LanguageChoice(const LanguageChoice&) = delete;
    LanguageChoice& operator=(const LanguageChoice&) = delete;

    // Shows the stored choice, else the desktop's language (the file is not written:
    // the desktop's language is followed until the person chooses one).
    void applyStored(const LocaleEnvironment& environment = LocaleEnvironment::current());
    // Shows the language at once and keeps the choice. A choice that could not be kept
    // still applies for this run; false then, with the reason in `error`.
    bool choose(int language, QString* error = nullptr);
    // Shows the language without keeping it.
    void apply(int language);
    int language() const { return language_; }

private:
    std::filesystem::path settingsFile_;
    int language_ = kEnglish;
    QTranslator own_;
    QTranslator qt_;
    bool ownInstalled_ = false;
    bool qtInstalled_ = false;
};

// The language's name for itself, for the Language button.
QString ownName(int language);

} // namespace tira::desktop
