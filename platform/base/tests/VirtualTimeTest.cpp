/*
 * Runs timers of up to an hour on the main run loop under virtual time, checking that they fire in
 * due order while hardly any real time passes.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "base/RunLoop.h"
#include "base/Subscriptions.h"
#include "base/VirtualTime.h"
#include "base/test/PlatformTest.h"

namespace base {
namespace {

class VirtualTimeTest : public test::PlatformTest { };

TEST_F(VirtualTimeTest, AnHourOfTimedWorkRunsAtOnceInItsOrderOnTheMainRunLoop)
{
    useVirtualTimeOnMainRunLoop();
    auto* loop = RunLoop::main();
    const TimeTicks start = loop->now();
    std::vector<double> ranAt;
    Subscriptions subscriptions;
    // The delays are not in ascending order, so the expected order must come from due times rather
    // than from scheduling.
    for (double delay : { 3600.0, 0.5, 120.0 })
        subscriptions.afterDelay(delay, [&, delay] {
            ranAt.push_back(secondsFromTicks(loop->now() - start));
            if (delay == 3600.0)
                loop->stop();
        });

    const auto realStart = std::chrono::steady_clock::now();
    loop->run();

    EXPECT_EQ(ranAt, (std::vector<double> { 0.5, 120.0, 3600.0 }));
    EXPECT_LT(std::chrono::steady_clock::now() - realStart, std::chrono::seconds(5));
}

} // namespace
} // namespace base
