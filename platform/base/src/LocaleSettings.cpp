/*
 * Holds the process-wide locale, time zones and language list behind one mutex, working out
 * missing values from the environment or the host. Getters return copies, so a caller's value is
 * unaffected when another thread sets a new one. What was worked out once is kept, so later
 * changes to the environment go unseen. The mutex is not recursive: a method must release it
 * before calling another getter.
 */
#include "LocaleSettings.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <unicode/timezone.h>

#include "IcuSupport.h"
#include "base/Singleton.h"
#include "base/Strings.h"

namespace base {

namespace {

Singleton<LocaleSettings> g_settings([] { return std::make_shared<LocaleSettings>(); });

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// "de_DE.UTF-8@euro" gives "de_DE"; the C and POSIX locales stand for plain US English.
std::string localeFromEnvironment()
{
    // The first variable that is not empty decides, in POSIX order of precedence. "C.UTF-8" is cut
    // to "C" and so gives "en_US".
    for (const char* name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        std::string value = environment(name);
        value = value.substr(0, value.find_first_of(".@"));
        if (value.empty())
            continue;
        return value == "C" || value == "POSIX" ? "en_US" : value;
    }
    return "en_US";
}

TimeZone machineTimeZone()
{
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
    icu::UnicodeString id;
    // getID() also fills `id`, which the lookup below needs. A host zone that ICU cannot identify
    // becomes GMT.
    if (!zone || zone->getID(id) == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID))
        return TimeZone::gmt();
    if (auto named = TimeZone::timeZoneWithName(icu_support::fromIcu(id)))
        return *named;
    return TimeZone::gmt();
}

// LANGUAGE lists languages by preference ("de_DE:en"); without it, the current
// locale's language stands alone.
std::vector<std::string> languagesFromEnvironment(const Locale& current)
{
    std::vector<std::string> languages;
    // "C" and "POSIX" name no language and are skipped. "de_DE:en" gives "de-DE" and "en".
    for (const auto& entry : componentsSeparatedByString(environment("LANGUAGE"), ":"))
        if (!entry.empty() && entry != "C" && entry != "POSIX")
            languages.push_back(Locale(entry).languageTag());
    if (languages.empty())
        languages.push_back(current.languageTag());
    return languages;
}

} // namespace

std::shared_ptr<LocaleSettings> LocaleSettings::shared()
{
    // Never released, so there is always an instance.
    return g_settings.strong();
}

Locale LocaleSettings::currentLocale()
{
    std::lock_guard lock(m_mutex);
    if (!m_locale)
        m_locale = Locale(localeFromEnvironment());
    return *m_locale;
}

void LocaleSettings::setCurrentLocale(const Locale& locale)
{
    std::lock_guard lock(m_mutex);
    m_locale = locale;
}

TimeZone LocaleSettings::systemTimeZone()
{
    std::lock_guard lock(m_mutex);
    if (!m_systemZone)
        m_systemZone = machineTimeZone();
    return *m_systemZone;
}

void LocaleSettings::setSystemTimeZone(const TimeZone& zone)
{
    std::lock_guard lock(m_mutex);
    m_systemZone = zone;
}

TimeZone LocaleSettings::defaultTimeZone()
{
    {
        // This block releases the lock before systemTimeZone() takes it. The system zone is not
        // stored as the default, so a later setSystemTimeZone() still takes effect here.
        std::lock_guard lock(m_mutex);
        if (m_defaultZone)
            return *m_defaultZone;
    }
    return systemTimeZone();
}

void LocaleSettings::setDefaultTimeZone(std::optional<TimeZone> zone)
{
    std::lock_guard lock(m_mutex);
    // An empty value brings the system zone back as the default.
    m_defaultZone = std::move(zone);
}

std::vector<std::string> LocaleSettings::systemLanguages()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_languages)
            return *m_languages;
    }
    // Worked out without the lock, because currentLocale() takes it.
    auto languages = languagesFromEnvironment(currentLocale());
    std::lock_guard lock(m_mutex);
    // Another thread may have stored a list meanwhile, and that one stays. Once stored, the list
    // does not follow later calls of setCurrentLocale().
    if (!m_languages)
        m_languages = std::move(languages);
    return *m_languages;
}

void LocaleSettings::setSystemLanguages(std::vector<std::string> languages)
{
    std::lock_guard lock(m_mutex);
    m_languages = std::move(languages);
}

} // namespace base
