/*
 * Computes the toolbar's participant number with one shared routine; the two entry points differ
 * just in the tally function they pass, which a webinar never calls.
 */
#include "toolbar/ToolbarParticipantCount.h"

#include "core/MeetingManagers.h"
#include "core/RosterTally.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"

namespace {

int32_t participantCount(RosterTally::Counts (*count)())
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->isWebinar())
        return helper->getPanelistUserCount() + helper->getViewOnlyUserCount();
    auto* users = VMUserHelper::sharedHelper();
    if (!users)
        return 0;
    const RosterTally::Counts counts = count();
    // With total 12, tempTalk 2 and waiting 3, a host or co-host sees 10 and other users see 7.
    int64_t result = counts.total - counts.tempTalk;
    if (!users->amIHostCoHost())
        result -= counts.waiting;
    return static_cast<int32_t>(result);
}

} // namespace

int32_t toolbarParticipantCount() { return participantCount(&RosterTally::walkedOfMeeting); }

int32_t toolbarParticipantCountAfterRosterChange() { return participantCount(&RosterTally::ofMeeting); }
