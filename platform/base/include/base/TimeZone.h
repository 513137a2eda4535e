#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Date.h"

namespace base {

class Locale;

// Posted on the default notification center, with no sender, when the system
// time zone changes.
inline constexpr const char* kSystemTimeZoneDidChangeNotification = "NSSystemTimeZoneDidChangeNotification";

// A geopolitical time zone ("America/New_York") or a fixed offset from GMT,
// with its daylight-saving rules. A cheap value: copies share the rules.
//
// Three zones matter to a program: the system zone (the machine's, read once;
// the host and the tests set it), the default zone (the system zone unless the
// program sets its own) and the local zone, which is the default zone as it is
// at the moment of asking. Formatters and calendars take the default zone when
// they are made.
class TimeZone {
public:
    // The forms of a zone's localized name, as in "Eastern Standard Time",
    // "EST", "Eastern Daylight Time", "EDT", "Eastern Time", "ET".
    enum class NameStyle { Standard, ShortStandard, DaylightSaving, ShortDaylightSaving, Generic, ShortGeneric };

    static TimeZone systemTimeZone();
    // Replaces the system zone and posts kSystemTimeZoneDidChangeNotification.
    static void setSystemTimeZone(const TimeZone& zone);
    static TimeZone defaultTimeZone();
    static void setDefaultTimeZone(const TimeZone& zone);
    // Forgets a zone set with setDefaultTimeZone: the default follows the system zone again.
    static void resetDefaultTimeZone();
    static TimeZone localTimeZone() { return defaultTimeZone(); }

    // A zone of the time-zone database ("Europe/Berlin", "UTC", "GMT") or a
    // custom offset ("GMT+05:30"); nullopt for a name the database does not know.
    static std::optional<TimeZone> timeZoneWithName(std::string_view name);
    // A fixed offset, named "GMT+hhmm"; nullopt beyond 18 hours either way.
    static std::optional<TimeZone> timeZoneForSecondsFromGMT(int seconds);
    static TimeZone gmt();
    // Every zone name of the database that stands for a place, sorted, spelled
    // as the locale data spells them (a few keep older spellings such as
    // "Asia/Calcutta"; timeZoneWithName takes both spellings).
    static std::vector<std::string> knownTimeZoneNames();

    // The name the zone was made with.
    const std::string& name() const;
    // Offset from GMT at `date`, daylight saving included.
    int secondsFromGMT(Date date) const;
    int secondsFromGMT() const { return secondsFromGMT(Date::now()); }
    // The zone's short name at `date` as English speakers write it: "EDT" for
    // New York in summer, "GMT+1" for Berlin in winter. Not localized.
    std::string abbreviation(Date date) const;
    std::string abbreviation() const { return abbreviation(Date::now()); }
    bool isDaylightSavingTime(Date date) const;
    bool isDaylightSavingTime() const { return isDaylightSavingTime(Date::now()); }
    // Seconds that daylight saving adds at `date` (0 outside it).
    double daylightSavingTimeOffset(Date date) const;
    // The first change of offset after `date`; nullopt for a zone without changes.
    std::optional<Date> nextDaylightSavingTimeTransitionAfterDate(Date date) const;
    // The zone's name in `locale`; its GMT offset ("GMT+01:00") when the
    // locale's data has no such name.
    std::string localizedName(NameStyle style, const Locale& locale) const;

    bool operator==(const TimeZone& other) const { return name() == other.name(); }

private:
    friend struct TimeZoneAccess;
    struct Rules;
    explicit TimeZone(std::shared_ptr<const Rules> rules);

    std::shared_ptr<const Rules> m_rules;
};

} // namespace base
