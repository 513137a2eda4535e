#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Date.h"
#include "base/Locale.h"
#include "base/TimeZone.h"

namespace base {

// Turns dates into text and back, in a locale and a time zone, either with a
// locale's date and time styles or with a fixed pattern of Unicode date-field
// letters (UTS #35: "yyyy-MM-dd HH:mm:ss Z", "h:mma z"). Patterns are applied
// exactly as written: "YYYY" is the year of the week-based calendar (30 December
// 2024 is in 2025's first week) and "SS" is hundredths of a second; "yyyy" and
// "ss" are the calendar year and the seconds.
//
// A new formatter takes the current locale and the default time zone. Parsing is
// strict by default: the whole text must match the pattern and every field must
// be in range ("2026-13-01" is no date). Text longer than the pattern can mean,
// or with a run of digits longer than its fields can hold (at most 32), is no
// date in either mode. Thread-safe.
class DateFormatter {
public:
    enum class Style { None, Short, Medium, Long, Full };

    DateFormatter();
    DateFormatter(const DateFormatter& other);
    DateFormatter& operator=(const DateFormatter& other);
    ~DateFormatter();

    // A fixed pattern replaces the styles until a style is set again.
    void setDateFormat(std::string pattern);
    // The pattern in use: the fixed one, or the one the styles give in the locale.
    std::string dateFormat() const;
    void setDateStyle(Style style);
    Style dateStyle() const;
    void setTimeStyle(Style style);
    Style timeStyle() const;
    void setLocale(Locale locale);
    Locale locale() const;
    void setTimeZone(TimeZone zone);
    TimeZone timeZone() const;
    // A lenient formatter also accepts out-of-range fields and loose text.
    void setLenient(bool lenient);
    bool isLenient() const;

    // Empty when no pattern and no style is set.
    std::string stringFromDate(Date date) const;
    std::optional<Date> dateFromString(std::string_view text) const;

    // The date in the current locale and default zone with the given styles.
    static std::string localizedStringFromDate(Date date, Style dateStyle, Style timeStyle);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace base
