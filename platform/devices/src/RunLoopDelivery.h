#pragma once

#include <functional>

#include "base/RunLoop.h"

namespace devices {

// Hands `work` from any thread to `loop`, where it runs at the loop's next
// pass in one of `modes` (a loop running in another mode keeps it until it
// runs in one of them again).
void deliverOnRunLoop(base::RunLoop* loop, base::RunLoopModes modes, std::function<void()> work);

} // namespace devices
