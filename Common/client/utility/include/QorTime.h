#pragma once

#include <ctime>

#include "qorlib/QorAssert.h"
#include "qorlib/Time.h"

namespace Qor {

// A moment made from calendar fields, in whole seconds since 1970. The fields
// are read in the local time zone (daylight saving as the system decides) or
// as UTC. A day outside 1..31, a month outside 1..12 or a year before 1970
// stops the program: callers check the fields first.
class CTime {
public:
    CTime() = default;
    explicit CTime(time_t seconds)
        : m_time(seconds)
    {
    }
    CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, bool bLocal)
    {
        FatalAssert(nDay >= 1 && nDay <= 31, "d >= 1 && d <= 31");
        FatalAssert(nMonth >= 1 && nMonth <= 12, "m >= 1 && m <= 12");
        FatalAssert(nYear >= 1970, "y >= 1970");
        std::tm fields {};
        fields.tm_year = nYear - 1900;
        fields.tm_mon = nMonth - 1;
        fields.tm_mday = nDay;
        fields.tm_hour = nHour;
        fields.tm_min = nMin;
        fields.tm_sec = nSec;
        fields.tm_isdst = -1;
        m_time = bLocal ? std::mktime(&fields) : timegm(&fields);
    }

    static CTime GetCurrentTime() { return CTime(static_cast<time_t>(Time::Now().ToSeconds())); }

    time_t GetTime() const { return m_time; }

    friend auto operator<=>(const CTime&, const CTime&) = default;

private:
    time_t m_time { 0 };
};

} // namespace Qor
