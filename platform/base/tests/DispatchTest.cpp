/*
 * Checks the helpers that put work on the main run loop, spread it over threads, repeat it on a
 * timer or run it once. The test thread is the main thread and drives the loop by hand:
 * runPending() makes a pass and advance() moves the time, so delays need no real waiting. Work
 * handed over from other threads therefore runs only when the test turns the loop.
 */
#include "base/Dispatch.h"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"

namespace base {
namespace {

class DispatchTest : public test::PlatformTest { };

TEST_F(DispatchTest, MainAsyncRunsAtTheNextPassInAnyCommonMode)
{
    int ran = 0;
    dispatch::mainAsync([&] { ++ran; });
    EXPECT_EQ(ran, 0);
    // Work posted without a mode also runs while the loop is in the modal panel mode.
    runLoop().runPending(kModalPanelRunLoopMode);
    EXPECT_EQ(ran, 1);
}

TEST_F(DispatchTest, MainAfterWaitsForItsDelayAlsoWhenAskedFromAnotherThread)
{
    std::vector<std::string> ran;
    dispatch::mainAfter(0.5, [&] { ran.push_back("main"); });
    // Joining first makes sure the request is in place before time moves. It is due at 0.2, ahead
    // of the earlier request at 0.5, so the order follows the due times.
    std::thread([&] { dispatch::mainAfter(0.2, [&] { ran.push_back("thread"); }); }).join();
    advance(0.1);
    EXPECT_TRUE(ran.empty());
    advance(0.4);
    EXPECT_EQ(ran, (std::vector<std::string> { "thread", "main" }));
}

// Every iteration runs once, the first on the caller's thread and the others
// each on a thread of its own, all of them done when apply returns.
TEST_F(DispatchTest, ApplyRunsEachIterationOnceAtOnceAndReturnsWhenAllHaveRun)
{
    for (size_t iterations : { size_t(0), size_t(1), size_t(4) }) {
        SCOPED_TRACE(iterations);
        std::vector<std::atomic<int>> runs(iterations);
        std::vector<std::thread::id> threads(iterations);
        dispatch::apply(iterations, [&](size_t i) {
            // Each iteration writes only its own element, so the ids need no lock.
            threads[i] = std::this_thread::get_id();
            ++runs[i];
        });
        for (size_t i = 0; i < iterations; ++i) {
            EXPECT_EQ(runs[i].load(), 1) << i;
            EXPECT_EQ(threads[i] == std::this_thread::get_id(), i == 0) << i;
        }
    }
}

TEST_F(DispatchTest, MainSyncRunsAtOnceOnTheMainThread)
{
    int ran = 0;
    dispatch::mainSync([&] { ++ran; });
    EXPECT_EQ(ran, 1);
}

TEST_F(DispatchTest, MainSyncFromAnotherThreadWaitsUntilTheMainLoopHasRunTheWork)
{
    std::atomic<bool> returned { false };
    std::thread::id ranOn;
    std::thread worker([&] {
        dispatch::mainSync([&] { ranOn = std::this_thread::get_id(); });
        returned = true;
    });
    // The worker is blocked until this thread turns the loop; joining it first would leave both
    // waiting for each other.
    while (!returned)
        runLoop().runPending();
    worker.join();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(DispatchTest, TimerSourceFirstFiresAtStartThenEveryInterval)
{
    std::vector<TimeTicks> ticks;
    auto source = dispatch::TimerSource::create([&] { ticks.push_back(runLoop().now()); });
    source->setTimer(0.1, 0.1, 0.001);
    advance(0.5);
    EXPECT_TRUE(ticks.empty()) << "a source does nothing until resumed";
    source->resume();
    advance(0.35);
    // The start delay counts from resume() at 0.5, not from setTimer(): ticks fall at 0.6, 0.7 and
    // 0.8, and the next would come after 0.85.
    EXPECT_EQ(ticks, (std::vector<TimeTicks> { ticksFromSeconds(0.6), ticksFromSeconds(0.7), ticksFromSeconds(0.8) }));
    source->cancel();
    advance(1.0);
    EXPECT_EQ(ticks.size(), 3u);
    EXPECT_DOUBLE_EQ(source->leeway(), 0.001);
}

TEST_F(DispatchTest, DroppingTheSourceStopsIt)
{
    int fired = 0;
    auto source = dispatch::TimerSource::create([&] { ++fired; });
    source->setTimer(0.1, 0.1, 0);
    source->resume();
    advance(0.25);
    source.reset();
    advance(1.0);
    // Ticks at 0.1 and 0.2 came before the source was dropped at 0.25.
    EXPECT_EQ(fired, 2);
}

TEST_F(DispatchTest, OnceRunsOnce)
{
    // A flag of the test's own, so the test also holds when repeated in one process.
    dispatch::OnceFlag flag;
    int ran = 0;
    for (int i = 0; i < 3; ++i)
        dispatch::once(flag, [&] { ++ran; });
    EXPECT_EQ(ran, 1);
}

} // namespace
} // namespace base
