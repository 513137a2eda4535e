// The meeting events the strip's videos manager passes on: sharing, full
// screen, the split view, gallery view, users and the active speaker.
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "video/floating/VMFloatingSingleVideoView.h"
#include "video/floating/VMFloatingVideoMgr.h"
#include "video/floating/VPFloatVideoPListWindow.h"

namespace {

// Answers false when there is no UI manager, so callers then act as for a single monitor.
bool floatingEventsDual()
{
    auto manager = managers::uiMgr();
    return manager && manager->isDualMode();
}

// A share sent from two monitors in a meeting without video, with others in it.
bool floatingSendingWithoutVideo()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    auto* users = VMUserHelper::sharedHelper();
    return helper && helper->isSendingSharing() && floatingEventsDual() && helper->isNoVideoMeeting() && users
        && users->getAllUserCount() > 1;
}

} // namespace

void VMFloatingVideoMgr::switch2Sharing(bool sharing, bool sending)
{
    if (!sharing)
        return;
    startFloatingVideos();
    // The button concerns a share that is being viewed, so one sent from here leaves it alone. The
    // window is tested only after startFloatingVideos(), so the check sees the state that call
    // leaves behind.
    if (!sending && m_floatingVideoWindow)
        m_floatingVideoWindow->updateShowVideoWhenSharingButton();
}

void VMFloatingVideoMgr::onSharingStopped(bool fromSending)
{
    updateFloatingModeStatus();
    if (!m_floatingVideoWindow)
        return;
    if (!fromSending)
        m_floatingVideoWindow->updateShowVideoWhenSharingButton();
    // On a single monitor the end of the share also ends showing video in its place; with two
    // monitors that state is left as it is.
    if (!floatingEventsDual())
        m_floatingVideoWindow->onSwitchShowVideoWhenSharing(false);
}

void VMFloatingVideoMgr::windowDidEnterFullScreen() { startFloatingVideos(); }

void VMFloatingVideoMgr::windowDidExitFullScreen()
{
    // Either answer is enough to bring the window back: a talking line needs it even when floating
    // video isn't wanted.
    if (needShowTalkingView() || shouldEnterFloatingMode())
        recoverCurrentWindow();
    else
        hideCurrentWindow();
}

void VMFloatingVideoMgr::onSwitchIsShowedWithSplitView(bool show)
{
    if (m_floatingVideoWindow)
        m_floatingVideoWindow->onSwitchIsShowedWithSplitView(show);
    // The window learns of the split view before it is hidden; leaving the split view does not
    // bring it back from here.
    if (show)
        hideCurrentWindow();
}

void VMFloatingVideoMgr::onSwitchShowVideoWhenSharing(bool show)
{
    if (m_floatingVideoWindow)
        m_floatingVideoWindow->onSwitchShowVideoWhenSharing(show);
}

void VMFloatingVideoMgr::onUserUpdated()
{
    if (m_floatingVideoWindow)
        m_floatingVideoWindow->onUsersChanged();
    // The window takes in the new users first, and only then is it decided whether floating still
    // applies.
    updateFloatingModeStatus();
}

// Split view outranks leaving the gallery: with wallView false, not floating and a split view on,
// the window is hidden rather than recovered. With wallView true, not floating and no split view,
// nothing happens.
void VMFloatingVideoMgr::onSwitch2WallView(bool wallView)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // Goes on when floating mode is set, or when a share is sent from two monitors in a meeting
    // without video that has at least two users.
    if (!(helper && helper->isFloatingVideoMode()) && !floatingSendingWithoutVideo())
        return;
    auto main = managers::mainUIMgr();
    const bool floatingNow = isInFloatingModeNow();
    if (wallView && floatingNow)
        hideCurrentWindow();
    else if (main && main->isShowSharingWithSplitView())
        hideCurrentWindow();
    else if (!wallView && !floatingNow)
        recoverCurrentWindow();
}

// Without videos in the meeting the minimal type is shown and, while a share
// runs, hidden again at once; the type and the visible flag stay as shown.
void VMFloatingVideoMgr::onSharingOnlyVideoUpdated()
{
    auto manager = managers::uiMgr();
    if (manager && manager->isAble2ShowVideosInMeeting()) {
        showWindowType(kVMFloatingVideoTypeUserList, false);
        return;
    }
    showWindowType(kVMFloatingVideoTypeMinimal, false);
    // Without a helper no share can be confirmed, so the minimal window stays visible.
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!helper || !(helper->isSendingSharing() || helper->isReceivingSharing()))
        return;
    if (m_floatingVideoWindow)
        m_floatingVideoWindow->hideWindow(true);
    askRecordingLayout();
}

void VMFloatingVideoMgr::activeSpeakerChanged()
{
    if (m_floatingVideoWindow)
        m_floatingVideoWindow->activeSpeakerChanged();
}

void VMFloatingVideoMgr::activeVideoChanged()
{
    auto single = m_floatingVideoWindow ? m_floatingVideoWindow->singleVideoView() : nullptr;
    if (single)
        single->activeVideoChanged();
}
