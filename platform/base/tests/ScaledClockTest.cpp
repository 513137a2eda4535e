// A clock that runs faster than the one under it: its dates, its waits and
// its wall-clock dates keep the factor.
#include <gtest/gtest.h>

#include "base/ScaledClock.h"

namespace base {
namespace {

TEST(ScaledClockTest, TimeAndWaitsRunByTheFactor)
{
    struct Case {
        double factor;
        double underlyingSeconds;
        double scaledSeconds;
    };
    const Case cases[] = {
        { 4, 1.0, 4.0 },
        { 0.5, 2.0, 1.0 },
        { 2.5, 0.4, 1.0 },
        // Not a positive finite number: real pace.
        { 0, 3.0, 3.0 },
        { -2, 3.0, 3.0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        auto underlying = std::make_shared<ManualClock>(1000.0);
        // The underlying clock already stands at 10 s when the scaled clock is built, so a reading
        // of 0 shows that scaled time counts from construction.
        underlying->setNow(ticksFromSeconds(10));
        ScaledClock clock(underlying, c.factor);
        EXPECT_EQ(clock.now(), 0) << "starts at its own zero";
        underlying->setNow(ticksFromSeconds(10 + c.underlyingSeconds));
        EXPECT_NEAR(secondsFromTicks(clock.now()), c.scaledSeconds, 1e-9);
        // The start of 1000 s and the 10 s passed before construction stay unscaled, giving 1010.
        // With factor 4, one more second reads as 1014.
        EXPECT_NEAR(clock.wallSeconds(), 1010.0 + c.scaledSeconds, 1e-6);
    }
}

TEST(ScaledClockTest, WaitingForADateWaitsUntilTheClockReadsIt)
{
    for (double factor : { 3.0, 7.0, 0.25 }) {
        SCOPED_TRACE(factor);
        auto underlying = std::make_shared<ManualClock>();
        ScaledClock clock(underlying, factor);
        std::mutex mutex;
        std::condition_variable wake;
        std::unique_lock lock(mutex);
        const TimeTicks deadline = ticksFromSeconds(1.0) + 1;
        // No other thread moves the manual clock or notifies wake, so the wait itself has to bring
        // the time forward. With factor 7 one underlying tick is worth seven scaled ones, so the
        // deadline may be overshot by about one factor.
        clock.waitUntil(deadline, lock, wake);
        EXPECT_GE(clock.now(), deadline) << "never wakes before the date";
        EXPECT_LE(clock.now(), deadline + static_cast<TimeTicks>(factor) + 1) << "nor much after it";
    }
}

} // namespace
} // namespace base
