/*
 * Runs the main run loop in a given mode until a condition holds or real time runs out. An
 * observer tests the condition after each pass and stops the loop, while a watchdog thread stops
 * it at the limit, even if the loop's own clock stands still.
 */
#include "base/test/RunLoopWait.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "base/RunLoop.h"

namespace base::test {

namespace {

// Stops the main run loop once after `seconds` of real time, unless dismissed.
class Watchdog {
public:
    explicit Watchdog(double seconds)
        : m_thread([this, seconds] { watch(seconds); })
    {
    }
    ~Watchdog()
    {
        {
            // Set under the lock, so watch() cannot miss it between testing the flag and going to
            // sleep.
            std::lock_guard lock(m_mutex);
            m_dismissed = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    bool fired() const
    {
        std::lock_guard lock(m_mutex);
        return m_fired;
    }

private:
    void watch(double seconds)
    {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return m_dismissed; }))
            return;
        m_fired = true;
        // Posted rather than called directly, so stop() runs on the loop itself.
        base::RunLoop::main()->post([] { base::RunLoop::main()->stop(); });
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_dismissed { false };
    bool m_fired { false };
    // Declared last: members are initialized in this order, so the mutex and flags exist before
    // the thread uses them.
    std::thread m_thread;
};

} // namespace

bool runUntil(const std::function<bool()>& done, double realSeconds, const std::string& mode)
{
    auto* loop = base::RunLoop::main();
    if (done())
        return true;
    auto observer = loop->addObserver(base::RunLoop::Activity::EndOfPass, { mode }, [&] {
        if (done())
            loop->stop();
    });
    {
        Watchdog watchdog(realSeconds);
        while (!done() && !watchdog.fired())
            loop->runMode(mode, base::kDistantFuture);
    }
    loop->removeObserver(observer);
    // Tested once more, so a condition met just as the watchdog fired still counts as success.
    if (done())
        return true;
    ADD_FAILURE() << "gave up waiting after " << realSeconds << " s";
    return false;
}

} // namespace base::test
