/*
 * Normalises locale identifiers through ICU, derives codes, tags and display names from them, and
 * gives access to the process's locale and language list. The constructor reduces its input to
 * ICU's form, and the other methods build an ICU locale from that on each call. The process-wide
 * values live in LocaleSettings, but a language list in the user defaults goes before the one held
 * there. Display names come in the language of the locale asked, and an empty string means that
 * there is none.
 */
#include "base/Locale.h"

#include <unicode/uloc.h>

#include "IcuSupport.h"
#include "LocaleSettings.h"
#include "base/NotificationCenter.h"
#include "base/Strings.h"
#include "base/UserDefaults.h"

namespace base {

namespace {

bool isAsciiLetters(std::string_view text)
{
    for (char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    // Empty text passes the loop but is no code.
    return !text.empty();
}

bool isAsciiDigits(std::string_view text)
{
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return !text.empty();
}

// Two letters (ISO 3166) or three digits (UN M.49 regions such as "419").
bool isRegionCode(std::string_view code)
{
    return (code.size() == 2 && isAsciiLetters(code)) || (code.size() == 3 && isAsciiDigits(code));
}

// ICU answers a name it does not have with the code itself.
std::string knownName(const icu::UnicodeString& name, std::string_view code)
{
    std::string text = icu_support::fromIcu(name);
    // If ICU has no name for "XQ" it answers "XQ", and the caller gets an empty string.
    return caseInsensitiveEquals(text, code) ? "" : text;
}

} // namespace

Locale::Locale(std::string_view identifier)
{
    std::string text(identifier);
    icu::Locale parsed;
    // A hyphen marks a language tag: "de-DE" is parsed as one and becomes "de_DE". A tag that ICU
    // rejects is tried as a plain ICU identifier, and a bogus result leaves the identifier empty.
    if (text.find('-') != std::string::npos) {
        UErrorCode status = U_ZERO_ERROR;
        parsed = icu::Locale::forLanguageTag(text, status);
        if (U_FAILURE(status))
            parsed = icu::Locale(text.c_str());
    } else {
        parsed = icu::Locale(text.c_str());
    }
    m_identifier = parsed.isBogus() ? std::string() : parsed.getName();
}

Locale Locale::currentLocale() { return LocaleSettings::shared()->currentLocale(); }

void Locale::setCurrentLocale(const Locale& locale)
{
    // Stored before the post, so that observers read the new locale. The settings' lock is free
    // again by then, so they may call currentLocale().
    LocaleSettings::shared()->setCurrentLocale(locale);
    if (auto* center = NotificationCenter::defaultCenter())
        center->post(kCurrentLocaleDidChangeNotification);
}

std::vector<std::string> Locale::preferredLanguages()
{
    std::vector<std::string> languages;
    // Entries that are empty or not strings are skipped. If none is left, the system list answers
    // instead.
    if (auto* defaults = UserDefaults::standardUserDefaults())
        if (auto list = defaults->arrayForKey(kAppleLanguagesKey))
            for (const auto& value : *list)
                if (value.string() && !value.string()->empty())
                    languages.push_back(*value.string());
    return languages.empty() ? systemPreferredLanguages() : languages;
}

std::vector<std::string> Locale::systemPreferredLanguages() { return LocaleSettings::shared()->systemLanguages(); }

void Locale::setPreferredLanguages(std::vector<std::string> languages)
{
    // Copied before `languages` is moved away on the next line.
    Array list(languages.begin(), languages.end());
    LocaleSettings::shared()->setSystemLanguages(std::move(languages));
    // preferredLanguages() looks in the defaults first, so the list is registered there as well.
    if (auto* defaults = UserDefaults::standardUserDefaults())
        defaults->registerDefaults({ { kAppleLanguagesKey, Value(std::move(list)) } });
}

std::vector<std::string> Locale::ISOCountryCodes()
{
    std::vector<std::string> codes;
    // ICU ends this array with a null pointer.
    for (const char* const* code = uloc_getISOCountries(); *code; ++code)
        codes.emplace_back(*code);
    return codes;
}

std::string Locale::languageCode() const { return icu_support::icuLocale(*this).getLanguage(); }

std::string Locale::countryCode() const { return icu_support::icuLocale(*this).getCountry(); }

std::string Locale::scriptCode() const { return icu_support::icuLocale(*this).getScript(); }

std::string Locale::languageTag() const
{
    UErrorCode status = U_ZERO_ERROR;
    std::string tag = icu_support::icuLocale(*this).toLanguageTag<std::string>(status);
    return icu_support::failed(status, "language tag") ? std::string() : tag;
}

std::string Locale::displayNameForCountryCode(std::string_view countryCode) const
{
    // Uppercased before the checks, so that "zz" is caught like "ZZ" and "de" is looked up as
    // "DE".
    std::string code = asciiUppercase(countryCode);
    // "ZZ" is the locale data's own name for an unknown region.
    if (!isRegionCode(code) || code == "ZZ")
        return "";
    icu::UnicodeString name;
    icu::Locale("und", code.c_str()).getDisplayCountry(icu_support::icuLocale(*this), name);
    return knownName(name, code);
}

std::string Locale::displayNameForLanguageCode(std::string_view languageCode) const
{
    // Keeps out whole identifiers such as "en_US", which ICU would parse and name by their
    // language alone.
    if (!isAsciiLetters(languageCode) || languageCode.size() > 8)
        return "";
    std::string code = asciiLowercase(languageCode);
    icu::UnicodeString name;
    icu::Locale(code.c_str()).getDisplayLanguage(icu_support::icuLocale(*this), name);
    return knownName(name, code);
}

std::string Locale::displayNameForLocaleIdentifier(std::string_view identifier) const
{
    Locale named(identifier);
    // The language must have a name of its own, or ICU would put bare codes into the result. "_DE"
    // has an empty language code and so gives an empty string.
    if (named.m_identifier.empty() || displayNameForLanguageCode(named.languageCode()).empty())
        return "";
    icu::UnicodeString name;
    icu_support::icuLocale(named).getDisplayName(icu_support::icuLocale(*this), name);
    return icu_support::fromIcu(name);
}

} // namespace base
