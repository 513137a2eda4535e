#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>

namespace base {

// Time on the run loop's clock: nanoseconds since the clock's epoch. Kept as
// integers so that repeating timers land exactly (ten 0.1 s steps make 1 s).
using TimeTicks = int64_t;
constexpr TimeTicks kDistantFuture = std::numeric_limits<TimeTicks>::max();

// Seconds (as the platform's time intervals) to ticks and back.
constexpr TimeTicks ticksFromSeconds(double seconds)
{
    return seconds >= 9.2e9 ? kDistantFuture : static_cast<TimeTicks>(seconds * 1e9 + (seconds >= 0 ? 0.5 : -0.5));
}
constexpr double secondsFromTicks(TimeTicks ticks) { return static_cast<double>(ticks) / 1e9; }

// Where the run loop takes its time from, and how it waits for it.
class Clock {
public:
    virtual ~Clock() = default;

    virtual TimeTicks now() const = 0;
    // Seconds since 1970 at now(), for dates.
    virtual double wallSeconds() const = 0;

    // Waits until the deadline or until woken through the condition variable.
    // The lock is held on entry and on return.
    virtual void waitUntil(TimeTicks deadline, std::unique_lock<std::mutex>& lock, std::condition_variable& wake) = 0;
};

// The real monotonic clock of programs.
class SteadyClock final : public Clock {
public:
    SteadyClock();
    TimeTicks now() const override;
    double wallSeconds() const override;
    void waitUntil(TimeTicks deadline, std::unique_lock<std::mutex>& lock, std::condition_variable& wake) override;

private:
    std::chrono::steady_clock::time_point m_origin;
    double m_wallOrigin { 0 };
};

// The clock of tests. Time moves only when the run loop is run up to a date
// (RunLoop::advance): waiting for a deadline jumps to it at once, so every
// timer runs at its own due time and no test sleeps. Waiting with no deadline
// still blocks for work posted from other threads.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double wallSecondsAtStart = 1'765'584'000.0);
    TimeTicks now() const override;
    double wallSeconds() const override;
    void waitUntil(TimeTicks deadline, std::unique_lock<std::mutex>& lock, std::condition_variable& wake) override;

    // Moves time forward without running anything (the run loop does that).
    void setNow(TimeTicks ticks);

private:
    std::atomic<TimeTicks> m_now { 0 };
    double m_wallAtStart;
};

} // namespace base
