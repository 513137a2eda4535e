#include "base/VirtualTime.h"

#include <memory>

#include "base/Clock.h"
#include "base/RunLoop.h"

namespace base {

// The manual clock is the one that jumps: the run loop moves it to each
// deadline it would otherwise wait for.
void useVirtualTimeOnMainRunLoop()
{
    RunLoop::resetMainForTesting(std::make_shared<ManualClock>());
    RunLoop::main()->setIdleSkip(kIdleStretchSeconds);
}

} // namespace base
