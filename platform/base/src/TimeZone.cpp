/*
 * Represents a time zone as a shared, constant pair of ICU zone and name, so copies refer to the
 * same rules. The factories build the ICU zone and wrap it through TimeZoneAccess::fromIcu, and
 * the queries ask that zone about a given date. The system and default zones are kept by
 * LocaleSettings, to which the static getters and setters pass on. ICU counts offsets in
 * milliseconds; the methods here answer in seconds.
 */
#include "base/TimeZone.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <unicode/basictz.h>
#include <unicode/simpletz.h>
#include <unicode/strenum.h>
#include <unicode/tzrule.h>

#include "IcuSupport.h"
#include "LocaleSettings.h"
#include "base/Locale.h"
#include "base/NotificationCenter.h"

namespace base {

struct TimeZone::Rules {
    std::unique_ptr<icu::TimeZone> zone;
    std::string name;
};

TimeZone::TimeZone(std::shared_ptr<const Rules> rules)
    : m_rules(std::move(rules))
{
}

// Dereferences without a check, so fromIcu must be given a zone that is not null.
const icu::TimeZone& TimeZoneAccess::icuZone(const TimeZone& zone) { return *zone.m_rules->zone; }

TimeZone TimeZoneAccess::fromIcu(std::unique_ptr<icu::TimeZone> zone, std::string name)
{
    auto rules = std::make_shared<TimeZone::Rules>();
    rules->zone = std::move(zone);
    rules->name = std::move(name);
    return TimeZone(std::move(rules));
}

TimeZone TimeZone::systemTimeZone() { return LocaleSettings::shared()->systemTimeZone(); }

void TimeZone::setSystemTimeZone(const TimeZone& zone)
{
    // The settings get the new zone before the notification is posted, so that observers who ask
    // for the system zone do so after the change. The old and new zones are not compared here.
    LocaleSettings::shared()->setSystemTimeZone(zone);
    if (auto* center = NotificationCenter::defaultCenter())
        center->post(kSystemTimeZoneDidChangeNotification);
}

TimeZone TimeZone::defaultTimeZone() { return LocaleSettings::shared()->defaultTimeZone(); }

void TimeZone::setDefaultTimeZone(const TimeZone& zone) { LocaleSettings::shared()->setDefaultTimeZone(zone); }

void TimeZone::resetDefaultTimeZone() { LocaleSettings::shared()->setDefaultTimeZone(std::nullopt); }

std::optional<TimeZone> TimeZone::timeZoneWithName(std::string_view name)
{
    if (name.empty())
        return std::nullopt;
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu_support::toIcu(name)));
    // ICU answers an unknown name with its "Etc/Unknown" zone rather than failing.
    icu::UnicodeString id;
    if (!zone || zone->getID(id) == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID))
        return std::nullopt;
    // Keeps the name as the caller wrote it, whatever ID ICU gives the zone.
    return TimeZoneAccess::fromIcu(std::move(zone), std::string(name));
}

std::optional<TimeZone> TimeZone::timeZoneForSecondsFromGMT(int seconds)
{
    // Offsets of exactly 18 hours either way are accepted. The limit also keeps seconds * 1000
    // well within an int.
    constexpr int kLimit = 18 * 3600;
    if (seconds < -kLimit || seconds > kLimit)
        return std::nullopt;
    // The name shows whole minutes: 19800 seconds are 330 minutes, hence "GMT+0530". For 19830 the
    // name is the same, while the zone itself keeps the extra 30 seconds.
    int minutes = std::abs(seconds) / 60;
    char name[16];
    std::snprintf(name, sizeof name, "GMT%c%02d%02d", seconds < 0 ? '-' : '+', minutes / 60, minutes % 60);
    auto zone = std::make_unique<icu::SimpleTimeZone>(seconds * 1000, icu::UnicodeString(name, -1, US_INV));
    return TimeZoneAccess::fromIcu(std::move(zone), name);
}

