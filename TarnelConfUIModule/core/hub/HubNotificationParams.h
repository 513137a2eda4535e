#pragma once

// How the notification hub's reactions read a notification's parameters.

#include <cstdint>

#include "base/Notification.h"

namespace hub_reaction {

// The integer under "param" (0 when absent or not a number), the integer
// under "Param_Roster_Change_ID", and whether "param" is there at all.
int32_t param(const base::Notification& notification);
int32_t rosterId(const base::Notification& notification);
bool hasParam(const base::Notification& notification);

} // namespace hub_reaction
