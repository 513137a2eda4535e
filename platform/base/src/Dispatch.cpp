/*
 * Runs work on the main run loop, now or after a delay, and spreads loop iterations over threads.
 * Calls from other threads are posted to the main loop first, so its timers are added there. A
 * timer source waits for resume, fires once after its start delay and then, if it has an interval,
 * hands over to a repeating timer. Cancelling is final.
 */
#include "base/Dispatch.h"

#include <future>
#include <thread>
#include <vector>

#include "base/RunLoop.h"
#include "base/Timer.h"

namespace base::dispatch {

namespace {
const RunLoopModes kMainQueueModes { kRunLoopCommonModes };

void scheduleOnMain(double delay, std::function<void()> work)
{
    auto timer = Timer::create(delay, false, [work = std::move(work)](Timer&) { work(); });
    RunLoop::main()->addTimer(timer, kMainQueueModes);
}
} // namespace

void mainAsync(std::function<void()> work) { RunLoop::main()->post(std::move(work)); }

void mainAfter(double delay, std::function<void()> work)
{
    // From another thread the delay starts when the main loop runs the posted work, not at the
    // call.
    if (RunLoop::isMainThread())
        scheduleOnMain(delay, std::move(work));
    else
        RunLoop::main()->post([delay, work = std::move(work)]() mutable { scheduleOnMain(delay, std::move(work)); });
}

void apply(size_t iterations, const std::function<void(size_t)>& work)
{
    // Also keeps iterations - 1 below from wrapping round to a huge number.
    if (iterations == 0)
        return;
    // One thread for each index but 0, which the caller runs itself. The jthread destructors join,
    // so apply returns after the last iteration and the reference to work stays valid until then.
    std::vector<std::jthread> helpers;
    helpers.reserve(iterations - 1);
    for (size_t i = 1; i < iterations; ++i)
        helpers.emplace_back([&work, i] { work(i); });
    work(0);
}

void mainSync(const std::function<void()>& work)
{
    // Posting from the main thread and then waiting would block the very loop that has to run the
    // work.
    if (RunLoop::isMainThread()) {
        work();
        return;
    }
    std::promise<void> done;
    auto finished = done.get_future();
    RunLoop::main()->post([&work, &done] {
        work();
        done.set_value();
    });
    finished.wait();
}

TimerSource::TimerSource(std::function<void()> handler)
    : m_handler(std::move(handler))
{
}

TimerSource::~TimerSource() { cancel(); }

std::shared_ptr<TimerSource> TimerSource::create(std::function<void()> handler)
{
    return std::shared_ptr<TimerSource>(new TimerSource(std::move(handler)));
}

void TimerSource::setTimer(double start, double interval, double leeway)
{
    m_start = start;
    m_interval = interval;
    m_leeway = leeway;
    // Before resume the values are just stored; afterwards a change drops the running timers and
    // starts again from the new start delay.
    if (m_resumed)
        arm();
}

void TimerSource::resume()
{
    if (m_resumed || m_cancelled)
        return;
    m_resumed = true;
    arm();
}

void TimerSource::cancel()
{
    m_cancelled = true;
    if (m_first)
        m_first->invalidate();
    if (m_repeating)
        m_repeating->invalidate();
    m_first.reset();
    m_repeating.reset();
}

void TimerSource::arm()
{
    if (m_first)
        m_first->invalidate();
    if (m_repeating)
        m_repeating->invalidate();
    m_repeating.reset();
    // The run loop holds the timers, so their callbacks keep a weak pointer: a strong one would
    // keep the source alive.
    std::weak_ptr<TimerSource> weak = self<TimerSource>();
    auto tick = [weak] {
        if (auto source = weak.lock(); source && !source->m_cancelled && source->m_handler)
            source->m_handler();
    };
    m_first = Timer::create(m_start, false, [weak, tick](Timer&) {
        auto source = weak.lock();
        if (!source || source->m_cancelled)
            return;
        // With start 2 and interval 5 the handler runs at about 2, 7 and 12. The repeating timer
        // is set up before the first tick so that a handler which cancels the source stops it as
        // well.
        if (source->m_interval > 0) {
            source->m_repeating = Timer::create(source->m_interval, true, [tick](Timer&) { tick(); });
            RunLoop::main()->addTimer(source->m_repeating, kMainQueueModes);
        }
        tick();
    });
    RunLoop::main()->addTimer(m_first, kMainQueueModes);
}

} // namespace base::dispatch
