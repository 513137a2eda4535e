// What the toolbar's buttons do when clicked. A handler keeps no meeting
// state: it clears what lies over the toolbar, then asks the manager that
// owns the feature, or opens or closes one of the toolbar's menus.
#include "toolbar/VPConfToolbarView.h"

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "chat/VPConfChatMgr.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUILoader.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "participants/VPHCWindowController.h"
#include "qa_polls/PollsWindowMgr.h"
#include "qa_polls/VMQAUIMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/BindAction.h"
#include "video/VPConfVideoMgr.h"

namespace {

using namespace toolbar_tag;

// Opens chat keeping the recipient already chosen (4294967294 unsigned).
constexpr int32_t kKeepChatRecipient = -2;
// The indicator tip that asks the user to choose a microphone or speaker.
constexpr long kSelectAudioDeviceTip = 4;
// Tabs of the pre-meeting settings window.
constexpr int32_t kAudioSettingsTab = 1;
constexpr int32_t kVideoSettingsTab = 2;

// Pairs a button's tag with the handler and the selector name that bindAction receives.
struct ToolbarActionEntry {
    long tag;
    void (VPConfToolbarView::*action)();
    const char* selector;
};

// kBreakoutRooms has no row because onBOButtonClicked takes the clicked control, which the table's
// pointer type cannot express; bindButtonActions binds it by itself. Any other new button needs a
// row here as well as one in the button table.
constexpr ToolbarActionEntry kToolbarActions[] = {
    { kAudioSettings, &VPConfToolbarView::onAudioSettingButtonClicked, "onAudioSettingButtonClicked:" },
    { kAudio, &VPConfToolbarView::onAudioButtonClicked, "onAudioButtonClicked:" },
    { kAudioArrow, &VPConfToolbarView::onAudioWizardButtonClicked, "onAudioWizardButtonClicked:" },
    { kVideo, &VPConfToolbarView::onVideoButtonClicked, "onVideoButtonClicked:" },
    { kVideoArrow, &VPConfToolbarView::onVideoWizardButtonClicked, "onVideoWizardButtonClicked:" },
    { kInvite, &VPConfToolbarView::onInviteButtonClicked, "onInviteButtonClicked:" },
    { kShare, &VPConfToolbarView::onShareButtonClicked, "onShareButtonClicked:" },
    { kShareArrow, &VPConfToolbarView::onShareMenuButtonClicked, "onShareMenuButtonClicked:" },
    { kChat, &VPConfToolbarView::onChatButtonClicked, "onChatButtonClicked:" },
    { kQA, &VPConfToolbarView::onQAButtonClicked, "onQAButtonClicked:" },
    { kPolling, &VPConfToolbarView::onPollingButtonClicked, "onPollingButtonClicked:" },
    { kLeave, &VPConfToolbarView::onLeaveButtonClicked, "onLeaveButtonClicked:" },
    { kRecord, &VPConfToolbarView::onRecordButtonClicked, "onRecordButtonClicked:" },
    { kParticipants, &VPConfToolbarView::onParticipantButtonClicked, "onParticipantButtonClicked:" },
    { kMore, &VPConfToolbarView::onMoreButtonClicked, "onMoreButtonClicked:" },
    { kRaiseHand, &VPConfToolbarView::onHandButtonClicked, "onHandButtonClicked:" },
    { kClosedCaption, &VPConfToolbarView::onClosedCaptionButtonClicked, "onClosedCaptionButtonClicked:" },
    { kSupport, &VPConfToolbarView::onSupportButtonClicked, "onSupportButtonClicked:" },
};

// A missing helper counts as not view-only, so the Audio button then takes its ordinary path.
bool isViewOnlyUser()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isViewOnly();
}

} // namespace

// Finds each button by its tag, so the buttons have to be added first. initButtons leaves out chat
// and record when they are switched off, so a lookup here can come back without a button.
void VPConfToolbarView::bindButtonActions()
{
    auto owner = self<VPConfToolbarView>();
    for (const auto& entry : kToolbarActions)
        ui::bindAction(std::dynamic_pointer_cast<VMButton>(button(entry.tag)), owner, entry.action, entry.selector);
    ui::bindAction(std::dynamic_pointer_cast<VMButton>(button(kBreakoutRooms)), owner, &VPConfToolbarView::onBOButtonClicked,
                   "onBOButtonClicked:");
}

void VPConfToolbarView::hideTips()
{
    if (auto controller = managers::toolbarController())
        controller->hideAllTips();
}

// Leaves the toolbar's menus alone. The caption button calls hideTips instead of this: it has to
// see whether the option window is open, and closing it first would turn a closing click into a
// reopening one.
void VPConfToolbarView::clearOverlays()
{
    hideTips();
    if (auto captions = managers::closedCaptionMgr())
        captions->closeCCOptionWindow();
}

void VPConfToolbarView::openAudioSettings()
{
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->notifyPTOpenMediaSetting(kAudioSettingsTab);
}

void VPConfToolbarView::openMediaSettingPSO()
{
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->notifyPTOpenMediaSetting(kVideoSettingsTab);
}

void VPConfToolbarView::onAudioSettingButtonClicked() { openAudioSettings(); }

// View-only users are handled first and return before the overlays are cleared. The telephone
// check precedes the join check, so a view-only user for whom isJoin3rdPartyTele is true and
// isJoinAudio is false gets the info window and not onJoinVoip.
void VPConfToolbarView::onAudioButtonClicked()
{
    auto audio = managers::audioMgr();
    const bool viewOnly = isViewOnlyUser();
    if (audio && viewOnly && audio->isJoin3rdPartyTele()) {
        audio->showAudioInfoWindow();
        return;
    }
    if (audio && viewOnly && !audio->isJoinAudio()) {
        audio->onJoinVoip();
        return;
    }
    clearOverlays();
    if (audio)
        audio->onAudio();
}

