/*
 * Carries out the clicks on the Meeting menu's items by passing them to the meeting's managers.
 * The managers are looked up again at each click, and a missing one turns its step into a no-op.
 * Actions that toggle read the live state instead of the item's title. Stopping remote control
 * covers two directions, others controlling the user's share and the user controlling someone
 * else's, and isShowItem tests the same privileges to decide whether that item shows.
 */
#include "audio/VMAudioMgr.h"
#include "audio/VMRecordMgr.h"
#include "chat/VPConfChatMgr.h"
#include "core/MeetingManagers.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMeetingMenuMgr.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "meetingwindow/menus/VMMeetingMenuMgrContext.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMFitBar.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMFitStatusWindow.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "video/VMCameraControlHelper.h"
#include "video/VPConfVideoMgr.h"

// The Meeting menu's item actions.

namespace {

// The invite, participants and chat actions call this first, so the tips go away even when the
// manager they need next is missing.
void hideToolbarTips()
{
    if (auto bar = managers::toolbarController())
        bar->hideAllTips();
}


// The users whose shares the meeting window and the second window show.
uint32_t sharerInMainWindow()
{
    auto sharing = managers::sharingViewController();
    // 0 stands for no sharer. Callers pass it on to the privilege checks without filtering it out.
    return sharing ? sharing->getShareViewUserId() : 0;
}

uint32_t sharerInSecondWindow()
{
    // The second window's manager can exist without a sharing controller, so both steps are
    // checked before the user ID is read.
    auto aux = managers::auxUIMgr();
    auto sharing = aux ? aux->viewSharingController() : nullptr;
    return sharing ? sharing->getShareViewUserId() : 0;
}

void logShareAction(const char* action)
{
    if (meeting_menu::helper())
        meeting_menu::helper()->logClientAction(std::string("FIT"), std::string(action), std::string(""));
}

} // namespace

void VMMeetingMenuMgr::onSwitchFullscreen()
{
    auto main = managers::mainUIMgr();
    if (!main)
        return;
    // Read before the toggle, so the recorded choice doesn't depend on when isFullScreen()
    // changes. From a normal window this is false, and true is stored as the user's choice.
    const bool wasFullScreen = main->isFullScreen();
    main->toggleFullScreen();
    if (auto preferences = managers::userMeetingPreferences())
        preferences->setMeetingMainWindowFullscreenStatusByUser(!wasFullScreen);
}

void VMMeetingMenuMgr::onSwitchViewMode()
{
    if (auto main = managers::mainUIMgr())
        main->toggleWallViewMode();
}

void VMMeetingMenuMgr::onSwitchMinimalVideo()
{
    auto main = managers::mainUIMgr();
    if (!main)
        return;
    main->isMinimalVideoMode() ? main->exitMinimalViewMode() : main->enterMinimalViewMode();
}

void VMMeetingMenuMgr::onMuteAudio()
{
    if (auto audio = managers::audioMgr())
        audio->onAudio();
}

void VMMeetingMenuMgr::onMuteVideo()
{
    if (auto video = managers::confVideoMgr())
        video->onMyVideo();
}

void VMMeetingMenuMgr::onSwitchCamera()
{
    // The video option menu is closed first, whether or not there is a camera controller to take
    // the request.
    if (auto bar = managers::toolbarController())
        bar->closeVideoOptionMenu();
    if (auto camera = managers::cameraRemoteController())
        camera->onRespondSwitchCamera();
}

void VMMeetingMenuMgr::onShare()
{
    auto share = managers::shareMgr();
    if (!share)
        return;
    // A running share is stopped. Otherwise the share picker opens, unless it is already showing,
    // so a repeated click doesn't open it again.
    if (meeting_menu::isSendingShareOrAudio())
        share->stopShare();
    else if (!share->isSelectShareWindowShowing())
        share->showSelectShareWindow();
}

void VMMeetingMenuMgr::onPauseResumeShare()
{
    auto fitbars = managers::fitbarMgr();
    bool paused = false;
    // Paused needs both a true return and the flag set. Without a fit bar manager the share counts
    // as running, so the click pauses it. The item's update uses the same test, which keeps title
    // and action in step.
    const bool isPaused = fitbars && fitbars->isSendingSharePaused(&paused) && paused;
    auto sending = managers::sharingSendingController();
    // Logged before the controller check, so the click is recorded even when there is nothing to
    // pause or resume.
    logShareAction(isPaused ? "Resume Share" : "Pause Share");
    if (!sending)
        return;
    isPaused ? sending->resumeShare() : sending->pauseShare();
}

