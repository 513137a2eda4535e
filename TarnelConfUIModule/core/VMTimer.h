#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Object.h"
#include "base/Subscriptions.h"
#include "core/util/VMTimerItem.h"

namespace base {
class Timer;
}

// Three shared repeating timers (1 s, 0.1 s, 0.01 s) that many small
// observers attach handlers to, so that the module never runs one platform
// timer per task. A timer runs only while it has entries; it ticks in the
// common run-loop modes, so also while a modal panel runs or a control is
// tracked. Main thread only: off it the shared timers are nil.
class VMTimer : public base::Object {
public:
    using Handler = VMTimerItem::Handler;

    static std::shared_ptr<VMTimer> create(float interval = 1.0f);
    static VMTimer* shareTimer_1_0();
    static VMTimer* shareTimer_0_1();
    static VMTimer* shareTimer_0_01();
    // Put `timer` in the place of a shared timer (null: the next call makes a
    // fresh one), so that a test can watch what is attached to it.
    static void setSharedTimer_1_0(std::shared_ptr<VMTimer> timer);
    static void setSharedTimer_0_1(std::shared_ptr<VMTimer> timer);
    // Removes the observer's entries from the three shared timers.
    static void removeObserverFromSharedTimers(const void* observer);
    ~VMTimer() override;

    // NO, changing nothing, for an interval of 0 or less, a null observer or
    // no handler. Adding an existing (observer, tag) again only restarts its
    // time. The first entry of a stopped timer starts it with one tick at once.
    virtual bool addObserver(const void* observer, uint64_t tag, float interval, uint64_t repeatNumber, Handler handler);
    virtual void removeObserver(const void* observer, uint64_t tag);
    // addObserver, with the entry also ended by `owner`'s subscriptions: an
    // object that goes without removing its entry leaves none behind, so a new
    // object at its address does not find a dead handler under its key.
    bool addObserverFor(base::Subscriptions& owner, const void* observer, uint64_t tag, float interval,
                        uint64_t repeatNumber, Handler handler);
    void removeObserver(const void* observer);
    void removeObserverWithTag(uint64_t tag);
    void removeAllObserver();
    bool isExistObserver(const void* observer, uint64_t tag) const;
    std::shared_ptr<VMTimerItem> getTimerItemWithObserve(const void* observer, uint64_t tag) const;
    void cleanUp();

    float interval() const { return m_interval; }
    bool isRunning() const { return m_timer != nullptr; }
    size_t itemCount() const { return m_timerItemArray ? m_timerItemArray->size() : 0; }
    void onTimer();

protected:
    explicit VMTimer(float interval = 1.0f);

private:
    void start();
    void stop();
    template <class Matches>
    void removeMatching(Matches matches);

    std::unique_ptr<std::vector<std::shared_ptr<VMTimerItem>>> m_timerItemArray;
    std::shared_ptr<base::Timer> m_timer;
    float m_interval { 1.0f };
};
