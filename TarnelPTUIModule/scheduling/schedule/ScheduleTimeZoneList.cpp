/*
 * Builds the entries of the time zone menu from a text resource. entriesFromResource reads and
 * validates the file, then entriesFromText splits it into lines and fields and makes one title and
 * name per usable line. Offsets in the titles are worked out for the date passed in, so daylight
 * saving time is reflected. The class keeps no state; the caller owns the returned list.
 */
#include "scheduling/schedule/ScheduleTimeZoneList.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "VCommonUI/VPBundleHelper.h"
#include "base/Locale.h"
#include "base/Strings.h"

namespace {

// Empty parts are kept: "a;b;" gives "a", "b" and "", so a line with a trailing ";" has three
// fields and is skipped by entriesFromText.
std::vector<std::string> splitAt(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t found; (found = text.find(separator, start)) != std::string::npos; start = found + 1)
        parts.push_back(text.substr(start, found - start));
    parts.push_back(text.substr(start));
    return parts;
}

// The title of a later line: the zone's offset now with the text after the
// first ")" of the line's text, or with the zone's name; the text unchanged
// for a zone the system does not know.
std::string lineTitle(const std::string& zoneName, const std::string& text, base::Date now)
{
    auto zone = base::TimeZone::timeZoneWithName(zoneName);
    if (!zone)
        return text;
    const size_t close = text.find(')');
    if (close == std::string::npos)
        return ScheduleTimeZoneList::titleWithOffset(*zone, now, zone->name());
    auto [hours, minutes] = ScheduleTimeZoneList::offsetParts(*zone, now);
    // Only the offset is renewed: "(GMT+01:00) Paris" at an offset of 7200 seconds becomes
    // "(GMT+02:00) Paris", the space coming from the original text.
    return "(GMT" + hours + ":" + minutes + ")" + text.substr(close + 1);
}

ScheduleTimeZoneList::Entry localEntry(base::Date now)
{
    const base::TimeZone local = base::TimeZone::localTimeZone();
    const std::string name = local.localizedName(base::TimeZone::NameStyle::Standard, base::Locale::currentLocale());
    return { ScheduleTimeZoneList::titleWithOffset(local, now, name), name };
}

} // namespace

// The sign goes on the hours only. For 19800 seconds the hours are 5, padded because 19800 is
// below 36000, and the remaining 1800 seconds give "30": "+05", "30". For -12600 the result is
// "-03", "30".
std::pair<std::string, std::string> ScheduleTimeZoneList::offsetParts(const base::TimeZone& zone, base::Date date)
{
    const int seconds = zone.secondsFromGMT(date);
    const std::string sign = seconds > 0 ? "+" : "-";
    const int a = std::abs(seconds);
    const std::string hours = sign + (a < 36000 ? "0" : "") + std::to_string(a / 3600);
    const std::string minutes = std::string(a % 3600 < 600 ? "0" : "") + std::to_string((a % 3600) / 60);
    return { hours, minutes };
}

std::string ScheduleTimeZoneList::titleWithOffset(const base::TimeZone& zone, base::Date date, const std::string& text)
{
    auto [hours, minutes] = offsetParts(zone, date);
    return "(GMT" + hours + ":" + minutes + ") " + text;
}

std::optional<std::vector<ScheduleTimeZoneList::Entry>> ScheduleTimeZoneList::entriesFromText(const std::string& text,
                                                                                                base::Date now)
{
    if (text.empty())
        return std::nullopt;
    std::vector<Entry> entries;
    bool first = true;
    for (const std::string& line : splitAt(text, '\n')) {
        if (line.empty())
            continue;
        const std::vector<std::string> fields = splitAt(line, ';');
        // A skipped line does not use up the first place, so the local entry comes from the first
        // line with exactly two fields.
        if (fields.size() != 2)
            continue;
        Entry entry = first ? localEntry(now) : Entry { lineTitle(fields[0], fields[1], now), fields[0] };
        first = false;
        if (!entry.first.empty() && !entry.second.empty())
            entries.push_back(std::move(entry));
    }
    // Text without a usable line gives an empty list, not nullopt, and the caller then replaces
    // its old list with it.
    return entries;
}

std::optional<std::vector<ScheduleTimeZoneList::Entry>> ScheduleTimeZoneList::entriesFromResource(base::Date now)
{
    const std::string path = VPBundleHelper::mainResBundlePathForResource("timezones", "txt");
    if (path.empty())
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    // One invalid byte sequence rejects the whole file, so no damaged title reaches the menu.
    if (!base::isValidUtf8(text.str()))
        return std::nullopt;
    return entriesFromText(text.str(), now);
}
