// Where the thumbnail strip lives (meeting window, second window, floating
// window), whether it shows, and what sharing and gallery view do to it.
#include "audio/VMRecordMgr.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMShareMgr.h"
#include "video/floating/VMFloatingVideoMgr.h"
#include "video/VPConfLayoutMgr.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "video/VPFloatVideoPanel.h"
#include "video/VPUserListVideosMgr.h"

namespace {

VPConfHelper* placeHelper() { return VPConfHelper::sharedConfHelper(); }
bool placeSending() { return placeHelper() && placeHelper()->isSendingSharing(); }
bool placeReceiving() { return placeHelper() && placeHelper()->isReceivingSharing(); }
// Without a helper the answer is NO, so callers treat the strip as not showable.
bool placeCanShowStrip() { return placeHelper() && placeHelper()->canShowThumbnailVideoList(); }

bool placeMainFullScreen()
{
    auto main = managers::mainUIMgr();
    return main && main->isFullScreen();
}

// Separates a share sent with isEnableShareVelaWindows on from any other sent share;
// updateUserListStyle leaves the strip in the main window only for the former.
bool placeSendingWithOwnWindows()
{
    auto share = managers::shareMgr();
    return placeSending() && share && share->isEnableShareVelaWindows();
}

} // namespace

void VPUserListVideosMgr::updateUserListStyle()
{
    // Only a share sent without the own windows takes this branch. With them shared, the code
    // falls through and full screen alone decides, as if nothing were being sent.
    if (!placeSendingWithOwnWindows() && placeSending()) {
        auto manager = managers::uiMgr();
        auto aux = managers::auxUIMgr();
        // The second window takes the strip only if it exists in dual mode, is not full screen and
        // is not showing a received share; if any of these fails, the strip floats.
        const bool toAux = aux && !aux->isFullScreen() && manager && manager->isDualMode() && placeHelper()
            && !placeHelper()->isReceivingSharing2AuxWnd();
        if (toAux)
            restoreUserListToAuxWindow();
        else
            floatUserList();
        return;
    }
    if (placeMainFullScreen())
        floatUserList();
    else
        restoreUserList();
}

// Shared move for both windows: restoreUserList asks for a place below the speaker view,
// restoreUserListToAuxWindow for one above it. A null target leaves the strip where it is.
void VPUserListVideosMgr::moveUserListTo(const ui::ViewRef& target, bool aboveSpeaker, const ui::ViewRef& speaker)
{
    if (!m_userList || !target)
        return;
    if (m_userList->superview() != target) {
        // The lock spans the whole change of parent and is released once the strip is in its new
        // one, so the two calls must stay paired on this path.
        m_userList->lockVideo();
        // The floating manager gives up the strip first. That call may already detach it, which is
        // why the superview is read again before removeFromSuperview.
        if (m_userList->superview() && m_floatingVideoMgr)
            m_floatingVideoMgr->restoreUserList();
        if (m_userList->superview())
            m_userList->removeFromSuperview();
        target->addSubview(m_userList, aboveSpeaker ? ui::WindowOrderingMode::Above : ui::WindowOrderingMode::Below, speaker.get());
        m_userList->unlockVideo();
    }
    // Runs even when the strip was already in the target, so asking for the same place again still
    // refreshes its layout.
    if (placeCanShowStrip())
        m_userList->relayoutUI();
}

void VPUserListVideosMgr::restoreUserList()
{
    auto mainView = managers::mainViewController();
    auto speakerView = managers::activeVideoController();
    auto target = mainView ? mainView->view() : nullptr;
    auto speaker = speakerView ? speakerView->view() : nullptr;
    moveUserListTo(target, false, speaker);
}

// The second window does not hand out its main view yet: nothing to move to.
void VPUserListVideosMgr::restoreUserListToAuxWindow()
{
    auto aux = managers::auxUIMgr();
    auto speaker = aux && aux->activeVideoController() ? aux->activeVideoController()->view() : nullptr;
    // The target is whatever view holds the second window's speaker view. Without that window, its
    // controller or its view the target is null, and moveUserListTo returns without touching the
    // strip.
    moveUserListTo(speaker ? speaker->superview() : nullptr, true, speaker);
}

void VPUserListVideosMgr::floatUserList()
{
    // A strip that already floats is left alone, so repeated calls from updateUserListStyle do not
    // detach and float it again.
    if (!m_userList || (m_floatingVideoMgr && m_floatingVideoMgr->isUserListFloating()))
        return;
    m_userList->lockVideo();
    m_userList->removeFromSuperview();
    if (m_floatingVideoMgr)
        m_floatingVideoMgr->floatUserList();
    m_userList->unlockVideo();
}

