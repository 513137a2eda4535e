/*
 * Checks the run loop and its clock: timers, delayed performs, observers, modes, nested runs and
 * work posted from other threads. Most tests use the fixture's main loop on a manual clock, where
 * advance() jumps from one due time to the next and runs handlers on the way, so times can be
 * compared exactly. A source fires only while the loop runs in one of its modes. The threaded
 * tests wait for a task to stop the loop and not for time to pass.
 */
#include "base/RunLoop.h"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/Timer.h"
#include "base/test/PlatformTest.h"

namespace base {
namespace {

class RunLoopTest : public test::PlatformTest { };

TEST_F(RunLoopTest, RepeatingTimerFiresOncePerIntervalAtItsOwnTime)
{
    std::vector<TimeTicks> firedAt;
    // Each handler sees the clock at its own due time, not at the end of the advance: 0.1, 0.2 and
    // so on up to 1.0, which makes ten.
    auto timer = Timer::scheduled(0.1, true, [&](Timer&) { firedAt.push_back(runLoop().now()); });
    advance(1.0);
    ASSERT_EQ(firedAt.size(), 10u);
    for (size_t i = 0; i < firedAt.size(); ++i)
        EXPECT_EQ(firedAt[i], ticksFromSeconds(0.1 * static_cast<double>(i + 1)));
    EXPECT_EQ(runLoop().now(), ticksFromSeconds(1.0));
    timer->invalidate();
    advance(1.0);
    EXPECT_EQ(firedAt.size(), 10u);
}

TEST_F(RunLoopTest, TimersFireInDueOrderIncludingThoseScheduledDuringTheAdvance)
{
    std::vector<std::string> order;
    // Timers due at the same time fire in the order they were added, so "c" comes before "d". "b"
    // is set at 0.1 for 0.1 later, so it is due at 0.2, ahead of both. The returned timers are
    // dropped, as the loop keeps them alive.
    Timer::scheduled(0.3, false, [&](Timer&) { order.push_back("c"); });
    Timer::scheduled(0.1, false, [&](Timer&) {
        order.push_back("a");
        Timer::scheduled(0.1, false, [&](Timer&) { order.push_back("b"); });
    });
    Timer::scheduled(0.3, false, [&](Timer&) { order.push_back("d"); });
    advance(0.5);
    EXPECT_EQ(order, (std::vector<std::string> { "a", "b", "c", "d" }));
}

TEST_F(RunLoopTest, OneShotTimerAndFireNow)
{
    int fired = 0;
    auto oneShot = Timer::scheduled(1.0, false, [&](Timer&) { ++fired; });
    oneShot->fire();
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(oneShot->isValid()) << "firing a one-shot timer invalidates it";
    advance(2.0);
    EXPECT_EQ(fired, 1);

    auto repeating = Timer::scheduled(1.0, true, [&](Timer&) { ++fired; });
    // The count goes to 2 here and to 3 at the timer's normal time, one second after it was
    // scheduled.
    repeating->fire();
    EXPECT_TRUE(repeating->isValid());
    advance(1.0);
    EXPECT_EQ(fired, 3) << "fire() does not move the repeating schedule";
}

TEST_F(RunLoopTest, TimerInvalidatingItselfInItsHandlerIsSafe)
{
    int fired = 0;
    // The captured pointer belongs to the handler. Reading it after invalidate() shows that the
    // handler is not destroyed while it is still running.
    auto timer = Timer::scheduled(0.1, true, [&fired, keep = std::make_shared<int>(1)](Timer& t) {
        ++fired;
        t.invalidate();
        EXPECT_EQ(*keep, 1);
    });
    // Drops the test's reference, so nothing but the loop keeps the timer alive when it fires.
    timer.reset();
    advance(1.0);
    EXPECT_EQ(fired, 1);
}

TEST_F(RunLoopTest, SetFireDateMovesTheTimer)
{
    int fired = 0;
    auto timer = Timer::scheduled(10.0, false, [&](Timer&) { ++fired; });
    // Moves the due time from 10 seconds to 0.5; the new date is absolute, hence the added now().
    timer->setFireDate(runLoop().now() + ticksFromSeconds(0.5));
    advance(0.5);
    EXPECT_EQ(fired, 1);
}

TEST_F(RunLoopTest, DelayedPerformsCanBeCancelledByTargetOrByKeyAndArgument)
{
    int targetA = 0, targetB = 0;
    std::vector<std::string> ran;
    // The label is captured by value because the block runs long after this helper has returned;
    // it tells which perform ran.
    auto perform = [&](const void* target, const char* key, Value argument, const char* label) {
        runLoop().performAfterDelay(target, key, argument, 0.5, [&ran, label] { ran.push_back(label); });
    };
    perform(&targetA, "refresh:", 1, "a1");
    perform(&targetA, "refresh:", 2, "a2");
    perform(&targetA, "other", Value(), "a3");
    perform(&targetB, "refresh:", 1, "b1");

    // Target, key and argument must all match, so only "a1" goes. "a2" differs in argument, "a3"
    // in key and "b1" in target, which leaves two for target A.
    runLoop().cancelPerforms(&targetA, "refresh:", 1);
    EXPECT_EQ(runLoop().pendingPerformCount(&targetA), 2u);
    advance(1.0);
    EXPECT_EQ(ran, (std::vector<std::string> { "a2", "a3", "b1" }));

    ran.clear();
    perform(&targetA, "refresh:", 1, "a1");
    perform(&targetB, "refresh:", 1, "b1");
    // Without a key, everything pending for the target is cancelled, whatever its key or argument.
    runLoop().cancelPerforms(&targetA);
    advance(1.0);
    EXPECT_EQ(ran, (std::vector<std::string> { "b1" }));
    EXPECT_EQ(runLoop().pendingPerformCount(&targetA), 0u);
}

TEST_F(RunLoopTest, AWeakOwnersPerformRunsOnlyWhileTheOwnerLives)
{
    struct Owner {
        int runs { 0 };
    };
    auto live = std::make_shared<Owner>();
    auto dying = std::make_shared<Owner>();
    auto cancelled = std::make_shared<Owner>();
    for (const auto& owner : { live, dying, cancelled })
        runLoop().performAfterDelay(owner, "step", {}, 0.1, [raw = owner.get()] { ++raw->runs; });
    EXPECT_EQ(runLoop().pendingPerformCount(cancelled.get()), 1u);
    runLoop().cancelPerforms(cancelled.get());
    // Releases the last strong reference before the perform is due; running it now would write to
    // freed memory.
    dying.reset();

    advance(0.1);
    EXPECT_EQ(live->runs, 1);
    EXPECT_EQ(cancelled->runs, 0);
    EXPECT_EQ(runLoop().pendingPerformCount(live.get()), 0u);

    // An owner that is already empty is never run for, even with no delay.
    runLoop().performAfterDelay(std::weak_ptr<Owner>(), "step", {}, 0, [] { FAIL() << "no owner, no perform"; });
    advance(0.1);
}

TEST_F(RunLoopTest, AnObserverIdOfAReplacedLoopRemovesNothingFromItsSuccessor)
{
    auto oldId = runLoop().addObserver(RunLoop::Activity::EndOfPass, { kDefaultRunLoopMode }, [] { });
    // Replaces the main loop, so oldId now belongs to a loop that is gone.
    RunLoop::resetMainForTesting(std::make_shared<ManualClock>());
    int passes = 0;
    auto newId = runLoop().addObserver(RunLoop::Activity::EndOfPass, { kDefaultRunLoopMode }, [&] { ++passes; });
    EXPECT_NE(newId, oldId);
    // If ids started over in each loop, this stale one could remove the new observer and the pass
    // below would go uncounted.
    runLoop().removeObserver(oldId);
    runLoop().runPending();
    EXPECT_EQ(passes, 1);
}

TEST_F(RunLoopTest, NestedModalRunFiresOnlySourcesOfItsMode)
{
    std::vector<std::string> events;
    Timer::scheduled(0.2, false, [&](Timer&) { events.push_back("default-timer"); });
    auto modalTimer = Timer::create(0.2, false, [&](Timer&) { events.push_back("modal-timer"); });
    runLoop().addTimer(modalTimer, { kModalPanelRunLoopMode });
    auto commonTimer = Timer::create(0.3, false, [&](Timer&) { events.push_back("common-timer"); });
    // The common modes include the modal one, so this timer fires inside the nested run too.
    runLoop().addTimer(commonTimer, { kRunLoopCommonModes });

    // A default-mode timer opens a "modal panel" that runs the loop for 0.5 s.
    Timer::scheduled(0.1, false, [&](Timer&) {
        events.push_back("modal-begin:" + runLoop().currentMode());
        // The nested run lasts from 0.1 to 0.6. The modal timer at 0.2 and the common one at 0.3
        // fire within it; the default timer, also due at 0.2, has to wait until it returns and so
        // comes last.
        runLoop().runMode(kModalPanelRunLoopMode, runLoop().now() + ticksFromSeconds(0.5));
        events.push_back("modal-end");
    });
    advance(1.0);
    EXPECT_EQ(events, (std::vector<std::string> { "modal-begin:kCFRunLoopDefaultMode", "modal-timer", "common-timer",
                                                  "modal-end", "default-timer" }));
}

TEST_F(RunLoopTest, StopEndsTheInnermostRunWithItsResult)
{
    RunLoop::RunResult inner {};
    Timer::scheduled(0.1, false, [&](Timer&) {
        Timer::create(0, false, nullptr); // a timer never added does nothing
        // Added at 0.1, so due at 0.3, in the only mode the nested run serves.
        auto stopper = Timer::create(0.2, false, [&](Timer&) { runLoop().stop(); });
        runLoop().addTimer(stopper, { kModalPanelRunLoopMode });
        // With no real deadline, only stop() can end this run. The stop must not carry over to the
        // outer run, which goes on to its own deadline at 1.0.
        inner = runLoop().runMode(kModalPanelRunLoopMode, kDistantFuture);
    });
    auto outer = runLoop().runMode(kDefaultRunLoopMode, ticksFromSeconds(1.0));
    EXPECT_EQ(inner, RunLoop::RunResult::Stopped);
    EXPECT_EQ(outer, RunLoop::RunResult::TimedOut);
    EXPECT_EQ(runLoop().now(), ticksFromSeconds(1.0));
}

TEST_F(RunLoopTest, ObserversRunAtEndOfPassAndWhenIdle)
{
    std::vector<std::string> events;
    runLoop().addObserver(RunLoop::Activity::EndOfPass, { kDefaultRunLoopMode }, [&] { events.push_back("end"); });
    auto idle = runLoop().addObserver(RunLoop::Activity::BeforeWaiting, { kRunLoopCommonModes }, [&] { events.push_back("idle"); });
    // Registered for the modal mode alone; runPending works in the default mode, so this one stays
    // silent.
    runLoop().addObserver(RunLoop::Activity::EndOfPass, { kModalPanelRunLoopMode }, [&] { events.push_back("modal-end"); });
    runLoop().post([&] { events.push_back("task"); });
    runLoop().runPending();
    EXPECT_EQ(events, (std::vector<std::string> { "task", "end", "idle" }));

    events.clear();
    runLoop().removeObserver(idle);
    // A pass with no work still reports its end.
    runLoop().runPending();
    EXPECT_EQ(events, (std::vector<std::string> { "end" }));
}

TEST_F(RunLoopTest, WorkPostedFromManyThreadsAllRunsOnTheMainThread)
{
    constexpr int kThreads = 8, kPerThread = 500;
    std::atomic<int> offMain { 0 };
    // A plain int is enough because the posted tasks, the only ones to change it, all run on the
    // main thread.
    int ran = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kPerThread; ++i)
                runLoop().post([&] {
                    if (!RunLoop::isMainThread())
                        ++offMain;
                    // The last of 8 × 500 = 4000 tasks stops the loop. A lost task would leave the
                    // run waiting for ever.
                    if (++ran == kThreads * kPerThread)
                        runLoop().stop();
                });
        });
    // Waits (on the work, not on time) until the last task stops the loop.
    auto result = runLoop().runMode(kDefaultRunLoopMode, kDistantFuture);
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(result, RunLoop::RunResult::Stopped);
    EXPECT_EQ(ran, kThreads * kPerThread);
    EXPECT_EQ(offMain, 0);
}

