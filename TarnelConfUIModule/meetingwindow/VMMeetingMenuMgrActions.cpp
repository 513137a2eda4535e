#include "audio/VMAudioMgr.h"
#include "audio/VMRecordMgr.h"
#include "chat/VPConfChatMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMeetingMenuMgr.h"
#include "meetingwindow/menus/VMMeetingMenuMgrContext.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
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

void hideToolbarTips()
{
    if (auto bar = meeting_menu::toolbar())
        bar->hideAllTips();
}

std::shared_ptr<VMRemoteControlMgr> remoteControl()
{
    auto share = meeting_menu::managed(&VPConfUIMgr::shareMgr);
    return share ? share->getRemoteControlMgr() : nullptr;
}

// The users whose shares the meeting window and the second window show.
uint32_t sharerInMainWindow()
{
    auto sharing = meeting_menu::mainUIMgr() ? meeting_menu::mainUIMgr()->sharingViewController() : nullptr;
    return sharing ? sharing->getShareViewUserId() : 0;
}

uint32_t sharerInSecondWindow()
{
    auto aux = VPConfUIMgr::sharedAuxUIMgr();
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
    auto* main = meeting_menu::mainUIMgr();
    if (!main)
        return;
    const bool wasFullScreen = main->isFullScreen();
    main->toggleFullScreen();
    if (auto preferences = meeting_menu::managed(&VPConfUIMgr::userMeetingPreferences))
        preferences->setMeetingMainWindowFullscreenStatusByUser(!wasFullScreen);
}

void VMMeetingMenuMgr::onSwitchViewMode()
{
    if (auto* main = meeting_menu::mainUIMgr())
        main->toggleWallViewMode();
}

void VMMeetingMenuMgr::onSwitchMinimalVideo()
{
    auto* main = meeting_menu::mainUIMgr();
    if (!main)
        return;
    main->isMinimalVideoMode() ? main->exitMinimalViewMode() : main->enterMinimalViewMode();
}

void VMMeetingMenuMgr::onMuteAudio()
{
    if (auto audio = meeting_menu::managed(&VPConfUIMgr::audioMgr))
        audio->onAudio();
}

void VMMeetingMenuMgr::onMuteVideo()
{
    if (auto video = meeting_menu::managed(&VPConfUIMgr::confVideoMgr))
        video->onMyVideo();
}

void VMMeetingMenuMgr::onSwitchCamera()
{
    if (auto bar = meeting_menu::toolbar())
        bar->closeVideoOptionMenu();
    if (auto camera = meeting_menu::managed(&VPConfUIMgr::cameraRemoteController))
        camera->onRespondSwitchCamera();
}

void VMMeetingMenuMgr::onShare()
{
    auto share = meeting_menu::managed(&VPConfUIMgr::shareMgr);
    if (!share)
        return;
    if (meeting_menu::isSendingShareOrAudio())
        share->stopShare();
    else if (!share->isSelectShareWindowShowing())
        share->showSelectShareWindow();
}

void VMMeetingMenuMgr::onPauseResumeShare()
{
    auto fitbars = meeting_menu::managed(&VPConfUIMgr::fitbarMgr);
    bool paused = false;
    const bool isPaused = fitbars && fitbars->isSendingSharePaused(&paused) && paused;
    auto sending = meeting_menu::managed(&VPConfUIMgr::sharingSendingController);
    logShareAction(isPaused ? "Resume Share" : "Pause Share");
    if (!sending)
        return;
    isPaused ? sending->resumeShare() : sending->pauseShare();
}

// A cloud recording the user may pause or stop keeps the local item quiet.
void VMMeetingMenuMgr::onLocalRecord()
{
    auto record = meeting_menu::managed(&VPConfUIMgr::recordMgr);
    if (record && !record->canManualPauseOrStopCMR())
        record->onRecord();
}

