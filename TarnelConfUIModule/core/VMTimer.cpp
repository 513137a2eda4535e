/*
 * Drives many periodic callbacks from one repeating run-loop timer per VMTimer, with three shared
 * instances ticking at 1 s, 100 ms and 10 ms. Adding an observer files an entry under its address
 * and tag and starts the run-loop timer if none is running; each tick credits the entries with the
 * interval and drops those that are finished, and the timer stops once the list is empty.
 * Observers are bare addresses, so an entry must be removed before its observer dies, which
 * addObserverFor() ties to a Subscriptions owner. The list has no lock, so use a timer from the
 * main thread, where it ticks.
 */
#include "core/VMTimer.h"

#include <algorithm>

#include "base/RunLoop.h"
#include "base/Singleton.h"
#include "base/Timer.h"

namespace {

constexpr float kShortestPeriod = 0.0001f;

// A shared timer, made on first use on the main thread only.
VMTimer* sharedTimerOfPeriod(base::Singleton<VMTimer>& slot)
{
    // Off the main thread this gives null even if the timer exists, so callers must test the
    // result.
    return base::RunLoop::isMainThread() ? slot.get() : nullptr;
}

base::Singleton<VMTimer>& timerSlot1s()
{
    static base::Singleton<VMTimer> timer([] { return VMTimer::create(1.0f); });
    return timer;
}

base::Singleton<VMTimer>& timerSlot100ms()
{
    static base::Singleton<VMTimer> timer([] { return VMTimer::create(0.1f); });
    return timer;
}

base::Singleton<VMTimer>& timerSlot10ms()
{
    static base::Singleton<VMTimer> timer([] { return VMTimer::create(0.01f); });
    return timer;
}

} // namespace

std::shared_ptr<VMTimer> VMTimer::create(float interval) { return std::shared_ptr<VMTimer>(new VMTimer(interval)); }

// Falls back to one second for an interval of 0.0001 or less, and for NaN, which fails the
// comparison: 0.01 is kept, 0 becomes 1.
VMTimer::VMTimer(float interval)
    : m_interval(interval > kShortestPeriod ? interval : 1.0f)
{
}

VMTimer::~VMTimer() { cleanUp(); }

VMTimer* VMTimer::shareTimer_1_0() { return sharedTimerOfPeriod(timerSlot1s()); }
VMTimer* VMTimer::shareTimer_0_1() { return sharedTimerOfPeriod(timerSlot100ms()); }
VMTimer* VMTimer::shareTimer_0_01() { return sharedTimerOfPeriod(timerSlot10ms()); }
void VMTimer::setSharedTimer_1_0(std::shared_ptr<VMTimer> timer) { timerSlot1s().setForTesting(std::move(timer)); }
void VMTimer::setSharedTimer_0_1(std::shared_ptr<VMTimer> timer) { timerSlot100ms().setForTesting(std::move(timer)); }

void VMTimer::removeObserverFromSharedTimers(const void* observer)
{
    // Off the main thread all three are null and nothing is removed.
    for (VMTimer* timer : { shareTimer_0_01(), shareTimer_0_1(), shareTimer_1_0() }) {
        if (timer)
            timer->removeObserver(observer);
    }
}

bool VMTimer::addObserver(const void* observer, uint64_t tag, float interval, uint64_t repeatNumber, Handler handler)
{
    // Written as a negation so that NaN is refused along with zero and negative intervals.
    if (!(interval > 0) || !observer || !handler)
        return false;
    if (!m_timerItemArray)
        m_timerItemArray = std::make_unique<std::vector<std::shared_ptr<VMTimerItem>>>();
    // Adding the same observer and tag again restarts the existing entry's count. It keeps its old
    // interval, repeat number and handler; the new ones are dropped, so remove the entry first to
    // change them.
    if (auto existing = getTimerItemWithObserve(observer, tag)) {
        existing->timeRecount();
        return true;
    }
    m_timerItemArray->push_back(
        VMTimerItem::initWithDelegate(self<VMTimer>(), observer, tag, interval, repeatNumber, std::move(handler)));
    // The entry must already be in the list, because start() fires at once: the first entry gets
    // its first tick before this call returns. One added to a running timer waits for the next
    // tick.
    if (!m_timer)
        start();
    return true;
}