void VPUserListVideosMgr::updateVideoListFixedStatus()
{
    // The strip is fixed only while the main window is not full screen and nothing is being sent;
    // any sent share unfixes it, own windows included.
    if (m_userList)
        m_userList->setFixedStatus(!placeMainFullScreen() && !placeSending());
}

void VPUserListVideosMgr::updateMainWindowVideoList()
{
    auto* helper = placeHelper();
    // In floating mode the strip is neither started nor stopped here.
    if (!m_userList || !helper || helper->isFloatingVideoMode())
        return;
    // Both questions must agree: a strip that can be shown is still stopped when
    // shouldHideThumbnailVideoList says so.
    if (helper->canShowThumbnailVideoList() && !helper->shouldHideThumbnailVideoList())
        m_userList->startShowingVideoList();
    else
        m_userList->stopShowingVideoList();
}

void VPUserListVideosMgr::relayoutUI()
{
    auto layout = managers::layoutMgr();
    // The strip gets a new frame only outside full screen and sending. Without a layout manager it
    // is handed an empty rectangle.
    if (m_userList && !placeSending() && !placeMainFullScreen())
        m_userList->onFrameChanged(layout ? layout->getThumbViewResizingRect(m_userList->window()) : ui::Rect {});
    updateVideoListFixedStatus();
    if (m_floatingVideoMgr)
        m_floatingVideoMgr->relayoutUI();
}

void VPUserListVideosMgr::updateVideoListStatus()
{
    relayoutUI();
    updateMainWindowVideoList();
}

// Starts the floating side only; the strip itself is started by updateMainWindowVideoList.
// stopShowingVideoList, by contrast, stops both.
void VPUserListVideosMgr::startShowingVideoList()
{
    updateVideoListFixedStatus();
    if (m_floatingVideoMgr)
        m_floatingVideoMgr->startShowingVideoList();
}

void VPUserListVideosMgr::stopShowingVideoList()
{
    updateVideoListFixedStatus();
    if (m_floatingVideoMgr)
        m_floatingVideoMgr->stopShowingVideoList();
    if (m_userList)
        m_userList->stopShowingVideoList();
}

void VPUserListVideosMgr::lockThumbnailVideosOnMainWindow()
{
    if (m_userList)
        m_userList->lockVideo();
}

void VPUserListVideosMgr::unlockThumbnailVideosOnMainWindow()
{
    if (m_userList)
        m_userList->unlockVideo();
}

void VPUserListVideosMgr::windowDidEnterFullScreen()
{
    // The strip is moved before the floating manager hears of full screen; windowDidExitFullScreen
    // uses the reverse order, telling the manager first and then taking the strip back.
    updateUserListStyle();
    if (m_floatingVideoMgr)
        m_floatingVideoMgr->windowDidEnterFullScreen();
}

void VPUserListVideosMgr::windowDidExitFullScreen()
{
    if (m_floatingVideoMgr)
        m_floatingVideoMgr->windowDidExitFullScreen();
    updateUserListStyle();
    // Comes after the strip has been placed again, and decides whether it shows there.
    updateMainWindowVideoList();
}

ui::Rect VPUserListVideosMgr::getLastVideoRect() const { return m_userList ? m_userList->getLastVideoRect() : ui::Rect {}; }
ui::Rect VPUserListVideosMgr::getThumbViewCurrentRect() const { return m_userList ? m_userList->frame() : ui::Rect {}; }

ui::Size VPUserListVideosMgr::getThumbViewCurrentSingleVideoSize() const
{
    return m_userList ? m_userList->getCurrentSingleVideoSize() : ui::Size {};
}

void VPUserListVideosMgr::windowDidMove()
{
    if (m_userList)
        m_userList->windowDidMove();
}

void VPUserListVideosMgr::windowWillResize(const ui::WindowRef& window, ui::Size size)
{
    if (m_userList)
        m_userList->windowWillResize(window, size);
}

void VPUserListVideosMgr::windowDidResize()
{
    if (m_userList)
        m_userList->windowDidResize();
}

// ---- Sharing and gallery view -------------------------------------------------------------------------

void VPUserListVideosMgr::switch2Sharing(bool sharing, int32_t status)
{
    // Any nonzero status counts as sending. With sharing YES and status 0 the strip is not moved,
    // and the floating manager is told of a share that is not being sent.
    const bool sending = status != 0;
    updateMigratingStatus();
    if (sharing && sending)
        updateUserListStyle();
    if (sharing && m_floatingVideoMgr)
        m_floatingVideoMgr->switch2Sharing(true, sending);
    if (m_userList && placeCanShowStrip() && !placeMainFullScreen())
        m_userList->relayoutUI();
}

