// The shared timers: entries run at their own intervals on the ticks of
// their timer, which runs only while it has entries.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "base/Subscriptions.h"
#include "core/VMTimer.h"
#include "ui/test/UITest.h"

namespace confui::test {
namespace {

// Drives the timers on the manual clock and checks when entries run, when they go, and when the
// timer itself starts and stops. Adding to an idle timer ticks at once, so several tests first add
// a long entry for observerB. That entry takes up the starting tick, is not due within the test,
// and keeps the timer running for the entry under test.
class VMTimerTest : public ui::test::UITest {
protected:
    // Ticks of a timer of that period, on the manual clock.
    void ticks(float period, int count)
    {
        // One advance per tick, not a single jump of count x period, so the work due at each tick
        // is done before the clock moves on.
        for (int i = 0; i < count; ++i)
            advance(period);
    }
    // Only the addresses of these two matter, as the observer half of an entry's key; their values
    // are not read.
    int observerA { 0 };
    int observerB { 0 };
};

TEST_F(VMTimerTest, AnEntryRunsAtItsOwnIntervalOnARunningTimer)
{
    VMTimer& timer = *VMTimer::shareTimer_0_1();
    std::vector<uint64_t> runs;
    ASSERT_TRUE(timer.addObserver(&observerB, 1, 5.0f, 0, [](uint64_t, float) { }));
    ASSERT_TRUE(timer.isRunning());
    ASSERT_TRUE(timer.addObserver(&observerA, 2, 0.5f, 0, [&](uint64_t count, float) { runs.push_back(count); }));

    ticks(0.1f, 4);
    EXPECT_TRUE(runs.empty());
    ticks(0.1f, 1);
    EXPECT_EQ(runs, std::vector<uint64_t> { 1 }) << "the fifth tick after the add";
    ticks(0.1f, 5);
    EXPECT_EQ(runs, (std::vector<uint64_t> { 1, 2 })) << "and again five ticks later";
}

TEST_F(VMTimerTest, TheFirstEntryStartsTheTimerWithATickAtOnce)
{
    VMTimer& timer = *VMTimer::shareTimer_1_0();
    int runs = 0;
    // The shared timer has to be idle here, or the add below would not be the first and would
    // bring no tick at once.
    ASSERT_FALSE(timer.isRunning());
    // The 1 before the handler limits the entry to a single run, where 0 lets it repeat. The
    // interval equals the timer's period, so the starting tick alone makes it due.
    ASSERT_TRUE(timer.addObserver(&observerA, 4, 1.0f, 1, [&](uint64_t, float) { ++runs; }));
    EXPECT_EQ(runs, 1) << "runs at once";
    EXPECT_FALSE(timer.isExistObserver(&observerA, 4)) << "removed in that tick";
    EXPECT_FALSE(timer.isRunning()) << "and the timer stops";
    ticks(1.0f, 3);
    EXPECT_EQ(runs, 1);
}

TEST_F(VMTimerTest, ReAddingRestartsTheTimeAndKeepsTheFirstHandler)
{
    VMTimer& timer = *VMTimer::shareTimer_1_0();
    std::vector<char> runs;
    timer.addObserver(&observerB, 1, 100.0f, 0, [](uint64_t, float) { });
    timer.addObserver(&observerA, 9, 3.0f, 0, [&](uint64_t, float) { runs.push_back('f'); });
    ticks(1.0f, 2);
    // Two of the 3 s have passed. This add succeeds but only resets the elapsed time: the run
    // comes at tick 2 + 3 = 5 instead of tick 3, and the new interval and handler are both
    // dropped.
    EXPECT_TRUE(timer.addObserver(&observerA, 9, 1.0f, 0, [&](uint64_t, float) { runs.push_back('s'); }));
    EXPECT_EQ(timer.itemCount(), 2u);
    ticks(1.0f, 2);
    EXPECT_TRUE(runs.empty()) << "the time started again";
    ticks(1.0f, 1);
    EXPECT_EQ(runs, std::vector<char> { 'f' });
    EXPECT_FLOAT_EQ(timer.getTimerItemWithObserve(&observerA, 9)->interval(), 3.0f);
}

TEST_F(VMTimerTest, AnEntryTiedToSubscriptionsEndsWithThem)
{
    VMTimer& timer = *VMTimer::shareTimer_1_0();
    int runs = 0;
    {
        base::Subscriptions owner;
        ASSERT_TRUE(timer.addObserverFor(owner, &observerA, 11, 20.0f, 0, [&](uint64_t, float) { ++runs; }));
        EXPECT_TRUE(timer.isExistObserver(&observerA, 11));
    }
    EXPECT_FALSE(timer.isExistObserver(&observerA, 11)) << "gone with its owner";

    // Declared after runs, so it ends the entry before the counter used by the handler goes out of
    // scope.
    base::Subscriptions next;
    ASSERT_TRUE(timer.addObserverFor(next, &observerA, 11, 1.0f, 0, [&](uint64_t, float) { ++runs; }));
    // The timer was empty, so the add above has already ticked once. Counting from here makes the
    // check depend on the clocked ticks.
    const int before = runs;
    ticks(1.0f, 2);
    EXPECT_GT(runs, before) << "a new owner under the same key gets its own handler";

    base::Subscriptions refused;
    EXPECT_FALSE(timer.addObserverFor(refused, &observerB, 1, 0.0f, 0, [](uint64_t, float) { }));
}

TEST_F(VMTimerTest, RemovalsByObserverTagAndBoth)
{
    VMTimer& timer = *VMTimer::shareTimer_0_1();
    const auto noop = [](uint64_t, float) { };
    timer.addObserver(&observerA, 15, 0.1f, 0, noop);
    timer.addObserver(&observerB, 15, 0.1f, 0, noop);
    timer.addObserver(&observerB, 3, 0.5f, 0, noop);
    timer.addObserver(&observerA, 2, 0.2f, 0, noop);

    timer.removeObserverWithTag(15);
    EXPECT_FALSE(timer.isExistObserver(&observerA, 15));
    EXPECT_FALSE(timer.isExistObserver(&observerB, 15));
    EXPECT_EQ(timer.itemCount(), 2u);
    timer.removeObserver(&observerB, 3);
    // Removing a key that is already gone does nothing; observerA's entry with tag 2 still keeps
    // the timer running.
    timer.removeObserver(&observerB, 3);
    EXPECT_TRUE(timer.isRunning());
    // Needs no timer or tag: it drops the observer's entries by address alone, here the last one
    // left.
    VMTimer::removeObserverFromSharedTimers(&observerA);
    EXPECT_EQ(timer.itemCount(), 0u);
    EXPECT_FALSE(timer.isRunning()) << "no entries, no platform timer";
}

TEST_F(VMTimerTest, RefusedAddsChangeNothing)
{
    VMTimer& timer = *VMTimer::shareTimer_0_1();
    const auto noop = [](uint64_t, float) { };
    EXPECT_FALSE(timer.addObserver(&observerA, 1, 0.0f, 0, noop));
    EXPECT_FALSE(timer.addObserver(&observerA, 1, -1.0f, 0, noop));
    EXPECT_FALSE(timer.addObserver(&observerA, 1, 0.5f, 0, nullptr));
    EXPECT_FALSE(timer.addObserver(nullptr, 1, 0.5f, 0, noop));
    EXPECT_EQ(timer.itemCount(), 0u);
    EXPECT_FALSE(timer.isRunning());
    EXPECT_FLOAT_EQ(VMTimer::create(0.00001f)->interval(), 1.0f) << "a period too short becomes 1 s";
}

TEST_F(VMTimerTest, OffTheMainThreadTheSharedTimersAreNil)
{
    // Starts as a non-null marker that is not dereferenced, so a null afterwards can only come
    // from the call. The join comes before the read, which keeps the two threads apart.
    VMTimer* fromBackground = reinterpret_cast<VMTimer*>(1);
    std::thread([&] { fromBackground = VMTimer::shareTimer_0_1(); }).join();
    EXPECT_EQ(fromBackground, nullptr);
}

TEST_F(VMTimerTest, AnEntryRemovedByAnEarlierHandlerDoesNotRunInThatTick)
{
    VMTimer& timer = *VMTimer::shareTimer_0_1();
    std::vector<char> runs;
    timer.addObserver(&observerB, 1, 100.0f, 0, [](uint64_t, float) { });
    timer.addObserver(&observerA, 1, 0.1f, 0, [&](uint64_t, float) {
        runs.push_back('a');
        // observerB's entry with tag 2 is due in this same tick but was added later, so its turn
        // comes after this removal. The tick must check that an entry still exists before running
        // it.
        VMTimer::shareTimer_0_1()->removeObserver(&observerB, 2);
    });
    timer.addObserver(&observerB, 2, 0.1f, 0, [&](uint64_t, float) { runs.push_back('b'); });
    ticks(0.1f, 1);
    EXPECT_EQ(runs, std::vector<char> { 'a' });
}

TEST_F(VMTimerTest, TicksGoOnDuringAModalPanel)
{
    VMTimer& timer = *VMTimer::shareTimer_0_1();
    timer.addObserver(&observerB, 1, 100.0f, 0, [](uint64_t, float) { });
    int runs = 0;
    timer.addObserver(&observerA, 1, 0.1f, 0, [&](uint64_t, float) { ++runs; });
    // Advances the loop in the modal panel's mode only; a timer scheduled just for the default
    // mode would miss this tick.
    runLoop().advance(0.1f, base::kModalPanelRunLoopMode);
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace confui::test
