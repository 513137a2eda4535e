#include "toolbar/view/ToolbarParticipantCount.h"

#include "core/MeetingManagers.h"
#include "core/RosterTally.h"
#include "core/VMNotificationCenter.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"

namespace {

RosterTally* meetingTally()
{
    auto hub = managers::notificationCenter();
    return hub ? hub->rosterTally() : nullptr;
}

RosterTally::Counts walkedCounts(VMUserHelper& users)
{
    if (RosterTally* tally = meetingTally())
        return tally->recount();
    RosterTally::Counts counts;
    counts.total = users.getAllUserCount(&counts.host, &counts.coHost, &counts.waiting, &counts.tempTalk);
    return counts;
}

RosterTally::Counts keptCounts(VMUserHelper& users)
{
    RosterTally* tally = meetingTally();
    return tally ? tally->counts() : walkedCounts(users);
}

int32_t participantCount(RosterTally::Counts (*count)(VMUserHelper&))
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->isWebinar())
        return helper->getPanelistUserCount() + helper->getViewOnlyUserCount();
    auto* users = VMUserHelper::sharedHelper();
    if (!users)
        return 0;
    const RosterTally::Counts counts = count(*users);
    int64_t result = counts.total - counts.tempTalk;
    if (!users->amIHostCoHost())
        result -= counts.waiting;
    return static_cast<int32_t>(result);
}

} // namespace

int32_t toolbarParticipantCount() { return participantCount(&walkedCounts); }

int32_t toolbarParticipantCountAfterRosterChange() { return participantCount(&keptCounts); }
