/*
 * Two clocks that count nanoseconds from their own start: one follows the steady clock, the other
 * stands still until it is moved. Wall time in both is the wall time at the start plus the ticks
 * since, so a later change of the system's time does not show. The first blocks until a deadline;
 * the second jumps to it and returns at once, unless the deadline is kDistantFuture.
 */
#include "base/Clock.h"

namespace base {

SteadyClock::SteadyClock()
    : m_origin(std::chrono::steady_clock::now())
    , m_wallOrigin(std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count())
{
}

TimeTicks SteadyClock::now() const
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - m_origin).count();
}

double SteadyClock::wallSeconds() const { return m_wallOrigin + secondsFromTicks(now()); }

void SteadyClock::waitUntil(TimeTicks deadline, std::unique_lock<std::mutex>& lock, std::condition_variable& wake)
{
    if (deadline == kDistantFuture)
        wake.wait(lock);
    else
        wake.wait_until(lock, m_origin + std::chrono::nanoseconds(deadline));
}

ManualClock::ManualClock(double wallSecondsAtStart)
    : m_wallAtStart(wallSecondsAtStart)
{
}

TimeTicks ManualClock::now() const { return m_now.load(); }

double ManualClock::wallSeconds() const { return m_wallAtStart + secondsFromTicks(now()); }

void ManualClock::waitUntil(TimeTicks deadline, std::unique_lock<std::mutex>& lock, std::condition_variable& wake)
{
    if (deadline == kDistantFuture) {
        // Nothing is due on the clock: only work from another thread can come.
        wake.wait(lock);
        return;
    }
    setNow(deadline);
}

void ManualClock::setNow(TimeTicks ticks)
{
    TimeTicks current = m_now.load();
    // A failed exchange reloads current, so time never runs backwards even with several threads:
    // at 50, setNow(30) changes nothing.
    while (ticks > current && !m_now.compare_exchange_weak(current, ticks)) { }
}

} // namespace base
