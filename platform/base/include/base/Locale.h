#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace base {

// Posted on the default notification center, with no sender, when the current
// locale changes.
inline constexpr const char* kCurrentLocaleDidChangeNotification = "NSCurrentLocaleDidChangeNotification";

// The user-defaults key of the user's preferred languages, most preferred first.
inline constexpr const char* kAppleLanguagesKey = "AppleLanguages";

// A language and region convention ("en_US", "de_DE", "zh_Hans_CN") that
// formatters, comparisons and display names follow. A cheap value.
//
// The current locale is the user's (from the environment: LC_ALL, LC_MESSAGES,
// LANG), until the host or a test sets another one.
class Locale {
public:
    // Takes identifiers with underscores ("en_US") or hyphens ("en-US") and
    // keeps them in the underscore form.
    explicit Locale(std::string_view identifier);

    static Locale currentLocale();
    // Replaces the current locale and posts kCurrentLocaleDidChangeNotification.
    static void setCurrentLocale(const Locale& locale);
    // The locale of machine formats: fixed patterns, English names, Gregorian
    // calendar, whatever the user's settings are.
    static Locale posixLocale() { return Locale("en_US_POSIX"); }

    // The user's languages as language tags ("en-US", "zh-Hans-CN"), most
    // preferred first: the "AppleLanguages" user default when the application
    // sets its own list, else the system's list (systemPreferredLanguages).
    static std::vector<std::string> preferredLanguages();
    // The system's list: as set with setPreferredLanguages, else from the
    // environment (LANGUAGE, else the current locale).
    static std::vector<std::string> systemPreferredLanguages();
    // Sets the system's list and registers it as the "AppleLanguages" default of
    // the standard user defaults, as the system's global settings would.
    static void setPreferredLanguages(std::vector<std::string> languages);

    // The two-letter codes of the countries and regions the locale data knows.
    static std::vector<std::string> ISOCountryCodes();

    const std::string& localeIdentifier() const { return m_identifier; }
    // "en" of "en_US"; "zh" of "zh_Hans_CN".
    std::string languageCode() const;
    // "US" of "en_US"; empty when the identifier names no region.
    std::string countryCode() const;
    // "Hans" of "zh_Hans_CN"; empty when it names no script.
    std::string scriptCode() const;
    // The identifier as a language tag: "en-US".
    std::string languageTag() const;

    // "Germany" for "DE" in English (letter case of the code does not matter);
    // empty for a code the locale data does not know.
    std::string displayNameForCountryCode(std::string_view countryCode) const;
    // "German" for "de" in English; empty for an unknown language.
    std::string displayNameForLanguageCode(std::string_view languageCode) const;
    // "English (United States)" for "en_US" in English; empty when unknown.
    std::string displayNameForLocaleIdentifier(std::string_view identifier) const;

    bool operator==(const Locale& other) const { return m_identifier == other.m_identifier; }

private:
    std::string m_identifier;
};

} // namespace base
