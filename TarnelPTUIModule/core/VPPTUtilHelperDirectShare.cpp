// The utility facade's direct-share requests to a room system.
//
// Not built yet: no presentation share can run, so there is none to cancel.
#include "core/VPPTUtilHelper.h"

#include "VCommonUI/VMProductBuildMgr.h"

bool VPPTUtilHelper::isInPresentSharing() { return false; }

bool VPPTUtilHelper::cancelDirectShare() { return false; }

// The partner editions have no room systems to share to; the Dravix edition
// has none on premises.
bool VPPTUtilHelper::isDirectShare2MREnabled()
{
    if (VMProductBuildMgr::isBuildForCorvaneMeeting() || VMProductBuildMgr::isBuildForCorvaneMeetingDev()
        || VMProductBuildMgr::isBuildForPardow() || VMProductBuildMgr::isBuildForHarrowbyMeetingRoom()
        || VMProductBuildMgr::isBuildForFenwix() || VMProductBuildMgr::isBuildForBrisan()
        || VMProductBuildMgr::isBuildForMerrin() || VMProductBuildMgr::isBuildForOX())
        return false;
    return !(VMProductBuildMgr::isBuildForDravix() && isOnPremVersion());
}
