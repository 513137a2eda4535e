#include "base/Subscriptions.h"

#include <algorithm>
#include <utility>

#include "base/DistributedNotificationCenter.h"

namespace base {

Subscriptions::Subscriptions() = default;

Subscriptions::~Subscriptions() { cancelAll(); }

void Subscriptions::observe(std::string name, const void* sender, NotificationCenter::Callback handler, NotificationCenter* center)
{
    auto* defaultCenter = NotificationCenter::defaultCenter();
    if (center == defaultCenter)
        center = nullptr;
    auto* target = center ? center : defaultCenter;
    if (!target)
        return;
    if (auto observer = target->addObserverForName(std::move(name), sender, std::move(handler)))
        m_observations.push_back(Observation { center, std::move(observer) });
}

void Subscriptions::observeDistributed(std::string name, std::string sender, NotificationCenter::Callback handler)
{
    auto* center = DistributedNotificationCenter::defaultCenter();
    if (!center || !handler)
        return;
    // A token of its own gives each registration an identity no other
    // observer can share while it is registered.
    auto token = std::make_shared<char>();
    center->addObserver(token.get(), std::move(name), std::move(sender), std::move(handler));
    add([token] {
        if (auto* current = DistributedNotificationCenter::defaultCenter())
            current->removeObserver(token.get());
    });
}

void Subscriptions::afterDelay(double delay, std::function<void()> action, const RunLoopModes& modes)
{
    if (!action)
        return;
    timer(delay, false, [action = std::move(action)](Timer&) { action(); }, modes);
}

std::shared_ptr<Timer> Subscriptions::timer(double interval, bool repeats, Timer::Handler handler, const RunLoopModes& modes)
{
    auto timer = Timer::create(interval, repeats, std::move(handler));
    RunLoop::main()->addTimer(timer, modes);
    keep(timer);
    return timer;
}

void Subscriptions::keep(const std::shared_ptr<Timer>& timer)
{
    // Timers that fired once or were invalidated by their caller are forgotten,
    // so that an owner starting many short timers does not pile them up here.
    // The sweep runs only when the list has doubled since the last one: an
    // owner with many timers pending (a long scripted run) then adds each in
    // constant time on average instead of going over all of them every time.
    if (m_timers.size() >= m_nextSweep) {
        std::erase_if(m_timers, [](const std::weak_ptr<Timer>& weak) {
            auto timer = weak.lock();
            return !timer || !timer->isValid();
        });
        m_nextSweep = std::max(kFirstSweep, 2 * m_timers.size());
    }
    m_timers.push_back(timer);
}

void Subscriptions::onRunLoopActivity(RunLoop::Activity activity, std::function<void()> callback, const RunLoopModes& modes)
{
    if (!callback)
        return;
    m_runLoopObservers.push_back(RunLoop::main()->addObserver(activity, modes, std::move(callback)));
}

void Subscriptions::add(std::function<void()> cancel)
{
    if (cancel)
        m_cancels.push_back(std::move(cancel));
}

// Everything is taken out of the members first: a cancel may release the last
// reference to the owner, which destroys this object (and runs cancelAll again
// on empty members) before the loop below ends.
void Subscriptions::cancelAll()
{
    auto observations = std::exchange(m_observations, {});
    auto timers = std::exchange(m_timers, {});
    m_nextSweep = kFirstSweep;
    auto runLoopObservers = std::exchange(m_runLoopObservers, {});
    auto cancels = std::exchange(m_cancels, {});

    for (const auto& observation : observations)
        if (auto* center = observation.center ? observation.center : NotificationCenter::defaultCenter())
            center->removeObserver(observation.observer);
    for (const auto& weak : timers)
        if (auto timer = weak.lock())
            timer->invalidate();
    for (uint64_t id : runLoopObservers)
        RunLoop::main()->removeObserver(id);
    for (auto it = cancels.rbegin(); it != cancels.rend(); ++it)
        (*it)();
}

bool Subscriptions::hasLiveTimers() const
{
    return std::any_of(m_timers.begin(), m_timers.end(), [](const std::weak_ptr<Timer>& weak) {
        auto timer = weak.lock();
        return timer && timer->isValid();
    });
}

bool Subscriptions::empty() const
{
    return m_observations.empty() && !hasLiveTimers() && m_runLoopObservers.empty() && m_cancels.empty();
}

} // namespace base
