/*
 * Runs posted tasks, descriptor callbacks, timers and observers in passes on the thread that calls
 * runMode, and sleeps between passes until something is due. Timers wait in m_timers in order of
 * fire date, and m_timerKeys gives each timer's key there, so the two must change together. post
 * and stop change their state under m_mutex and then wake the loop, which lets other threads call
 * them; the timer, perform and observer lists have no lock and belong to the loop's own thread.
 */
#include "base/RunLoop.h"

#include <algorithm>

#include "FileDescriptorSources.h"

#include "base/Singleton.h"
#include "base/Timer.h"

namespace base {

// kRunLoopCommonModes stands for the default, modal panel and event tracking modes. An entry for
// the common modes is therefore left out in a mode of any other name, unless it lists that name
// too.
bool modesInclude(const RunLoopModes& modes, std::string_view mode)
{
    bool common = mode == kDefaultRunLoopMode || mode == kModalPanelRunLoopMode || mode == kEventTrackingRunLoopMode;
    for (const auto& m : modes)
        if (m == mode || (common && m == kRunLoopCommonModes))
            return true;
    return false;
}

namespace {
std::mutex g_mainMutex;
std::unique_ptr<RunLoop> g_main;
} // namespace

// The loop is made on the first call and its constructor records the calling thread, so that first
// call decides which thread isMainThread accepts.
RunLoop* RunLoop::main()
{
    std::lock_guard lock(g_mainMutex);
    if (!g_main)
        g_main = std::make_unique<RunLoop>(std::make_shared<SteadyClock>());
    return g_main.get();
}

bool RunLoop::isMainThread() { return main()->m_thread == std::this_thread::get_id(); }

void RunLoop::resetMainForTesting(std::shared_ptr<Clock> clock)
{
    // Declared outside the locked block so that the old loop is destroyed after the lock is
    // released. Its destruction frees timers and callbacks, and if one of those called main()
    // under the lock, it would deadlock. Pointers from earlier main() calls are invalid
    // afterwards.
    std::unique_ptr<RunLoop> old;
    {
        std::lock_guard lock(g_mainMutex);
        old = std::move(g_main);
        g_main = std::make_unique<RunLoop>(std::move(clock));
    }
}

RunLoop::RunLoop(std::shared_ptr<Clock> clock)
    : m_clock(std::move(clock))
    , m_thread(std::this_thread::get_id())
    , m_sources(std::make_unique<FileDescriptorSources>())
{
}

RunLoop::~RunLoop()
{
    // Timers outlive their loop as objects; detach them so they do not call back.
    for (auto& [key, entry] : m_timers)
        entry.timer->m_runLoop = nullptr;
}

std::string RunLoop::currentMode() const { return m_modeStack.empty() ? std::string() : m_modeStack.back(); }

// ---- Timers ----

void RunLoop::addTimer(const std::shared_ptr<Timer>& timer, const RunLoopModes& modes)
{
    if (!timer || !timer->m_valid)
        return;
    if (timer->m_runLoop == this) {
        // Already scheduled here: the platform adds the new modes to the same timer.
        auto& entry = m_timers.at(m_timerKeys.at(timer.get()));
        for (const auto& mode : modes)
            if (std::find(entry.modes.begin(), entry.modes.end(), mode) == entry.modes.end())
                entry.modes.push_back(mode);
        return;
    }
    // A fire date of 0 means none has been set, so the first firing comes one interval from now.
    if (timer->m_fireDate == 0)
        timer->m_fireDate = now() + timer->m_interval;
    timer->m_runLoop = this;
    // The sequence number gives timers with the same date different keys; without it the second
    // would not get into the map.
    TimerKey key { timer->m_fireDate, m_nextSequence++ };
    m_timerKeys[timer.get()] = key;
    m_timers.emplace(key, TimerEntry { timer, modes });
}

void RunLoop::rescheduleTimer(Timer* timer, TimeTicks date)
{
    auto found = m_timerKeys.find(timer);
    if (found == m_timerKeys.end())
        return;
    // Taking the node out and changing its key moves the entry without letting go of the timer,
    // whose only strong reference may be this one.
    auto node = m_timers.extract(found->second);
    timer->m_fireDate = date;
    node.key() = TimerKey { date, m_nextSequence++ };
    found->second = node.key();
    m_timers.insert(std::move(node));
}

void RunLoop::removeTimer(Timer* timer)
{
    auto found = m_timerKeys.find(timer);
    // A timer this loop does not know is ignored, so removing one twice does no harm.
    if (found == m_timerKeys.end())
        return;
    auto node = m_timers.extract(found->second);
    m_timerKeys.erase(found);
    forgetPerform(timer);
    // The entry's strong reference dies here, after the maps are consistent.
}

TimeTicks RunLoop::nextTimerDate(const std::string& mode) const
{
    // The map runs from the earliest date, so the first timer that fits the mode is the next one
    // due.
    for (const auto& [key, entry] : m_timers)
        if (modesInclude(entry.modes, mode))
            return key.date;
    return kDistantFuture;
}

TimeTicks RunLoop::wakeDate(const std::string& mode) const
{
    const TimeTicks next = nextTimerDate(mode);
    // On a clock other than SteadyClock, a positive m_idleSkip lets a long idle stretch pass in
    // one jump, without waking for repeating timers. With m_idleSkip 5, a timer repeating every
    // second and a one-shot 60 seconds away, the loop wakes at 60, where the repeating timer fires
    // once. With the one-shot 3 seconds away, it wakes at 1 as usual.
    if (m_idleSkip <= 0 || next == kDistantFuture || dynamic_cast<SteadyClock*>(m_clock.get()))
        return next;
    for (const auto& [key, entry] : m_timers) {
        if (entry.timer->m_repeats || !modesInclude(entry.modes, mode))
            continue;
        return key.date - now() > ticksFromSeconds(m_idleSkip) ? key.date : next;
    }
    return next;
}

void RunLoop::fireDueTimers(const std::string& mode)
{
    // Read once, so a timer that falls due while others are firing waits for the next pass.
    TimeTicks current = now();
    // Callbacks may add, move or remove timers, which would upset a walk over m_timers; the strong
    // references also keep each timer alive until its turn.
    std::vector<std::shared_ptr<Timer>> due;
    for (const auto& [key, entry] : m_timers) {
        if (key.date > current)
            break;
        if (modesInclude(entry.modes, mode))
            due.push_back(entry.timer);
    }
    for (auto& timer : due) {
        // A callback earlier in this pass may have invalidated this timer, detached it or moved it
        // to a later date.
        if (!timer->m_valid || timer->m_runLoop != this || timer->m_fireDate > current)
            continue;
        if (timer->m_repeats) {
            // Fires once for this pass; missed fire dates are skipped, as the platform does.
            TimeTicks next = timer->m_fireDate + timer->m_interval;
            // Gives the first date on the timer's own grid after the current time. With fire date
            // 10, interval 10 and time 35, next is 20 and (15 / 10 + 1) * 10 adds 20, giving 40.
            if (next <= current)
                next += ((current - next) / timer->m_interval + 1) * timer->m_interval;
            // Moved before firing, so that a new date or an invalidation made by the callback has
            // the last word.
            rescheduleTimer(timer.get(), next);
        }
        timer->fire();
    }
}

// ---- Delayed performs ----

void RunLoop::performAfterDelay(const void* target, std::string key, Value argument, double delay,
                                std::function<void()> action, const RunLoopModes& modes)
{
    auto timer = Timer::create(delay, false, [action = std::move(action)](Timer&) {
        if (action)
            action();
    });
    // The request refers to the timer weakly; the entry in m_timers is what keeps it alive until
    // it fires or is cancelled.
    m_performs.push_back(PerformRequest { target, std::move(key), std::move(argument), timer });
    addTimer(timer, modes);
}

void RunLoop::performAfterDelay(const std::weak_ptr<const void>& owner, std::string key, Value argument, double delay,
                                std::function<void()> action, const RunLoopModes& modes)
{
    // The owner's address serves as the target, so cancelPerforms with that pointer finds the
    // request. The action gets only the weak reference: it is skipped if the owner has gone, and
    // the owner is held while it runs.
    auto alive = owner.lock();
    if (!alive || !action)
        return;
    performAfterDelay(alive.get(), std::move(key), std::move(argument), delay, [owner, action = std::move(action)] {
        if (auto kept = owner.lock())
            action();
    }, modes);
}

void RunLoop::cancelPerforms(const void* target)
{
    // Collected first, because removing a timer erases its request from m_performs, which must not
    // happen during the walk.
    std::vector<std::shared_ptr<Timer>> cancelled;
    for (const auto& request : m_performs)
        if (request.target == target)
            if (auto timer = request.timer.lock())
                cancelled.push_back(timer);
    for (auto& timer : cancelled)
        timer->invalidate();
}

void RunLoop::cancelPerforms(const void* target, std::string_view key, const Value& argument)
{
    std::vector<std::shared_ptr<Timer>> cancelled;
    for (const auto& request : m_performs)
        if (request.target == target && request.key == key && request.argument == argument)
            if (auto timer = request.timer.lock())
                cancelled.push_back(timer);
    for (auto& timer : cancelled)
        timer->invalidate();
}

size_t RunLoop::pendingPerformCount(const void* target) const
{
    return static_cast<size_t>(std::count_if(m_performs.begin(), m_performs.end(),
                                             [&](const PerformRequest& r) { return r.target == target; }));
}

void RunLoop::forgetPerform(const Timer* timer)
{
    std::erase_if(m_performs, [&](const PerformRequest& r) {
        auto t = r.timer.lock();
        // Requests whose timer no longer exists are swept out on the same occasion.
        return !t || t.get() == timer;
    });
}

// ---- Posted work and observers ----

void RunLoop::post(std::function<void()> task)
{
    {
        std::lock_guard lock(m_mutex);
        m_posted.push_back(std::move(task));
    }
    // The loop may be asleep on the condition variable or in the descriptor wait, so both are
    // woken.
    m_wake.notify_all();
    m_sources->wake();
}

void RunLoop::runPostedTasks()
{
    std::deque<std::function<void()>> tasks;
    {
        std::lock_guard lock(m_mutex);
        // Swapped out so that tasks run without the lock. A task may then call post without
        // deadlock, and what it posts runs in the next pass.
        tasks.swap(m_posted);
    }
    for (auto& task : tasks)
        task();
}

uint64_t RunLoop::addObserver(Activity activity, const RunLoopModes& modes, std::function<void()> callback)
{
    static std::atomic<uint64_t> nextId { 1 };
    uint64_t id = nextId++;
    m_observers.push_back(Observer { id, activity, modes, std::move(callback) });
    return id;
}

void RunLoop::removeObserver(uint64_t id)
{
    std::erase_if(m_observers, [id](const Observer& o) { return o.id == id; });
}

void RunLoop::runObservers(Activity activity, const std::string& mode)
{
    // Works on copies, so callbacks may add or remove observers. The check below skips one removed
    // by an earlier callback; one added now waits for the next round.
    std::vector<std::pair<uint64_t, std::function<void()>>> matching;
    for (const auto& o : m_observers)
        if (o.activity == activity && modesInclude(o.modes, mode))
            matching.emplace_back(o.id, o.callback);
    for (auto& [id, callback] : matching) {
        bool stillThere = std::any_of(m_observers.begin(), m_observers.end(), [id = id](const Observer& o) { return o.id == id; });
        if (stillThere)
            callback();
    }
}

// ---- Running ----

void RunLoop::passOnce(const std::string& mode)
{
    runPostedTasks();
    m_sources->dispatchReady();
    fireDueTimers(mode);
    runObservers(Activity::EndOfPass, mode);
}

bool RunLoop::hasReadyWork(const std::string& mode)
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_posted.empty())
            return true;
    }
    return nextTimerDate(mode) <= now() || m_sources->anyBuffered();
}

