#pragma once

#include "business/IQorUser.h"

// Where a user lands in the participant count: not counted (a view-only
// attendee who may not talk), or counted once, in the first of waiting, host,
// co-host and allowed-to-talk that applies (or in none of them).
enum class ConfCountedRole { Uncounted, Plain, Waiting, Host, CoHost, TempTalk };

inline ConfCountedRole countedRoleOf(IQorUser& user)
{
    const bool viewOnly = user.IsViewOnlyAttendee();
    const bool allowedToTalk = user.IsTempTalkAllowed();
    if (viewOnly && !allowedToTalk)
        return ConfCountedRole::Uncounted;
    if (user.GetSilentModeState() != 0)
        return ConfCountedRole::Waiting;
    if (user.IsHost())
        return ConfCountedRole::Host;
    if (user.IsCoHost())
        return ConfCountedRole::CoHost;
    return allowedToTalk ? ConfCountedRole::TempTalk : ConfCountedRole::Plain;
}
