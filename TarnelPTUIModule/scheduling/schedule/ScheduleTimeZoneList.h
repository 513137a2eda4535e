#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Date.h"
#include "base/TimeZone.h"

// The schedule window's list of time zones, read from the resource
// "timezones" (lines "zone name;text shown"): each entry is the title shown
// and the zone name. The first accepted line always makes the entry of the
// local zone, whatever it names.
class ScheduleTimeZoneList {
public:
    using Entry = std::pair<std::string, std::string>; // title, zone name

    // The offset of `zone` at `date` as its two parts: sign and hours
    // ("+05"), minutes ("30"). GMT itself is "-00", "00".
    static std::pair<std::string, std::string> offsetParts(const base::TimeZone& zone, base::Date date);
    // "(GMT+05:30) text"
    static std::string titleWithOffset(const base::TimeZone& zone, base::Date date, const std::string& text);
    // The entries of a file's text; nullopt when the text is empty (the list then stays as it was).
    static std::optional<std::vector<Entry>> entriesFromText(const std::string& text, base::Date now);
    // The entries of the resource; nullopt when it is missing, unreadable or empty.
    static std::optional<std::vector<Entry>> entriesFromResource(base::Date now);
};
