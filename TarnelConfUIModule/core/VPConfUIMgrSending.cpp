// The UI manager's side of the user's own share starting and stopping: the
// meeting window's sending layout, the capture target, the thumbnail strip,
// and the share viewed before the user started sending.
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "core/attention/VMAttentionTrackMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

namespace {
constexpr int32_t kSendingSettingMulti = 3;
constexpr int32_t kStripSending = 1;

uint32_t mainWindowSharer(const std::shared_ptr<VMMainUIMgr>& main)
{
    // A missing manager or controller gives 0, the same value stopSendingShare() takes to mean
    // that the main window shows no share.
    const auto& controller = main ? main->sharingViewController() : nullptr;
    return controller ? controller->getShareViewUserId() : 0;
}
} // namespace

void VPConfUIMgr::startSendingShare()
{
    auto main = mainUIMgr();
    auto share = shareMgr();
    // The id is recorded before main->startSendingShare() so that it names the share viewed before
    // sending. With two sources and user 42 in the main window, 42 is stored for
    // stopSendingShare(); with one source nothing is recorded.
    if (isDualMode() && share && share->getShareSettingType() == kSendingSettingMulti && share->getShareSourceCount() >= 2)
        share->setShareUserIdBeforeISend(static_cast<int32_t>(mainWindowSharer(main)));
    if (main)
        main->startSendingShare();
    if (auto sending = sharingSendingController())
        sending->onStartSharingCapture();
    // The strip is left alone only in minimal video mode. Without a main manager it still
    // switches.
    if (!(main && main->isMinimalVideoMode()))
        if (auto strip = thumbnailController())
            strip->switch2Sharing(true, kStripSending);
    if (auto remote = managers::getRemoteControlMgr())
        remote->gainControl();
    if (isDualMode())
        if (auto aux = auxUIMgr())
            aux->updateAuxViewMode();
}

void VPConfUIMgr::stopSendingShare()
{
    showUI(true);
    auto main = mainUIMgr();
    if (auto strip = thumbnailController())
        strip->onSharingStopped(true);
    if (main)
        main->stopSendingShare();
    auto share = shareMgr();
    if (share) {
        share->hideFitBar();
        const uint32_t before = share->getShareUserIdBeforeISend();
        // The earlier share returns only if one was recorded and the main window is empty, so a
        // share already showing there is not replaced. With 42 stored and no sharer now, user 42's
        // share reopens. The call goes straight to the main window, bypassing the manager's own
        // routing between the two windows.
        if (before > 0 && main && mainWindowSharer(main) == 0)
            main->startReceivingShareWithUserId(before);
    }
    // Done last, once the main window has its share back.
    if (isDualMode())
        if (auto aux = auxUIMgr())
            aux->updateAuxViewMode();
}

void VPConfUIMgr::updateMyAttentionMode() const
{
    if (auto attention = attentionTrackMgr())
        attention->updateMyAttentionMode();
}
