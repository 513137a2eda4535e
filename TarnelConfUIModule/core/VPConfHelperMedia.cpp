// Media state of the query helper: sharing, and what the machine can show.
#include "core/VPConfHelper.h"

#include "business/IQorVideoAPI.h"
#include "core/VMConfHelper.h"
#include "core/VPConfUIMgr.h"

namespace {

// Share status while the local user sends a share.
constexpr int32_t kShareStatusSending = 2;

} // namespace

bool VPConfHelper::isSendingSharing() const { return VMConfHelper::getShareStatus() == kShareStatusSending; }

bool VPConfHelper::hasEnoughPerformanceForDualMonitor() const
{
    auto* video = getVideoApi();
    if (!video)
        return false;
    int32_t level = 0;
    int32_t dualMonitor = 0;
    return video->CheckVideoPerformance(&level, &dualMonitor, nullptr) != 0 && dualMonitor == 1;
}

bool VPConfHelper::hasEnoughPerformanceFor49WallView() const
{
    auto* video = VMConfHelper::getVideoApi();
    if (!video)
        return false;
    auto* uiMgr = VPConfUIMgr::sharedUIMgr();
    return video->CanShow49WallView(uiMgr && uiMgr->isDualMode());
}
