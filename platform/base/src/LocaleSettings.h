#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/Locale.h"
#include "base/TimeZone.h"

namespace base {

// The process's current locale, system and default time zones and system
// language list. Each starts from the machine's setting on first use; the host
// and the tests replace them. Reset with the other singletons between tests.
class LocaleSettings {
public:
    // Held by the caller for the length of one call, so that a reset between
    // tests never pulls the settings from under a running call.
    static std::shared_ptr<LocaleSettings> shared();

    Locale currentLocale();
    void setCurrentLocale(const Locale& locale);
    TimeZone systemTimeZone();
    void setSystemTimeZone(const TimeZone& zone);
    TimeZone defaultTimeZone();
    void setDefaultTimeZone(std::optional<TimeZone> zone);
    std::vector<std::string> systemLanguages();
    void setSystemLanguages(std::vector<std::string> languages);

private:
    std::mutex m_mutex;
    std::optional<Locale> m_locale;
    std::optional<TimeZone> m_systemZone;
    std::optional<TimeZone> m_defaultZone;
    std::optional<std::vector<std::string>> m_languages;
};

} // namespace base
