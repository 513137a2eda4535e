/*
 * Checks Locale's identifier parsing, its display names, and how the current locale and the
 * preferred languages are kept. The fixture sets en_US as the current locale before each test.
 * Preferred languages have several sources, tried in order: the application's own list in the
 * defaults, the system's list, the environment, and last the current locale.
 */
#include "LocaleTestSupport.h"

#include <algorithm>
#include <cstdlib>

#include "base/Singleton.h"
#include "base/UserDefaults.h"
#include "base/test/NotificationRecorder.h"
#include "base/test/ScopedEnvironment.h"

namespace base::test {
namespace {

using LocaleServicesTest = LocaleTest;

TEST_F(LocaleServicesTest, IdentifierParts)
{
    // Either separator is accepted: the identifier comes back with underscores and the tag with
    // hyphens. In en_US_POSIX the third part is a variant, so the country stays US and the tag
    // carries it as the extension "u-va-posix".
    struct Case {
        const char* given;
        const char* identifier;
        const char* language;
        const char* script;
        const char* country;
        const char* tag;
    } cases[] = {
        { "en_US", "en_US", "en", "", "US", "en-US" },
        { "en-US", "en_US", "en", "", "US", "en-US" },
        { "zh-Hans-CN", "zh_Hans_CN", "zh", "Hans", "CN", "zh-Hans-CN" },
        { "de", "de", "de", "", "", "de" },
        { "en_US_POSIX", "en_US_POSIX", "en", "", "US", "en-US-u-va-posix" },
    };
    for (const auto& c : cases) {
        Locale locale(c.given);
        EXPECT_EQ(locale.localeIdentifier(), c.identifier) << c.given;
        EXPECT_EQ(locale.languageCode(), c.language) << c.given;
        EXPECT_EQ(locale.scriptCode(), c.script) << c.given;
        EXPECT_EQ(locale.countryCode(), c.country) << c.given;
        EXPECT_EQ(locale.languageTag(), c.tag) << c.given;
    }
}

TEST_F(LocaleServicesTest, CountryDisplayNames)
{
    Locale english("en_US");
    EXPECT_EQ(english.displayNameForCountryCode("DE"), "Germany");
    EXPECT_EQ(english.displayNameForCountryCode("de"), "Germany");
    EXPECT_EQ(english.displayNameForCountryCode("HK"), "Hong Kong SAR China");
    // A region may also be a number of three digits, but only a known one: "123" below has no
    // name.
    EXPECT_EQ(english.displayNameForCountryCode("419"), "Latin America");
    EXPECT_EQ(Locale("de_DE").displayNameForCountryCode("DE"), "Deutschland");
    EXPECT_EQ(Locale("fr_FR").displayNameForCountryCode("US"), "États-Unis");
    // An unknown or malformed code gives an empty name, not the code itself. The input is not
    // trimmed, so "DE" with a line break fails, and "\xc3\x84X" is three bytes long without being
    // three letters or digits.
    for (const char* unknown : { "XY", "ZZ", "", "D", "DEU", "123", "D1", "\xc3\x84X", "DE\n" })
        EXPECT_EQ(english.displayNameForCountryCode(unknown), "") << unknown;
}

TEST_F(LocaleServicesTest, LanguageAndLocaleDisplayNames)
{
    Locale english("en_US");
    EXPECT_EQ(english.displayNameForLanguageCode("de"), "German");
    EXPECT_EQ(english.displayNameForLanguageCode("JA"), "Japanese");
    EXPECT_EQ(Locale("de_DE").displayNameForLanguageCode("en"), "Englisch");
    // "de-DE" is refused here because it names a locale, not a language alone.
    for (const char* unknown : { "xx", "", "d", "de-DE", "12" })
        EXPECT_EQ(english.displayNameForLanguageCode(unknown), "") << unknown;
    EXPECT_EQ(english.displayNameForLocaleIdentifier("en_US"), "English (United States)");
    EXPECT_EQ(english.displayNameForLocaleIdentifier("zh-Hans"), "Chinese (Simplified)");
    EXPECT_EQ(english.displayNameForLocaleIdentifier("xx_YY"), "");
}

TEST_F(LocaleServicesTest, CountryCodesHaveNames)
{
    auto codes = Locale::ISOCountryCodes();
    EXPECT_GT(codes.size(), 200u);
    EXPECT_NE(std::find(codes.begin(), codes.end(), "DE"), codes.end());
}

TEST_F(LocaleServicesTest, CurrentLocaleChangeIsAnnounced)
{
    // Made after the fixture has set en_US, so that change is not counted, and before the one
    // under test.
    test::NotificationRecorder changes({ kCurrentLocaleDidChangeNotification });
    Locale::setCurrentLocale(Locale("ja_JP"));
    EXPECT_EQ(changes.count(), 1u);
    EXPECT_EQ(Locale::currentLocale().localeIdentifier(), "ja_JP");
}

TEST_F(LocaleServicesTest, PreferredLanguagesAreReadFromTheDefaults)
{
    Locale::setPreferredLanguages({ "zh-Hans-CN", "en-US" });
    EXPECT_EQ(Locale::preferredLanguages(), (std::vector<std::string> { "zh-Hans-CN", "en-US" }));
    // The system's list is visible through the defaults too, under the same key an application
    // would use for its own.
    auto registered = UserDefaults::standardUserDefaults()->arrayForKey(kAppleLanguagesKey);
    ASSERT_TRUE(registered);
    ASSERT_FALSE(registered->empty());
    EXPECT_EQ(registered->front().stringValue(), "zh-Hans-CN");

    // An application's own list wins over the system's; entries that are no
    // text are passed over.
    UserDefaults::standardUserDefaults()->setObject(Value(Array { Value(7), Value("de-DE") }), kAppleLanguagesKey);
    // The number 7 is skipped, which leaves one language.
    EXPECT_EQ(Locale::preferredLanguages(), std::vector<std::string> { "de-DE" });
    // Overriding the key changes only what preferredLanguages returns; the system's list keeps
    // both entries.
    EXPECT_EQ(Locale::systemPreferredLanguages(), (std::vector<std::string> { "zh-Hans-CN", "en-US" }));
    // An empty list counts as no list, so the system's languages apply again.
    UserDefaults::standardUserDefaults()->setObject(Value(Array {}), kAppleLanguagesKey);
    EXPECT_EQ(Locale::preferredLanguages().front(), "zh-Hans-CN");
}

TEST_F(LocaleServicesTest, WithoutAListTheLanguagesComeFromTheEnvironment)
{
    // Set before the first read. The entries are separated by colons: "de_DE" becomes the tag
    // "de-DE", "fr" stays, and "C" is dropped because it names no language.
    ScopedEnvironment language("LANGUAGE", "de_DE:fr:C");
    EXPECT_EQ(Locale::preferredLanguages(), (std::vector<std::string> { "de-DE", "fr" }));

    // The list is read once; a fresh start without LANGUAGE takes the current locale's language.
    language.set(std::nullopt);
    // Has to come after the variable is removed and before the next read, or the languages found
    // above would be returned again.
    SingletonRegistry::resetAll();
    Locale::setCurrentLocale(Locale("pt_BR"));
    EXPECT_EQ(Locale::preferredLanguages(), std::vector<std::string> { "pt-BR" });
}

} // namespace
} // namespace base::test
