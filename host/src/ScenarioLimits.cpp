/*
 * Gives the range allowed for a number by its name; a name without limits gives nullopt.
 */
#include "host/ScenarioLimits.h"

namespace host {

std::optional<ScenarioLimits::Range> ScenarioLimits::rangeOf(std::string_view name)
{
    if (name == "participants")
        return Range { 0, kMaxParticipants };
    if (name == "userId" || name == "myUserId")
        return Range { kMinUserId, kMaxUserId };
    return std::nullopt;
}

} // namespace host