void VMMeetingMenuMgr::onCloudRecord()
{
    auto record = meeting_menu::managed(&VPConfUIMgr::recordMgr);
    if (!record || !record->canStartCMR())
        return;
    if (!record->isCMRConnecting() && !record->isCMRInProgress())
        record->onCMRRecord();
    else
        record->showStopRecordingAlert();
}

void VMMeetingMenuMgr::onPauseResumeRecord()
{
    auto record = meeting_menu::managed(&VPConfUIMgr::recordMgr);
    if (record && record->amIRecording())
        record->onPauseResumeRecord();
}

void VMMeetingMenuMgr::onMuteAll()
{
    if (auto audio = meeting_menu::managed(&VPConfUIMgr::audioMgr))
        audio->onMuteAllAudio();
}

void VMMeetingMenuMgr::onUnmuteAll()
{
    if (auto audio = meeting_menu::managed(&VPConfUIMgr::audioMgr))
        audio->onUnmuteAllAudio();
}

void VMMeetingMenuMgr::onInvite()
{
    hideToolbarTips();
    if (auto bar = meeting_menu::toolbar())
        bar->onShowInvite();
}

void VMMeetingMenuMgr::onManageParticipants()
{
    hideToolbarTips();
    auto* main = meeting_menu::mainUIMgr();
    auto plist = main ? main->plistMgr() : nullptr;
    if (!main)
        return;
    plist && plist->isPlistViewShowing() ? main->closeParticipantPanel() : main->openParticipantPanel();
}

// -2 keeps the chat's current recipient.
void VMMeetingMenuMgr::onChat()
{
    hideToolbarTips();
    auto* main = meeting_menu::mainUIMgr();
    auto chat = meeting_menu::managed(&VPConfUIMgr::chatMgr);
    if (!main)
        return;
    chat && chat->isChatShowing() ? main->closeChat() : main->openChatWithChatId(-2);
}

bool VMMeetingMenuMgr::isShowItem() const
{
    auto remote = remoteControl();
    const uint32_t me = meeting_menu::helper() ? meeting_menu::helper()->getMyUserID() : 0;
    if (meeting_menu::isSendingShare() && remote && remote->isSomeoneHasPrivilegeWithShareSourceId(me))
        return true;
    if (!meeting_menu::isReceivingShare() || !remote)
        return false;
    return remote->amIHasPrivilegeWithShareSourceId(sharerInMainWindow()) || remote->amIHasPrivilegeWithShareSourceId(sharerInSecondWindow());
}

void VMMeetingMenuMgr::onStopRemoteControl()
{
    const uint32_t me = meeting_menu::helper() ? meeting_menu::helper()->getMyUserID() : 0;
    stopControlOfMyShare(me);
    if (meeting_menu::isReceivingShare())
        giveUpControlOfReceivedShares();
}

void VMMeetingMenuMgr::stopControlOfMyShare(uint32_t me) const
{
    auto remote = remoteControl();
    if (!meeting_menu::isSendingShare() || !remote || !remote->isSomeoneHasPrivilegeWithShareSourceId(me))
        return;
    remote->presenterStopRemoteControl();
    if (remote->getRemoteControllUserList())
        remote->closeRemoteControlWindow();
}

void VMMeetingMenuMgr::giveUpControlOfReceivedShares() const
{
    if (auto remote = remoteControl())
        for (const uint32_t sharer : { sharerInMainWindow(), sharerInSecondWindow() })
            if (remote->amIHasPrivilegeWithShareSourceId(sharer))
                remote->giveUpRemoteControlPrivilegeWithShareSourceId(sharer);
    auto fitbars = meeting_menu::managed(&VPConfUIMgr::fitbarMgr);
    for (const auto& bar : fitbars ? fitbars->fitBarArray() : std::vector<std::shared_ptr<VMFitBar>> {}) {
        auto window = bar ? bar->fitWindow() : nullptr;
        auto status = window ? window->statusView() : nullptr;
        if (status && status->isMenuShowing())
            status->closeMoreMenu();
    }
}
