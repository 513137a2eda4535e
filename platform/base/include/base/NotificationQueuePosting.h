#pragma once

#include "base/Notification.h"
#include "base/RunLoop.h"

namespace base {

// The run-loop modes in which the user is interacting with the application:
// the default mode, a modal panel's mode and event tracking (menus, sliders,
// window drags).
RunLoopModes interactiveRunLoopModes();

// Queues `notification` on the default notification queue to be posted as
// soon as possible (at the end of the current pass of the main run loop)
// while the loop runs in any of the interactive modes, never coalesced: every
// call is delivered, identical ones included, in the order of the calls.
// Does nothing once the default queue is released.
void enqueueNotificationSoon(Notification notification);

} // namespace base
