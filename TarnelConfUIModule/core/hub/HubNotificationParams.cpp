/*
 * Reads integers out of notifications without ever failing: an absent value or one that is not a
 * number becomes 0. A result of 0 is therefore ambiguous, and hasParam tells an absent value from
 * a real zero.
 */
#include "core/hub/HubNotificationParams.h"

#include "core/VPConfEventHandler.h"

namespace hub_reaction {

namespace {
int32_t integerUnder(const base::Notification& notification, const char* key)
{
    const auto& info = notification.userInfo();
    const base::Value* found = info ? info->find(key) : nullptr;
    return found && found->isNumber() ? found->intValue() : 0;
}
} // namespace

int32_t param(const base::Notification& notification)
{
    const base::Value value = VPConfEventHandler::parseNotify(notification);
    return value.isNumber() ? value.intValue() : 0;
}

int32_t rosterId(const base::Notification& notification) { return integerUnder(notification, "Param_Roster_Change_ID"); }

// Tests presence and not type: a text value makes this true while param() gives 0.
bool hasParam(const base::Notification& notification) { return !VPConfEventHandler::parseNotify(notification).isNull(); }

} // namespace hub_reaction