TEST_F(RunLoopTest, OtherThreadsAreNotTheMainThread)
{
    EXPECT_TRUE(RunLoop::isMainThread());
    bool onMain = true;
    // Joining at once makes sure the thread has written onMain before it is read.
    std::thread([&] { onMain = RunLoop::isMainThread(); }).join();
    EXPECT_FALSE(onMain);
}

TEST(SteadyClockTest, StopFromAnotherThreadWakesAWaitingLoop)
{
    RunLoop loop(std::make_shared<SteadyClock>());
    // The task may be posted before the loop starts to wait or during the wait, and must be run in
    // both cases.
    std::thread stopper([&] { loop.post([&] { loop.stop(); }); });
    EXPECT_EQ(loop.runMode(kDefaultRunLoopMode, kDistantFuture), RunLoop::RunResult::Stopped);
    stopper.join();
}

TEST(ClockTest, SecondsAndTicksRoundTrip)
{
    EXPECT_EQ(ticksFromSeconds(0.1) * 10, ticksFromSeconds(1.0));
    // One tick is a nanosecond, and negative times keep their sign.
    EXPECT_EQ(ticksFromSeconds(-0.5), -500'000'000);
    EXPECT_DOUBLE_EQ(secondsFromTicks(ticksFromSeconds(2.5)), 2.5);
    // 1e12 seconds would be 1e21 ticks, too many for 64 bits, so the result is the distant future
    // instead of an overflow.
    EXPECT_EQ(ticksFromSeconds(1e12), kDistantFuture);
}

