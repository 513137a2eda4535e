/*
 * Wraps a copied calendar event and turns its raw texts into optional strings and dates. Start and
 * end times pass through a small cursor-based parser that checks each field, converts the civil
 * date to days since 1970 and subtracts the zone offset. The today test builds on that parser and
 * the user's calendar. A separate function matches an event's creator against the list of hosts
 * held by the app API.
 */
#include "core/VMCalendarItemAdapter.h"

#include <cctype>

#include "base/Calendar.h"
#include "business/BossInfo.h"
#include "business/ITNPTAppAPI.h"
#include "core/AdapterText.h"
#include "TNPTUI/CTNPTUI.h"

namespace {

// Selects which suffix the parser accepts; a text with the other form is refused.
enum class ZoneForm { Utc, Offset };

// A cursor over the text. Callers chain its reads with || and stop at the first failure, so a
// failed read may leave the position part-way and the reader must not be reused after it.
struct CalendarTextReader {
    std::string_view text;
    size_t at { 0 };

    // Reads exactly count digits. The value is zeroed first, so it is defined even when the read
    // fails; the cast keeps isdigit valid for negative char values.
    bool digits(int count, int& value)
    {
        value = 0;
        for (int i = 0; i < count; ++i, ++at) {
            if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at])))
                return false;
            value = value * 10 + (text[at] - '0');
        }
        return true;
    }
    bool oneOf(std::string_view accepted)
    {
        if (at >= text.size() || accepted.find(text[at]) == std::string_view::npos)
            return false;
        ++at;
        return true;
    }
    char next() { return at < text.size() ? text[at++] : '\0'; }
    bool atEnd() const { return at == text.size(); }
};

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
int64_t daysFromCivil(int64_t year, int month, int day)
{
    // Years are counted from March, so January and February belong to the previous year and a leap
    // day falls at the year's end.
    year -= month <= 2;
    // Shifts negative years so that the division rounds down, as C++ division truncates towards
    // zero.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // Day within the March-based year: 1 March gives 0, and 1 January gives (153 * 10 + 2) / 5 + 0
    // = 306.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 years hold 146097 days. For 1970-01-01 the era is 4 and dayOfEra 135080, so 584388 +
    // 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

// The month must already be 1 to 12, since it indexes the table.
int daysInMonth(int year, int month)
{
    static constexpr int kDays[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Reads the zone suffix: the seconds east of UTC.
std::optional<int> readZone(CalendarTextReader& reader, ZoneForm form)
{
    if (form == ZoneForm::Utc)
        return reader.oneOf("Zz") ? std::optional<int>(0) : std::nullopt;
    const char sign = reader.next();
    int hours = 0;
    int minutes = 0;
    if ((sign != '+' && sign != '-') || !reader.digits(2, hours) || !reader.oneOf(":") || !reader.digits(2, minutes)
        || hours > 23 || minutes > 59)
        return std::nullopt;
    // For "-07:00" this is 25200, returned as -25200 because the zone lies west of UTC.
    const int offset = hours * 3600 + minutes * 60;
    return sign == '-' ? -offset : offset;
}

std::optional<base::Date> parseCalendarTimestamp(std::string_view text, ZoneForm form)
{
    CalendarTextReader reader { text };
    int year, month, day, hour, minute, second;
    // Fields have a fixed width, so "2017-5-1" fails here. The uninitialised numbers are used only
    // after every read has succeeded.
    if (!reader.digits(4, year) || !reader.oneOf("-") || !reader.digits(2, month) || !reader.oneOf("-")
        || !reader.digits(2, day) || !reader.oneOf("T ") || !reader.digits(2, hour) || !reader.oneOf(":")
        || !reader.digits(2, minute) || !reader.oneOf(":") || !reader.digits(2, second))
        return std::nullopt;
    // The month range is tested before daysInMonth is called, which short-circuiting guarantees. A
    // leap second (60) is refused.
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const std::optional<int> offset = readZone(reader, form);
    // Anything after the zone makes the whole text invalid.
    if (!offset || !reader.atEnd())
        return std::nullopt;
    // "2017-05-01T10:00:00-07:00" gives 17287 days, so 1493596800 + 36000 = 1493632800 local;
    // subtracting -25200 yields 1493658000, which is 17:00 UTC.
    const int64_t local = daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    return base::Date::dateWithTimeIntervalSince1970(static_cast<double>(local - *offset));
}

} // namespace

std::shared_ptr<VMCalendarItemAdapter> VMCalendarItemAdapter::initWithCalendarItem(const GOOGCalendarEvent_s* event)
{
    std::shared_ptr<VMCalendarItemAdapter> adapter(new VMCalendarItemAdapter());
    if (event)
        adapter->m_googleEvent = *event;
    return adapter;
}

std::optional<std::string> VMCalendarItemAdapter::getEventID() const { return stringOrNilFromQorText(m_googleEvent._event_id); }
std::optional<std::string> VMCalendarItemAdapter::getEventChangeKey() const
{
    return stringOrNilFromQorText(m_googleEvent._event_change_key);
}
std::optional<std::string> VMCalendarItemAdapter::getSummary() const { return stringOrNilFromQorText(m_googleEvent._summary); }
std::optional<std::string> VMCalendarItemAdapter::getStartTime() const { return stringOrNilFromQorText(m_googleEvent._start_time); }
std::optional<std::string> VMCalendarItemAdapter::getEndTime() const { return stringOrNilFromQorText(m_googleEvent._end_time); }
std::optional<std::string> VMCalendarItemAdapter::getCreatorEmail() const
{
    return stringOrNilFromQorText(m_googleEvent._creator_email);
}
std::optional<std::string> VMCalendarItemAdapter::getCreatorName() const
{
    return stringOrNilFromQorText(m_googleEvent._creator_name);
}
std::string VMCalendarItemAdapter::getMeetingNumber() const { return std::to_string(m_googleEvent._meetNo); }
int32_t VMCalendarItemAdapter::getScheduledFromFlag() const { return static_cast<int32_t>(m_googleEvent._scheduled_from); }
// Only the low byte decides, so a value of 256 would count as not private.
bool VMCalendarItemAdapter::isPrivateMeeting() const { return (m_googleEvent._is_private & 0xFF) != 0; }

std::optional<base::Date> VMCalendarItemAdapter::getStartDate() const
{
    return getDateFromString(m_googleEvent._start_time.str());
}

std::optional<base::Date> VMCalendarItemAdapter::getEndDate() const { return getDateFromString(m_googleEvent._end_time.str()); }

std::optional<base::Date> VMCalendarItemAdapter::getDateFromString(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    // The last character alone picks the form; the chosen parser then checks the entire text.
    if (text.back() == 'Z' || text.back() == 'z')
        return getDateWithUTCString(text);
    return getDateWithTimeZoneString(text);
}

std::optional<base::Date> VMCalendarItemAdapter::getDateWithUTCString(std::string_view text)
{
    return parseCalendarTimestamp(text, ZoneForm::Utc);
}

std::optional<base::Date> VMCalendarItemAdapter::getDateWithTimeZoneString(std::string_view text)
{
    return parseCalendarTimestamp(text, ZoneForm::Offset);
}

bool VMCalendarItemAdapter::isTodayMeeting() const
{
    const std::optional<base::Date> start = getStartDate();
    if (!start)
        return false;
    const base::Calendar calendar = base::Calendar::currentCalendar();
    const base::Date today = calendar.startOfDayForDate(base::Date::now());
    // Adds a calendar day instead of 86400 seconds, because a day with a clock change can last 23
    // or 25 hours.
    const std::optional<base::Date> dayAfter = calendar.dateByAddingUnit(base::CalendarUnit::Day, 1, today);
    if (!dayAfter)
        return false;
    const base::Date tomorrow = calendar.startOfDayForDate(*dayAfter);
    return start->timeIntervalSince1970() >= today.timeIntervalSince1970()
        && start->timeIntervalSince1970() < tomorrow.timeIntervalSince1970();
}

bool calendar_event_is_for_my_boss(const GOOGCalendarEvent_s& event)
{
    // An event without a creator must not match a host whose address is empty too.
    if (event._creator_email.IsEmpty() || !g_pPTUI || !g_pPTUI->GetPTAppAPI())
        return false;
    ITNPTAppAPI* api = g_pPTUI->GetPTAppAPI();
    const int32_t count = api->GetBossCount();
    for (int32_t i = 0; i < count; ++i) {
        BossInfo boss;
        // A host that cannot be read is skipped, and the search goes on with the next.
        if (!api->GetBossInfo(i, boss))
            continue;
        Qor::CStringT<char> email = boss.email;
        if (email.Trim().CompareNoCase(event._creator_email.c_str()) == 0)
            return true;
    }
    return false;
}
