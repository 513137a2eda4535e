#pragma once

#include <compare>

namespace base {

// A point in time, independent of any calendar or zone: seconds since
// 1 January 1970 00:00:00 UTC, as a double so that fractions of a second and
// dates far from 1970 both fit.
class Date {
public:
    // Seconds between 1970 and the platform's reference date, 1 January 2001 UTC.
    static constexpr double kTimeIntervalBetween1970AndReferenceDate = 978'307'200.0;

    constexpr Date() = default;
    constexpr explicit Date(double secondsSince1970)
        : m_seconds(secondsSince1970)
    {
    }

    // The time on the main run loop's clock, so that the manual clock of the
    // tests decides what "now" is.
    static Date now();
    static Date dateWithTimeIntervalSinceNow(double seconds);
    static constexpr Date dateWithTimeIntervalSince1970(double seconds) { return Date(seconds); }
    static constexpr Date dateWithTimeIntervalSinceReferenceDate(double seconds)
    {
        return Date(seconds + kTimeIntervalBetween1970AndReferenceDate);
    }

    constexpr double timeIntervalSince1970() const { return m_seconds; }
    constexpr double timeIntervalSinceReferenceDate() const
    {
        return m_seconds - kTimeIntervalBetween1970AndReferenceDate;
    }
    // Positive when this date is later than `other`.
    constexpr double timeIntervalSinceDate(Date other) const { return m_seconds - other.m_seconds; }
    double timeIntervalSinceNow() const;
    constexpr Date dateByAddingTimeInterval(double seconds) const { return Date(m_seconds + seconds); }

    constexpr auto operator<=>(const Date&) const = default;

private:
    double m_seconds { 0 };
};

} // namespace base