void VPUserListVideosMgr::onSwitchIsShowedWithSplitView(bool show)
{
    if (!placeReceiving() || !m_userList)
        return;
    // Outside full screen the strip gives way to the split view, and the flag remembers this so
    // that onSharingStopped can show it again.
    if (show && !placeMainFullScreen()) {
        m_userList->hideVideos(true);
        m_userListIsHiddenByShowVideoWhenSharing = true;
        return;
    }
    // Reached when the split view goes away, and also when it appears in full screen. Either way
    // the strip follows placeCanShowStrip again and the flag is dropped.
    m_userList->hideVideos(!placeCanShowStrip());
    m_userListIsHiddenByShowVideoWhenSharing = false;
    if (placeMainFullScreen() && m_floatingVideoMgr)
        m_floatingVideoMgr->onSwitchIsShowedWithSplitView(show);
}

void VPUserListVideosMgr::onSwitchShowVideoWhenSharing(bool show)
{
    if (!placeReceiving())
        return;
    // Read once, so every branch below judges the same state. In full screen the strip and its
    // flag stay untouched and only the floating manager is told.
    const bool fullScreen = placeMainFullScreen();
    if (show && !fullScreen) {
        if (m_userList)
            m_userList->hideVideos(true);
        m_userListIsHiddenByShowVideoWhenSharing = true;
        return;
    }
    // Undoes the hiding above, then goes on to the floating manager; the showing branch returns
    // before reaching it.
    if (!show && !fullScreen) {
        if (m_userList)
            m_userList->hideVideos(!placeCanShowStrip());
        m_userListIsHiddenByShowVideoWhenSharing = false;
    }
    if (m_floatingVideoMgr)
        m_floatingVideoMgr->onSwitchShowVideoWhenSharing(show);
}

void VPUserListVideosMgr::onSharingStopped(bool fromSending)
{
    // The floating manager leaves sharing first, then updateUserListStyle places the strip by the
    // state that now holds.
    if (m_floatingVideoMgr)
        m_floatingVideoMgr->onSharingStopped(fromSending);
    updateUserListStyle();
    updateMigratingStatus();
    if (fromSending && !placeMainFullScreen())
        updateMainWindowVideoList();
    // Shows the strip again only if sharing had hidden it. The flag is cleared even when the strip
    // cannot be shown now, so it does not carry over into the next share.
    if (m_userListIsHiddenByShowVideoWhenSharing) {
        if (m_userList && placeCanShowStrip() && !placeMainFullScreen())
            m_userList->hideVideos(false);
        m_userListIsHiddenByShowVideoWhenSharing = false;
    }
}

void VPUserListVideosMgr::onSwitch2WallView(bool wallView)
{
    auto* helper = placeHelper();
    auto manager = managers::uiMgr();
    auto* users = VMUserHelper::sharedHelper();
    const bool floating = helper && helper->isFloatingVideoMode();
    // Needs more than one user: alone in a dual-mode meeting without video, a sender still gets
    // the window-mode switch below.
    const bool sendingWithoutVideo = placeSending() && manager && manager->isDualMode() && helper && helper->isNoVideoMeeting()
        && users && users->getAllUserCount() > 1;
    // The floating manager and the strip exclude each other here. When floating applies but there
    // is no manager, nothing happens, because the second condition rules out the window-mode
    // switch.
    if ((floating || sendingWithoutVideo) && m_floatingVideoMgr)
        m_floatingVideoMgr->onSwitch2WallView(wallView);
    else if (!floating && !sendingWithoutVideo)
        switch2WallViewOnWindowMode(wallView);
}

void VPUserListVideosMgr::switch2WallViewOnWindowMode(bool wallView)
{
    auto* helper = placeHelper();
    // Any one reason hides the strip: the helper wants it hidden, gallery view is on, or it cannot
    // be shown. Leaving gallery view therefore does not by itself bring it back.
    if (m_userList)
        m_userList->hideVideos((helper && helper->shouldHideThumbnailVideoList()) || wallView || !placeCanShowStrip());
}

void VPUserListVideosMgr::onSharingOnlyVideoUpdated()
{
    auto* helper = placeHelper();
    if (helper && helper->isFloatingVideoMode()) {
        if (m_floatingVideoMgr)
            m_floatingVideoMgr->onSharingOnlyVideoUpdated();
    } else {
        updateMainWindowVideoList();
    }
    // Follows both branches, so the record content is set in floating mode as well.
    if (auto record = managers::recordMgr())
        record->setRecordContent(0);
}

void VPUserListVideosMgr::onSwitchMeeting2ShareOnly(bool shareOnly)
{
    if (m_floatingVideoMgr)
        m_floatingVideoMgr->onSwitchMeeting2ShareOnly(shareOnly);
}

void VPUserListVideosMgr::onSwitchProjectorMode()
{
    if (m_floatingVideoMgr)
        m_floatingVideoMgr->onSwitchProjectorMode();
}
