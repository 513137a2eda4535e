/*
 * Queues a notification on the default queue for the end of a run-loop pass, uncoalesced, also
 * while a modal panel or event tracking runs the loop.
 */
#include "base/NotificationQueuePosting.h"

#include "base/NotificationQueue.h"

namespace base {

RunLoopModes interactiveRunLoopModes()
{
    return { kDefaultRunLoopMode, kModalPanelRunLoopMode, kEventTrackingRunLoopMode };
}

void enqueueNotificationSoon(Notification notification)
{
    if (auto* queue = NotificationQueue::defaultQueue())
        queue->enqueue(std::move(notification), NotificationQueue::PostingStyle::ASAP, NotificationQueue::None,
                       interactiveRunLoopModes());
}

} // namespace base
