/*
 * Makes time run faster or slower than an underlying clock by a constant factor. Ticks count from
 * zero at construction, and deadlines are turned back into underlying ticks for waiting.
 */
#include "base/ScaledClock.h"

#include <cmath>

#include "base/RunLoop.h"

namespace base {

// A factor that is zero, negative or not finite becomes 1, so underlyingTicks can divide by it.
ScaledClock::ScaledClock(std::shared_ptr<Clock> underlying, double factor)
    : m_underlying(std::move(underlying))
    , m_factor(factor > 0 && std::isfinite(factor) ? factor : 1)
    , m_origin(m_underlying->now())
    , m_wallOrigin(m_underlying->wallSeconds())
{
}

TimeTicks ScaledClock::now() const
{
    return static_cast<TimeTicks>(std::llround(static_cast<double>(m_underlying->now() - m_origin) * m_factor));
}

double ScaledClock::wallSeconds() const { return m_wallOrigin + secondsFromTicks(now()); }

// With factor 3 and origin 100, tick 10 maps to 104, where now() reads 12.
TimeTicks ScaledClock::underlyingTicks(TimeTicks ticks) const
{
    // Rounded up, so that the underlying clock never wakes a tick too early.
    return m_origin + static_cast<TimeTicks>(std::ceil(static_cast<double>(ticks) / m_factor));
}

void ScaledClock::waitUntil(TimeTicks deadline, std::unique_lock<std::mutex>& lock, std::condition_variable& wake)
{
    // kDistantFuture marks a wait without deadline and must not be scaled.
    m_underlying->waitUntil(deadline == kDistantFuture ? kDistantFuture : underlyingTicks(deadline), lock, wake);
}

void useScaledTimeOnMainRunLoop(double factor)
{
    RunLoop::resetMainForTesting(std::make_shared<ScaledClock>(std::make_shared<SteadyClock>(), factor));
}

} // namespace base
