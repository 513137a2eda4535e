// The query helper's window states, composed from the meeting's window
// managers: full screen, the thumbnail strip, floating video, the toolbar and
// where a received share shows.
#include "core/VPConfHelper.h"

#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMShareCameraMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "ui/Window.h"
#include "video/VPConfVideoMgr.h"

namespace {


bool isDualMode()
{
    auto uiMgr = managers::uiMgr();
    return uiMgr && uiMgr->isDualMode();
}

uint32_t mainWindowShareUserId()
{
    auto sharing = managers::sharingViewController();
    // Zero stands for "no share in this window"; the two isReceivingSharing2… questions below test
    // for exactly that.
    return sharing ? sharing->getShareViewUserId() : 0;
}

uint32_t auxWindowShareUserId()
{
    auto aux = managers::auxUIMgr();
    auto viewing = aux ? aux->viewingShareController() : nullptr;
    return viewing ? viewing->getShareViewUserId() : 0;
}

bool isMainWindowFullScreen()
{
    auto main = managers::mainUIMgr();
    return main && main->isFullScreen();
}

// The local share leaves the meeting's own windows out.
bool sharesWithoutOwnWindows(const VPConfHelper& helper)
{
    auto share = managers::shareMgr();
    // A missing share manager counts as leaving the own windows out, so while a share is being
    // sent the result is then true.
    return helper.isSendingSharing() && !(share && share->isEnableShareVelaWindows());
}

bool isNoVideoOrProjector(const VPConfHelper& helper)
{
    auto video = managers::confVideoMgr();
    // Either condition is enough: nobody sends video, or the video manager is in projector mode.
    return helper.isNoOneSendingVideo() || (video && video->isProjectMode());
}

} // namespace

bool VPConfHelper::isFullscreen() const { return isMainWindowFullScreen(); }

bool VPConfHelper::isReceivingSharing2MainWnd() const { return mainWindowShareUserId() != 0; }

bool VPConfHelper::isReceivingSharing2AuxWnd() const { return auxWindowShareUserId() != 0; }

ui::WindowRef VPConfHelper::getRecvShareWindowWithUserId(int32_t userId) const
{
    // Zero must be refused here, because both lookups return 0 for a window without a share and
    // would match it. A negative id would turn into a large unsigned one, -1 into 4294967295.
    if (userId < 1)
        return nullptr;
    // The main window is asked first, so it wins if both windows show the same user's share.
    if (mainWindowShareUserId() == static_cast<uint32_t>(userId))
        return managers::confWindow();
    if (auxWindowShareUserId() == static_cast<uint32_t>(userId))
        return managers::auxWindow();
    return nullptr;
}

std::shared_ptr<ui::Screen> VPConfHelper::getShareCameraScreen() const
{
    auto share = managers::shareMgr();
    auto camera = share ? share->shareCameraMgr() : nullptr;
    auto window = camera ? camera->window() : nullptr;
    return window ? window->screen() : nullptr;
}

bool VPConfHelper::shouldToolbarAlwaysBeShowing() const
{
    // This setting is enough by itself. Otherwise the toolbar stays only while another user's
    // screen is being controlled and the matching setting is on.
    if (isAccessibilityNotAllowAutoHidden())
        return true;
    auto sharing = managers::sharingViewController();
    return sharing && sharing->isInRemoteControllingOther() && isVelaRemoteControlAlwaysShowToolbar();
}

bool VPConfHelper::shouldHideThumbnailVideoList() const
{
    auto main = managers::mainUIMgr();
    // In full screen the list is not hidden by this rule, even with the split view on.
    return main && !main->isFullScreen() && main->isShowSharingWithSplitView();
}

bool VPConfHelper::canShowThumbnailVideoList() const
{
    auto main = managers::mainUIMgr();
    // The refusals run one after another, and the first that applies decides. Without a main
    // manager this one and the last are skipped.
    if (main && (main->isMinimalVideoMode() || main->isWallViewMode()))
        return false;
    auto aux = managers::auxUIMgr();
    // The wall view of the second window matters only in dual mode while a share that leaves out
    // the own windows is being sent.
    if (sharesWithoutOwnWindows(*this) && isDualMode() && aux && aux->isInWallVideo4SendingSharing())
        return false;
    auto uiMgr = managers::uiMgr();
    // Here a missing manager does refuse, unlike the window managers above.
    if (!uiMgr || !uiMgr->isAble2ShowVideosInMeeting() || isInSilentMode())
        return false;
    if (!hasVideoUserWithoutMyself())
        return false;
    return !(isViewOnly() && main && main->isWindowShowingVideo());
}

bool VPConfHelper::shouldHideFloating4ProjectorMode() const
{
    // Sending is tested first, so the main window's full screen matters only for a received share.
    if (isSendingSharing())
        return isNoVideoOrProjector(*this);
    return isReceivingSharing() && isMainWindowFullScreen() && isNoVideoOrProjector(*this);
}

bool VPConfHelper::isFloatingVideoMode() const
{
    // Unless a share that leaves out the own windows is being sent, floating simply means that the
    // main window is full screen.
    if (!sharesWithoutOwnWindows(*this))
        return isMainWindowFullScreen();
    // During such a share a single-window setup always floats; in dual mode the second window
    // decides, by showing a received share or being full screen.
    if (!isDualMode())
        return true;
    auto aux = managers::auxUIMgr();
    return isReceivingSharing2AuxWnd() || (aux && aux->isFullScreen());
}
