/*
 * Holds one mutex through each change and post, so a post sees a matching loop and mode, and hands
 * nothing to the old loop once unschedule has returned.
 */
#include "DeliveryChannel.h"

#include "RunLoopDelivery.h"

namespace devices {

void DeliveryChannel::schedule(base::RunLoop* runLoop, std::string mode)
{
    std::lock_guard lock(m_mutex);
    m_runLoop = runLoop;
    m_mode = std::move(mode);
}

void DeliveryChannel::unschedule() { schedule(nullptr, {}); }

bool DeliveryChannel::isScheduled() const
{
    std::lock_guard lock(m_mutex);
    return m_runLoop != nullptr;
}

void DeliveryChannel::post(std::function<void()> work)
{
    std::lock_guard lock(m_mutex);
    if (m_runLoop)
        deliverOnRunLoop(m_runLoop, { m_mode }, std::move(work));
}

} // namespace devices