void VPConfToolbarView::onAudioWizardButtonClicked()
{
    clearOverlays();
    auto audio = managers::audioMgr();
    // A telephone user gets the info window at once; the return skips both steps at the end, so
    // the device choice is not marked done and its tip is not removed here.
    if (audio && audio->isJoinAudioByTelephone()) {
        audio->showAudioInfoWindow();
        return;
    }
    // On a NoMenu result the info window stands in for the menu. The two steps below run in either
    // case.
    if (toggleMenu(ToolbarMenu::Audio) == MenuToggle::NoMenu && audio)
        audio->showAudioInfoWindow();
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->setSelectAuduioDeviceDone();
    if (auto tips = managers::tipsMgr())
        tips->removeIndicatorTipWithTag(kSelectAudioDeviceTip);
}

void VPConfToolbarView::onVideoButtonClicked()
{
    clearOverlays();
    auto video = managers::confVideoMgr();
    // The else belongs to the whole condition: a missing video manager leads to the camera alert
    // just as a disconnected camera does.
    if (video && video->isCameraConnected())
        video->onMyVideo();
    else if (auto alerts = managers::alertManager())
        alerts->showDetectCameraErrorAlert();
}

void VPConfToolbarView::onVideoWizardButtonClicked()
{
    clearOverlays();
    // On NoMenu the click opens the video tab of the settings window instead, so the arrow still
    // leads somewhere.
    if (toggleMenu(ToolbarMenu::Video) == MenuToggle::NoMenu)
        openMediaSettingPSO();
}

void VPConfToolbarView::onInviteButtonClicked()
{
    clearOverlays();
    if (auto controller = managers::toolbarController())
        controller->onShowInvite();
}

void VPConfToolbarView::onParticipantButtonClicked()
{
    clearOverlays();
    if (auto main = managers::mainUIMgr()) {
        auto list = managers::plistMgr();
        // Without a list manager the panel counts as closed, and the click opens it.
        if (list && list->isPlistViewShowing())
            main->closeParticipantPanel();
        else
            main->openParticipantPanel();
    }
    updateParticipantButton();
}

void VPConfToolbarView::onShareButtonClicked()
{
    clearOverlays();
    if (auto share = managers::shareMgr())
        share->showSelectShareWindow();
}

void VPConfToolbarView::onShareMenuButtonClicked()
{
    clearOverlays();
    auto share = managers::shareMgr();
    // With multi-share disabled the arrow opens the share settings window in place of the menu;
    // without a share manager the menu is still toggled.
    if (share && share->isMultiShareDisabled()) {
        share->showShareSettingWindow();
        return;
    }
    toggleMenu(ToolbarMenu::Share);
}

void VPConfToolbarView::onChatButtonClicked()
{
    clearOverlays();
    auto chat = managers::chatMgr();
    if (auto main = managers::mainUIMgr()) {
        // A missing chat manager counts as chat not showing, so the click opens it.
        if (chat && chat->isChatShowing())
            main->closeChat();
        else
            main->openChatWithChatId(kKeepChatRecipient);
    }
    updateChatButton();
}

void VPConfToolbarView::onLeaveButtonClicked()
{
    clearOverlays();
    auto breakout = managers::BOMgr();
    // The return stands outside the alert check, so in a breakout session the ordinary leave
    // window is not shown even when there is no alert manager.
    if (breakout && breakout->isBOSession()) {
        if (auto alerts = managers::alertManager())
            alerts->showLeaveBOAlert();
        return;
    }
    if (auto* loader = VPConfUILoader::sharedInstance())
        loader->showLeaveConfConfirmWindow();
}

void VPConfToolbarView::onBOButtonClicked(ui::Control& sender)
{
    clearOverlays();
    if (auto breakout = managers::BOMgr())
        breakout->onBOButtonClicked(sender.self<ui::View>());
}

void VPConfToolbarView::onQAButtonClicked()
{
    clearOverlays();
    if (auto qa = managers::qaMgr())
        qa->showQAWindow();
}

void VPConfToolbarView::onPollingButtonClicked()
{
    if (auto* polls = PollsWindowMgr::sharedInstance())
        polls->showPollWindow();
}

void VPConfToolbarView::onMoreButtonClicked()
{
    // A second click closes the menu. Otherwise the open menu goes first, and the More menu is
    // fetched anew and stored before popUpMenu, which is given only the menu's kind. If
    // getMoreMenu yields null, nothing opens, but the earlier menu is closed all the same.
    if (isShowing(ToolbarMenu::More)) {
        closeMoreMenu();
        return;
    }
    closeMenu();
    setMoreMenu(getMoreMenu());
    if (moreMenu())
        popUpMenu(ToolbarMenu::More);
}

void VPConfToolbarView::onSupportButtonClicked()
{
    if (isShowing(ToolbarMenu::Support)) {
        closeSupportMenu();
        return;
    }
    auto* users = VMUserHelper::sharedHelper();
    const auto supporters = users ? users->getSupportAutoShareUsersIdArray() : std::nullopt;
    // No user helper, no list and an empty list all end in the alert below; the menu needs at
    // least one supporter.
    if (supporters && !supporters->empty()) {
        toggleMenu(ToolbarMenu::Support);
        return;
    }
    auto alerts = managers::alertManager();
    if (!alerts)
        return;
    // A count of 1 is the user alone and picks the first text; 2 or more picks the second, and so
    // does a missing user helper.
    const bool alone = users && users->getAllUserCount() == 1;
    alerts->showNormalAlertWithString(VPBundleHelper::localizedString(
        alone ? "No one is available to support, you are the only participant in the meeting."
              : "Support session is not available to the current participant."));
}
