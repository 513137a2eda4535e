#pragma once

#include <functional>
#include <memory>

#include "base/Dispatch.h"

namespace sim {

// Runs `report` on the owner's sink `delay` seconds later on the main run
// loop, as the service answers after the module's queued work; nothing when
// the owner (told by its liveness) is gone or holds no sink by then. `sink`
// is the owner's member, read when the report runs.
template <class Sink>
void reportLaterTo(double delay, const std::shared_ptr<bool>& liveness, Sink* const& sink, std::function<void(Sink&)> report)
{
    base::dispatch::mainAfter(delay, [alive = std::weak_ptr<bool>(liveness), &sink, report = std::move(report)] {
        if (!alive.expired() && sink)
            report(*sink);
    });
}

} // namespace sim
