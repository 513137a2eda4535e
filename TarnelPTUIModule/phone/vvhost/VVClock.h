#pragma once

#include <cstdint>

// The device host's clocks: millisecond tick sources on the monotonic clock
// and the wall clock as an NTP timestamp.
namespace VV {

// Converts the monotonic clock's units to nanoseconds with a time base it
// fetches once (on Linux the clock counts nanoseconds: 1/1).
class CTickTimeBase {
public:
    bool Init();
    void Uninit() { }
    // Milliseconds of the monotonic clock, wrapping after about 49.7 days.
    uint32_t MillisecondTimestamp();

private:
    uint32_t m_numer { 0 };
    uint32_t m_denom { 0 };
};

class CLRTickTime : public CTickTimeBase { };
class CHRTickTime : public CTickTimeBase { };

// Seconds since 1 January 1900 in the high word, the fraction of a second in
// units of 2^-32 s in the low word.
uint64_t NTPTimeFromUnix(int64_t unixSeconds, uint32_t microseconds);
uint64_t GetCurrentNTPTime();

} // namespace VV
