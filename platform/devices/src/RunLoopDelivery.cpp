/*
 * Posts work to a run loop; if the loop is then in a mode outside `modes`, a one-shot timer with
 * no delay, added for those modes, carries the work.
 */
#include "RunLoopDelivery.h"

#include "base/Timer.h"

namespace devices {

void deliverOnRunLoop(base::RunLoop* loop, base::RunLoopModes modes, std::function<void()> work)
{
    if (!loop)
        return;
    loop->post([loop, modes = std::move(modes), work = std::move(work)]() mutable {
        if (base::modesInclude(modes, loop->currentMode())) {
            work();
            return;
        }
        auto timer = base::Timer::create(0, false, [work = std::move(work)](base::Timer&) { work(); });
        loop->addTimer(timer, modes);
    });
}

} // namespace devices