// Dereferences the result at once, relying on ICU to know "GMT".
TimeZone TimeZone::gmt() { return *timeZoneWithName("GMT"); }

// Lists canonical zones tied to a place. Aliases and zones such as "GMT" are left out, though
// timeZoneWithName accepts them.
std::vector<std::string> TimeZone::knownTimeZoneNames()
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::StringEnumeration> ids(
        icu::TimeZone::createTimeZoneIDEnumeration(UCAL_ZONE_TYPE_CANONICAL_LOCATION, nullptr, nullptr, status));
    std::vector<std::string> names;
    if (icu_support::failed(status, "time zone list"))
        return names;
    while (const char* id = ids->next(nullptr, status))
        names.emplace_back(id);
    std::sort(names.begin(), names.end());
    return names;
}

const std::string& TimeZone::name() const { return m_rules->name; }

namespace {

// Milliseconds: `raw` is the standard offset from GMT, `dst` what daylight saving adds to it.
struct Offsets {
    int32_t raw { 0 };
    int32_t dst { 0 };
};

Offsets offsetsAt(const icu::TimeZone& zone, Date date)
{
    Offsets offsets;
    UErrorCode status = U_ZERO_ERROR;
    // The `false` says that the date is an instant in UTC, not local wall time, so the hour
    // repeated when clocks go back is not ambiguous.
    zone.getOffset(icu_support::udate(date), false, offsets.raw, offsets.dst, status);
    icu_support::failed(status, "zone offset");
    return offsets;
}

} // namespace

int TimeZone::secondsFromGMT(Date date) const
{
    // In summer, a zone one hour ahead of GMT has 3600000 + 3600000, which gives 7200.
    Offsets offsets = offsetsAt(*m_rules->zone, date);
    return (offsets.raw + offsets.dst) / 1000;
}

bool TimeZone::isDaylightSavingTime(Date date) const { return offsetsAt(*m_rules->zone, date).dst != 0; }

double TimeZone::daylightSavingTimeOffset(Date date) const { return offsetsAt(*m_rules->zone, date).dst / 1000.0; }

std::optional<Date> TimeZone::nextDaylightSavingTimeTransitionAfterDate(Date date) const
{
    const auto* basic = dynamic_cast<const icu::BasicTimeZone*>(m_rules->zone.get());
    icu::TimeZoneTransition transition;
    // The `false` leaves out a transition at exactly `date`. ICU reports changes of the standard
    // offset too, so the result need not be a daylight saving change. Zones with no later
    // transition give nullopt.
    if (!basic || !basic->getNextTransition(icu_support::udate(date), false, transition))
        return std::nullopt;
    return icu_support::dateFromUDate(transition.getTime());
}

std::string TimeZone::abbreviation(Date date) const
{
    // The short names of US English are the commonly written abbreviations;
    // zones without one get their GMT offset ("GMT+1").
    static const icu::Locale english("en_US");
    icu::UnicodeString text;
    // The date chooses between the standard and daylight names, such as "EST" and "EDT".
    m_rules->zone->getDisplayName(isDaylightSavingTime(date), icu::TimeZone::SHORT, english, text);
    return icu_support::fromIcu(text);
}

std::string TimeZone::localizedName(NameStyle style, const Locale& locale) const
{
    struct Form {
        bool daylight;
        icu::TimeZone::EDisplayType type;
    };
    // `style` is used as the index, so the rows must keep the order of NameStyle's values, and a
    // new style needs a row here.
    static constexpr Form kForms[] = {
        { false, icu::TimeZone::LONG },          { false, icu::TimeZone::SHORT },
        { true, icu::TimeZone::LONG },           { true, icu::TimeZone::SHORT },
        { false, icu::TimeZone::LONG_GENERIC },  { false, icu::TimeZone::SHORT_GENERIC },
    };
    const Form& form = kForms[static_cast<int>(style)];
    icu::UnicodeString text;
    m_rules->zone->getDisplayName(form.daylight, form.type, icu_support::icuLocale(locale), text);
    return icu_support::fromIcu(text);
}

} // namespace base
