#pragma once

#include <compare>
#include <cstdint>

namespace Qor {

// A moment on the library's clock, in microseconds since 1970. The clock is
// the platform run loop's, so tests move it with the manual clock.
class Time {
public:
    Time() = default;

    static Time Now();
    static Time FromSeconds(int64_t seconds) { return Time(seconds * 1'000'000); }
    static Time FromMilliseconds(int64_t milliseconds) { return Time(milliseconds * 1'000); }
    static Time FromMicroseconds(int64_t microseconds) { return Time(microseconds); }

    // Whole units, rounded towards the past.
    int64_t ToSeconds() const { return floorDivide(m_microseconds, 1'000'000); }
    int64_t ToMilliseconds() const { return floorDivide(m_microseconds, 1'000); }
    int64_t ToMicroseconds() const { return m_microseconds; }
    double ToDoubleSeconds() const { return static_cast<double>(m_microseconds) / 1e6; }

    friend auto operator<=>(const Time&, const Time&) = default;

private:
    explicit Time(int64_t microseconds)
        : m_microseconds(microseconds)
    {
    }
    static int64_t floorDivide(int64_t value, int64_t unit)
    {
        return value / unit - (value % unit < 0 ? 1 : 0);
    }

    int64_t m_microseconds { 0 };
};

} // namespace Qor
