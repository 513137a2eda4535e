#include "toolbar/view/ToolbarParticipantCount.h"

#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"

int32_t toolbarParticipantCount()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->isWebinar())
        return helper->getPanelistUserCount() + helper->getViewOnlyUserCount();
    auto* users = VMUserHelper::sharedHelper();
    if (!users)
        return 0;
    int32_t host = 0, coHost = 0, waiting = 0, tempTalk = 0;
    int64_t count = users->getAllUserCount(&host, &coHost, &waiting, &tempTalk) - tempTalk;
    if (!users->amIHostCoHost())
        count -= waiting;
    return static_cast<int32_t>(count);
}