RunLoop::RunResult RunLoop::runMode(const std::string& mode, TimeTicks limit)
{
    // A callback may call runMode again; the stack makes currentMode report the innermost run and
    // restores the outer mode afterwards.
    m_modeStack.push_back(mode);
    RunResult result = RunResult::TimedOut;
    for (;;) {
        passOnce(mode);
        // Reading the request also clears it, so one stop ends only the innermost run.
        if (m_stopRequested.exchange(false)) {
            result = RunResult::Stopped;
            break;
        }
        if (hasReadyWork(mode))
            continue;
        runObservers(Activity::BeforeWaiting, mode);
        // The observers may have posted work or asked for a stop, so look again before sleeping.
        if (hasReadyWork(mode) || m_stopRequested.load())
            continue;
        // Tested only after a pass with nothing left ready, so even a limit in the past gives one
        // pass, and a timer due exactly at the limit still fires.
        if (now() >= limit)
            break;
        waitForWork(mode, limit);
    }
    m_modeStack.pop_back();
    return result;
}

void RunLoop::waitForWork(const std::string& mode, TimeTicks limit)
{
    TimeTicks deadline = std::min(wakeDate(mode), limit);
    std::unique_lock lock(m_mutex);
    // Work may have arrived since the last look. post and stop change their state under this
    // mutex, so from here until the condition wait releases it no wake-up can be lost.
    if (!m_posted.empty() || m_stopRequested.load())
        return;
    if (m_sources->empty()) {
        m_clock->waitUntil(deadline, lock, m_wake);
        return;
    }
    // Watched descriptors: poll them (and the wake-up descriptor) until the
    // deadline on a real clock. A test's clock only jumps to its deadline, so
    // it looks at the descriptors without blocking first, unless nothing is due.
    bool realTime = dynamic_cast<SteadyClock*>(m_clock.get()) != nullptr;
    int timeoutMs = -1;
    // Rounded up to whole milliseconds: 1,500,000 ticks give 2, where rounding down would wake the
    // loop before the timer is due. Longer waits are cut at 60,000 and runMode simply waits again.
    if (deadline != kDistantFuture)
        timeoutMs = realTime ? int(std::clamp<TimeTicks>((deadline - now() + 999'999) / 1'000'000, 0, 60'000)) : 0;
    // Released during the wait, or post and stop would block until it ended.
    lock.unlock();
    m_sources->wait(timeoutMs);
    lock.lock();
    if (!realTime && deadline != kDistantFuture && m_posted.empty() && !m_stopRequested.load())
        m_clock->waitUntil(deadline, lock, m_wake);
}

uint64_t RunLoop::addFileDescriptorSource(int fd, std::function<void()> onReadable, std::function<bool()> hasBuffered)
{
    return m_sources->add(fd, std::move(onReadable), std::move(hasBuffered));
}

void RunLoop::removeFileDescriptorSource(uint64_t id) { m_sources->remove(id); }

void RunLoop::run()
{
    runMode(kDefaultRunLoopMode, kDistantFuture);
}

void RunLoop::stop()
{
    {
        // The flag is set under the lock although it is atomic; otherwise it could change between
        // the check in waitForWork and the wait, and the wake-up would be missed.
        std::lock_guard lock(m_mutex);
        m_stopRequested = true;
    }
    m_wake.notify_all();
    m_sources->wake();
}

void RunLoop::advance(double seconds, const std::string& mode)
{
    // The limit is in the loop's own clock, so a test's clock goes from one timer date to the next
    // up to it. A stop request ends the advance early.
    TimeTicks limit = now() + ticksFromSeconds(seconds);
    runMode(mode, limit);
}

} // namespace base
