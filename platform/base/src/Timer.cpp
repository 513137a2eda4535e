#include "base/Timer.h"

#include "base/RunLoop.h"

namespace base {

Timer::Timer(TimeTicks interval, bool repeats, Handler handler)
    : m_interval(interval)
    , m_repeats(repeats)
    , m_handler(std::move(handler))
{
}

std::shared_ptr<Timer> Timer::create(double interval, bool repeats, Handler handler)
{
    // As the platform: a repeating interval of zero or less is taken as 0.1 ms.
    TimeTicks ticks = ticksFromSeconds(interval);
    if (repeats && ticks <= 0)
        ticks = 100'000;
    return std::shared_ptr<Timer>(new Timer(ticks < 0 ? 0 : ticks, repeats, std::move(handler)));
}

std::shared_ptr<Timer> Timer::scheduled(double interval, bool repeats, Handler handler)
{
    auto timer = create(interval, repeats, std::move(handler));
    RunLoop::main()->addTimer(timer);
    return timer;
}

void Timer::fire()
{
    if (!m_valid)
        return;
    auto keepAlive = self<Timer>();
    // A copy: the handler may invalidate this timer, which drops m_handler.
    if (Handler handler = m_handler)
        handler(*this);
    if (!m_repeats)
        invalidate();
}

void Timer::invalidate()
{
    if (!m_valid)
        return;
    m_valid = false;
    auto keepAlive = self<Timer>();
    if (m_runLoop)
        m_runLoop->removeTimer(this);
    m_runLoop = nullptr;
    m_handler = nullptr;
}

void Timer::setFireDate(TimeTicks date)
{
    if (m_runLoop && m_valid)
        m_runLoop->rescheduleTimer(this, date);
    else
        m_fireDate = date;
}

} // namespace base