bool VMTimer::addObserverFor(base::Subscriptions& owner, const void* observer, uint64_t tag, float interval,
                             uint64_t repeatNumber, Handler handler)
{
    if (!addObserver(observer, tag, interval, repeatNumber, std::move(handler)))
        return false;
    std::weak_ptr<VMTimer> weak = self<VMTimer>();
    owner.add([weak, observer, tag] {
        if (auto timer = weak.lock())
            timer->removeObserver(observer, tag);
    });
    return true;
}

void VMTimer::start()
{
    std::weak_ptr<VMTimer> weak = self<VMTimer>();
    m_timer = base::Timer::create(m_interval, true, [weak](base::Timer&) {
        if (auto timer = weak.lock())
            timer->onTimer();
    });
    // The common modes keep the ticks coming while the run loop is tracking a menu or a window
    // resize.
    base::RunLoop::main()->addTimer(m_timer, { base::kRunLoopCommonModes });
    // Hold the platform timer: the tick may stop (and drop) it.
    auto running = m_timer;
    running->fire();
}

void VMTimer::stop()
{
    // The member is emptied before the timer is invalidated. A null m_timer is how addObserver()
    // knows to start again, and it makes a second stop() do nothing.
    if (auto timer = std::exchange(m_timer, nullptr))
        timer->invalidate();
}

// Entries are ticked in list order on a snapshot, so that a handler may add
// or remove entries; an entry removed during the tick is cleaned up and no
// longer runs, an entry added during the tick waits for the next one.
void VMTimer::onTimer()
{
    if (!m_timerItemArray || m_timerItemArray->empty())
        return;
    // The copy shares ownership, so an entry removed by a handler stays alive until the loop is
    // done with it; having lost its target, it is skipped.
    const auto snapshot = *m_timerItemArray;
    std::vector<std::shared_ptr<VMTimerItem>> finished;
    for (const auto& item : snapshot) {
        if (!item->target())
            continue;
        // Credits the nominal interval, not measured time: ten ticks of 0.1 count as one second
        // however late they came.
        item->timePlus(m_interval);
        if (item->shouldRemove())
            finished.push_back(item);
    }
    // Finished entries are matched by identity, not by observer and tag, so that one a handler has
    // just added again under the same key survives.
    if (!finished.empty())
        removeMatching([&](const VMTimerItem& item) {
            return std::any_of(finished.begin(), finished.end(), [&](const auto& done) { return done.get() == &item; });
        });
    else if (m_timerItemArray->empty())
        stop();
}

// Walks from the back so that erasing does not upset the places still to visit: removing B from A,
// B, C leaves the iterator at C, and the next step reaches A. Entries are cleaned up before they
// are erased because a tick's snapshot may still hold them.
template <class Matches>
void VMTimer::removeMatching(Matches matches)
{
    if (m_timerItemArray) {
        auto& items = *m_timerItemArray;
        for (auto it = items.end(); it != items.begin();) {
            --it;
            if (!matches(**it))
                continue;
            (*it)->cleanUp();
            it = items.erase(it);
        }
    }
    if (!m_timerItemArray || m_timerItemArray->empty())
        stop();
}

void VMTimer::removeObserver(const void* observer, uint64_t tag)
{
    removeMatching([&](const VMTimerItem& item) { return item.target() == observer && item.tag() == tag; });
}

void VMTimer::removeObserver(const void* observer)
{
    removeMatching([&](const VMTimerItem& item) { return item.target() == observer; });
}

void VMTimer::removeObserverWithTag(uint64_t tag)
{
    removeMatching([&](const VMTimerItem& item) { return item.tag() == tag; });
}

void VMTimer::removeAllObserver()
{
    stop();
    removeMatching([](const VMTimerItem&) { return true; });
}

bool VMTimer::isExistObserver(const void* observer, uint64_t tag) const
{
    return getTimerItemWithObserve(observer, tag) != nullptr;
}

std::shared_ptr<VMTimerItem> VMTimer::getTimerItemWithObserve(const void* observer, uint64_t tag) const
{
    if (!m_timerItemArray)
        return nullptr;
    for (const auto& item : *m_timerItemArray) {
        if (item->target() == observer && item->tag() == tag)
            return item;
    }
    return nullptr;
}

void VMTimer::cleanUp()
{
    stop();
    if (m_timerItemArray) {
        // Cleaned up one by one before the list goes, for the same reason as in removeMatching().
        // A later addObserver() makes a new list.
        for (const auto& item : *m_timerItemArray)
            item->cleanUp();
    }
    m_timerItemArray.reset();
}
