#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/NotificationCenter.h"
#include "base/RunLoop.h"
#include "base/Timer.h"

namespace base {

// The registrations of one object (notification observers, timers, delayed
// performs, run-loop observers and anything else it must undo), held as a
// member so that all of them end when the object goes or calls cancelAll().
// Handlers may therefore capture a raw `this` of the owner. Main thread only.
//
// A handler may cancel, or destroy the owner and with it this object, while
// the center or the run loop is calling it: nothing registered here runs after
// that, and the handler that is running finishes safely.
class Subscriptions {
public:
    Subscriptions();
    ~Subscriptions();
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    // Observes `name` (empty: every name) from `sender` (null: any sender) on
    // `center` (the default center when null). An explicit center must outlive
    // this object; the default one is looked up again when cancelling.
    void observe(std::string name, const void* sender, NotificationCenter::Callback handler, NotificationCenter* center = nullptr);
    // Observes `name` (empty: every name) from `sender` (empty: any sender) on
    // the default distributed notification center.
    void observeDistributed(std::string name, std::string sender, NotificationCenter::Callback handler);
    // Runs `action` once after `delay` seconds on the main run loop.
    void afterDelay(double delay, std::function<void()> action, const RunLoopModes& modes = { kDefaultRunLoopMode });
    // A timer on the main run loop, invalidated at cancelAll; the caller may
    // keep the returned timer to fire or invalidate it early.
    std::shared_ptr<Timer> timer(double interval, bool repeats, Timer::Handler handler, const RunLoopModes& modes = { kDefaultRunLoopMode });
    // Runs `callback` at each `activity` of the main run loop in `modes`.
    void onRunLoopActivity(RunLoop::Activity activity, std::function<void()> callback, const RunLoopModes& modes = { kRunLoopCommonModes });
    // Any other registration (a tracking area, an event monitor, a hot key ...):
    // `cancel` undoes it at cancelAll or destruction, the latest first.
    void add(std::function<void()> cancel);

    // Ends every registration; the object can register again afterwards.
    void cancelAll();
    bool empty() const;

private:
    struct Observation {
        // Null: the default center, looked up again when cancelling.
        NotificationCenter* center { nullptr };
        std::shared_ptr<NotificationObserver> observer;
    };

    void keep(const std::shared_ptr<Timer>& timer);
    bool hasLiveTimers() const;

    std::vector<Observation> m_observations;
    static constexpr size_t kFirstSweep = 16;

    std::vector<std::weak_ptr<Timer>> m_timers;
    // The size of m_timers at which the next add first forgets spent timers.
    size_t m_nextSweep { kFirstSweep };
    std::vector<uint64_t> m_runLoopObservers;
    std::vector<std::function<void()>> m_cancels;
};

} // namespace base
