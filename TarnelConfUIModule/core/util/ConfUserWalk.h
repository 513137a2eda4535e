#pragma once

#include <cstdint>

#include "business/IQorBOMgrAPI.h"
#include "business/IQorUser.h"
#include "business/IQorUserList.h"
#include "core/VMConfHelper.h"

// Whether a walk leaves out the users in breakout rooms while this client is
// in the main session.
enum class ConfBreakoutFilter { Off, On };

// Visits the users of the list in index order, skipping null entries (and
// users in breakout rooms when asked), until `visit` answers false.
template <class Visit>
void walkConfUsersSkipping(IQorUserList* list, bool skipBreakoutUsers, Visit visit)
{
    if (!list)
        return;
    const int32_t count = list->GetUserCount();
    for (int32_t index = 0; index < count; ++index) {
        IQorUser* user = list->GetUserAt(index);
        if (!user || (skipBreakoutUsers && user->IsInBreakoutRoom()))
            continue;
        if (!visit(*user))
            return;
    }
}

// Whether a filtered walk leaves out the users in breakout rooms: unless the
// business layer says this client is in a breakout session itself.
inline bool confWalkSkipsBreakoutUsers()
{
    auto* breakout = VMConfHelper::getBOMgrApi();
    return !(breakout && breakout->IsInBOMeeting());
}

// As above; with the breakout filter, users in breakout rooms are skipped
// unless the business layer says this client is in a breakout session itself
// (asked once a walk).
template <class Visit>
void walkConfUsers(IQorUserList* list, ConfBreakoutFilter filter, Visit visit)
{
    if (!list)
        return;
    walkConfUsersSkipping(list, filter == ConfBreakoutFilter::On && confWalkSkipsBreakoutUsers(), visit);
}
