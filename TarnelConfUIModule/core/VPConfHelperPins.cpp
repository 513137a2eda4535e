/*
 * Asks the video interface whether a user is locked; false without one.
 */
#include "business/IQorVideoAPI.h"
#include "core/VPConfHelper.h"

bool VPConfHelper::isUserLocked(uint32_t userId) const
{
    auto* video = getVideoApi();
    return video && video->IsUserLocked(userId);
}
