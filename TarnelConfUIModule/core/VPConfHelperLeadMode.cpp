/*
 * Asks the video interface for lead mode, answering false without one.
 */
#include "business/IQorVideoAPI.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"

bool VPConfHelper::isLeadMode() const
{
    auto* video = VMConfHelper::getVideoApi();
    return video && video->IsLeadMode();
}
