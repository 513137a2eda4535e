#pragma once

#include <functional>
#include <memory>

#include "base/Clock.h"
#include "base/RunLoop.h"
#include "base/test/PlatformTest.h"
#include "base/test/RunLoopWait.h"

namespace devices::test {

// For tests of the machine's own backends, whose events come from their
// threads: the main run loop runs on the real clock, so that waiting for an
// event is a wait on the loop that ends as soon as the event is delivered,
// bounded by a deadline instead of a sleep.
class RealTimeTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        base::RunLoop::resetMainForTesting(std::make_shared<base::SteadyClock>());
    }

    // Runs the main run loop until `done` holds, for at most `seconds`; the
    // backends' timers fire on the real clock meanwhile.
    bool runUntil(const std::function<bool()>& done, double seconds = 5.0)
    {
        return base::test::runUntil(done, seconds, base::kDefaultRunLoopMode);
    }
};

} // namespace devices::test