// A cloud recording the user may pause or stop keeps the local item quiet.
void VMMeetingMenuMgr::onLocalRecord()
{
    auto record = managers::recordMgr();
    if (record && !record->canManualPauseOrStopCMR())
        record->onRecord();
}

void VMMeetingMenuMgr::onCloudRecord()
{
    auto record = managers::recordMgr();
    if (!record || !record->canStartCMR())
        return;
    // A cloud recording that is still connecting counts as started, so a click in that phase
    // brings the stop alert rather than a second start.
    if (!record->isCMRConnecting() && !record->isCMRInProgress())
        record->onCMRRecord();
    else
        record->showStopRecordingAlert();
}

void VMMeetingMenuMgr::onPauseResumeRecord()
{
    auto record = managers::recordMgr();
    if (record && record->amIRecording())
        record->onPauseResumeRecord();
}

void VMMeetingMenuMgr::onMuteAll()
{
    if (auto audio = managers::audioMgr())
        audio->onMuteAllAudio();
}

void VMMeetingMenuMgr::onUnmuteAll()
{
    if (auto audio = managers::audioMgr())
        audio->onUnmuteAllAudio();
}

void VMMeetingMenuMgr::onInvite()
{
    hideToolbarTips();
    if (auto bar = managers::toolbarController())
        bar->onShowInvite();
}

void VMMeetingMenuMgr::onManageParticipants()
{
    hideToolbarTips();
    auto main = managers::mainUIMgr();
    auto plist = managers::plistMgr();
    if (!main)
        return;
    // The && binds tighter than the conditional, so a missing participants manager counts as a
    // closed panel and the click opens it.
    plist && plist->isPlistViewShowing() ? main->closeParticipantPanel() : main->openParticipantPanel();
}

// -2 keeps the chat's current recipient.
void VMMeetingMenuMgr::onChat()
{
    hideToolbarTips();
    auto main = managers::mainUIMgr();
    auto chat = managers::chatMgr();
    if (!main)
        return;
    chat && chat->isChatShowing() ? main->closeChat() : main->openChatWithChatId(-2);
}

// True in two cases: someone controls the user's own share, or the user controls a share seen in
// either window. The user's own ID serves as the source ID of their share. A failed first test
// falls through to the second instead of ending the search.
bool VMMeetingMenuMgr::isShowItem() const
{
    auto remote = managers::getRemoteControlMgr();
    const uint32_t me = meeting_menu::helper() ? meeting_menu::helper()->getMyUserID() : 0;
    if (meeting_menu::isSendingShare() && remote && remote->isSomeoneHasPrivilegeWithShareSourceId(me))
        return true;
    if (!meeting_menu::isReceivingShare() || !remote)
        return false;
    return remote->amIHasPrivilegeWithShareSourceId(sharerInMainWindow()) || remote->amIHasPrivilegeWithShareSourceId(sharerInSecondWindow());
}

// The user's own share is handled first, then received ones. The receiving check also keeps the
// fit bar menus untouched when no share is being received.
void VMMeetingMenuMgr::onStopRemoteControl()
{
    const uint32_t me = meeting_menu::helper() ? meeting_menu::helper()->getMyUserID() : 0;
    stopControlOfMyShare(me);
    if (meeting_menu::isReceivingShare())
        giveUpControlOfReceivedShares();
}

void VMMeetingMenuMgr::stopControlOfMyShare(uint32_t me) const
{
    auto remote = managers::getRemoteControlMgr();
    // The privilege is tested again here, so nothing is stopped when only a received share is
    // under control.
    if (!meeting_menu::isSendingShare() || !remote || !remote->isSomeoneHasPrivilegeWithShareSourceId(me))
        return;
    remote->presenterStopRemoteControl();
    // The remote control window is closed after control has stopped, and just when there is a user
    // list.
    if (remote->getRemoteControllUserList())
        remote->closeRemoteControlWindow();
}

void VMMeetingMenuMgr::giveUpControlOfReceivedShares() const
{
    if (auto remote = managers::getRemoteControlMgr())
        for (const uint32_t sharer : { sharerInMainWindow(), sharerInSecondWindow() })
            if (remote->amIHasPrivilegeWithShareSourceId(sharer))
                remote->giveUpRemoteControlPrivilegeWithShareSourceId(sharer);
    auto fitbars = managers::fitbarMgr();
    // The empty vector makes the loop run zero times without a fit bar manager. Open menus are
    // closed here whether or not a privilege was given up above.
    for (const auto& bar : fitbars ? fitbars->fitBarArray() : std::vector<std::shared_ptr<VMFitBar>> {}) {
        auto window = bar ? bar->fitWindow() : nullptr;
        auto status = window ? window->statusView() : nullptr;
        if (status && status->isMenuShowing())
            status->closeMoreMenu();
    }
}
