/*
 * Supplies wrapping millisecond ticks from the monotonic clock and NTP timestamps from the wall
 * clock.
 */
#include "phone/vvhost/VVClock.h"

#include <sys/time.h>

#include <ctime>

namespace VV {

namespace {

constexpr uint64_t kNTPUnixEpochOffset = 2208988800ULL;

uint64_t monotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000000000ULL + static_cast<uint64_t>(now.tv_nsec);
}

} // namespace

bool CTickTimeBase::Init()
{
    m_numer = 1;
    m_denom = 1;
    return true;
}

uint32_t CTickTimeBase::MillisecondTimestamp()
{
    if (m_denom == 0)
        Init();
    uint64_t nanoseconds = monotonicNanoseconds();
    if (m_denom != 0)
        nanoseconds = nanoseconds / m_denom * m_numer;
    // The cast keeps the low 32 bits, so the tick after 4294967295 is 0.
    return static_cast<uint32_t>(nanoseconds / 1000000ULL);
}

uint64_t NTPTimeFromUnix(int64_t unixSeconds, uint32_t microseconds)
{
    const uint64_t seconds = static_cast<uint64_t>(unixSeconds) + kNTPUnixEpochOffset;
    // Half a second, 500000, gives 2^31, or 80000000h. The remainder keeps the result below 2^32;
    // a whole second in the microseconds is dropped, not carried, so 1500000 also gives 80000000h.
    const uint64_t fraction = (static_cast<uint64_t>(microseconds % 1000000U) << 32) / 1000000ULL;
    return (seconds << 32) | (fraction & 0xFFFFFFFFULL);
}

uint64_t GetCurrentNTPTime()
{
    timeval now {};
    gettimeofday(&now, nullptr);
    return NTPTimeFromUnix(now.tv_sec, static_cast<uint32_t>(now.tv_usec));
}

} // namespace VV
