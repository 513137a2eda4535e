#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/Clock.h"
#include "base/Value.h"

namespace base {

class FileDescriptorSources;
class Timer;

// Run-loop modes, with the platform's names.
inline constexpr const char* kDefaultRunLoopMode = "kCFRunLoopDefaultMode";
inline constexpr const char* kModalPanelRunLoopMode = "NSModalPanelRunLoopMode";
inline constexpr const char* kEventTrackingRunLoopMode = "NSEventTrackingRunLoopMode";
// Stands for the three modes above: a source added for it fires in each of them.
inline constexpr const char* kRunLoopCommonModes = "kCFRunLoopCommonModes";

using RunLoopModes = std::vector<std::string>;

// True when a source added for `modes` may fire while the loop runs in `mode`.
bool modesInclude(const RunLoopModes& modes, std::string_view mode);

// The main run loop: timers, delayed performs, work posted from other threads,
// observers of each pass, and nested runs in a given mode (a modal panel runs
// it in the modal-panel mode, where only sources of that mode fire).
//
// One pass: work posted from other threads runs, then every timer due in the
// current mode fires in due order, then the end-of-pass observers run. When no
// more work is ready the before-waiting (idle) observers run, and the loop waits
// on its clock for the next due timer, for posted work, or for the run's limit.
class RunLoop {
public:
    enum class Activity { EndOfPass, BeforeWaiting };
    enum class RunResult { Finished, Stopped, TimedOut };

    // The main run loop, bound to the thread that first asks for it.
    static RunLoop* main();
    static bool isMainThread();
    // A fresh main run loop on the calling thread, with the given clock.
    static void resetMainForTesting(std::shared_ptr<Clock> clock);

    explicit RunLoop(std::shared_ptr<Clock> clock);
    ~RunLoop();

    Clock& clock() const { return *m_clock; }
    TimeTicks now() const { return m_clock->now(); }
    // The mode of the innermost run; empty when the loop is not running.
    std::string currentMode() const;
    int runDepth() const { return static_cast<int>(m_modeStack.size()); }

    void addTimer(const std::shared_ptr<Timer>& timer, const RunLoopModes& modes = { kDefaultRunLoopMode });

    // Runs `action` after `delay` seconds on behalf of `target`, with a
    // selector-like key and an argument, so that the request can be cancelled.
    void performAfterDelay(const void* target, std::string key, Value argument, double delay,
                           std::function<void()> action, const RunLoopModes& modes = { kDefaultRunLoopMode });
    // The same for an owner that may go first: a dead owner's perform does not
    // run, and a live one is kept alive while its action runs. The owner's
    // address is the target for cancelPerforms.
    void performAfterDelay(const std::weak_ptr<const void>& owner, std::string key, Value argument, double delay,
                           std::function<void()> action, const RunLoopModes& modes = { kDefaultRunLoopMode });
    void cancelPerforms(const void* target);
    void cancelPerforms(const void* target, std::string_view key, const Value& argument);
    size_t pendingPerformCount(const void* target) const;

    // Thread-safe: queues work that runs on the loop's thread at its next pass.
    void post(std::function<void()> task);

    // The id is unique in the process, so removing it from a loop that never
    // issued it (one that replaced this loop) touches no other observer.
    uint64_t addObserver(Activity activity, const RunLoopModes& modes, std::function<void()> callback);
    void removeObserver(uint64_t id);

    // Watches a file descriptor in every mode (a display server's connection):
    // `onReadable` runs on the loop's thread in a pass where the descriptor can
    // be read, or where `hasBuffered` says that data already taken from it
    // waits (a client library's own queue). While any is watched, the loop
    // waits on them beside its timers and posted work. 0 for a bad descriptor.
    uint64_t addFileDescriptorSource(int fd, std::function<void()> onReadable,
                                     std::function<bool()> hasBuffered = nullptr);
    void removeFileDescriptorSource(uint64_t id);

    // Runs the loop in `mode` until stopped or until the clock reaches `limit`.
    RunResult runMode(const std::string& mode, TimeTicks limit);
    // Runs in the default mode until stopped.
    void run();
    // Thread-safe: stops the innermost run.
    void stop();
    // Runs `mode` for `seconds` of clock time: with the manual clock of the tests,
    // every timer due by then fires at its own due time without sleeping.
    void advance(double seconds, const std::string& mode = kDefaultRunLoopMode);
    // Runs what is ready now in `mode` without moving time.
    void runPending(const std::string& mode = kDefaultRunLoopMode) { runMode(mode, now()); }

    // On a clock that jumps (virtual time): when the next timer that fires
    // only once is more than `seconds` away, the loop jumps straight to it,
    // and a repeating timer due before then fires once there (as after the
    // computer slept) instead of at every interval on the way. A long idle
    // stretch then costs nothing. 0, the default, turns it off; a real clock
    // ignores it.
    void setIdleSkip(double seconds) { m_idleSkip = seconds; }
    double idleSkip() const { return m_idleSkip; }

private:
    friend class Timer;
    struct TimerKey {
        TimeTicks date;
        uint64_t sequence;
        auto operator<=>(const TimerKey&) const = default;
    };
    struct TimerEntry {
        std::shared_ptr<Timer> timer;
        RunLoopModes modes;
    };
    struct PerformRequest {
        const void* target;
        std::string key;
        Value argument;
        std::weak_ptr<Timer> timer;
    };
    struct Observer {
        uint64_t id;
        Activity activity;
        RunLoopModes modes;
        std::function<void()> callback;
    };

    void passOnce(const std::string& mode);
    void runPostedTasks();
    void fireDueTimers(const std::string& mode);
    void runObservers(Activity activity, const std::string& mode);
    bool hasReadyWork(const std::string& mode);
    TimeTicks nextTimerDate(const std::string& mode) const;
    // The date to wait for: the next timer's, or past an idle stretch the
    // next one-shot timer's (see setIdleSkip).
    TimeTicks wakeDate(const std::string& mode) const;
    void rescheduleTimer(Timer* timer, TimeTicks date);
    void removeTimer(Timer* timer);
    void forgetPerform(const Timer* timer);
    void waitForWork(const std::string& mode, TimeTicks limit);

    std::shared_ptr<Clock> m_clock;
    std::thread::id m_thread;
    std::vector<std::string> m_modeStack;
    std::map<TimerKey, TimerEntry> m_timers;
    std::map<const Timer*, TimerKey> m_timerKeys;
    uint64_t m_nextSequence { 1 };
    double m_idleSkip { 0 };
    std::vector<PerformRequest> m_performs;
    std::vector<Observer> m_observers;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_posted;
    std::atomic<bool> m_stopRequested { false };
    std::unique_ptr<FileDescriptorSources> m_sources;
};

} // namespace base