// With an idle skip, a stretch longer than the skip before the next one-shot
// timer is crossed in one jump (a repeating timer fires once at its end); a
// shorter one, or any stretch without the skip, is ticked through.
TEST_F(RunLoopTest, AnIdleStretchIsSkippedToTheNextOneShotTimer)
{
    // At 0.01 seconds per tick a gap of 2 gives 200 ticks. A day would give 8,640,000, but is
    // longer than the 60-second skip and so gives one.
    struct Case {
        const char* what;
        double skip;
        double gap;
        size_t ticks;
    };
    for (const auto& c : { Case { "a day with the skip", 60, 86400, 1 }, Case { "a short gap with the skip", 60, 2, 200 },
                           Case { "a short gap without it", 0, 2, 200 } }) {
        SCOPED_TRACE(c.what);
        runLoop().setIdleSkip(c.skip);
        // The clock runs on from one case to the next, so times are taken from each case's own
        // start.
        const TimeTicks start = runLoop().now();
        size_t ticks = 0;
        TimeTicks endedAt = 0;
        auto ticker = Timer::scheduled(0.01, true, [&](Timer&) { ++ticks; });
        auto end = Timer::scheduled(c.gap, false, [&](Timer&) { endedAt = runLoop().now(); });
        advance(c.gap);
        EXPECT_EQ(endedAt, start + ticksFromSeconds(c.gap)) << "the one-shot timer fires at its own time";
        EXPECT_EQ(ticks, c.ticks);
        // A repeating timer left running would go on ticking in the next case, with a counter that
        // no longer exists.
        ticker->invalidate();
    }
    runLoop().setIdleSkip(0);
}

} // namespace
} // namespace base
