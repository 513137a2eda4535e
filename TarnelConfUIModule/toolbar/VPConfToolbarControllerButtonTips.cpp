// The toolbar controller's button tips with rules of their own: breakout
// rooms and unassigned participants, captions, invitation (and the copied
// join link), settings, joining audio and sharing the screen.
#include "toolbar/VPConfToolbarController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorConfContext.h"
#include "business/IQorUser.h"
#include "core/FillPlaceholders.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMQuickStartMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "toolbar/VPConfToolbarView.h"
#include "ui/Pasteboard.h"
#include "ui/Window.h"

namespace {

// Join reasons after which the share-screen tip stays away: moved into a
// breakout room, and back in the main meeting.
constexpr int32_t kJoinedIntoBreakoutRoom = 10;
constexpr int32_t kJoinedBackToMainMeeting = 11;

// Without a breakout manager the answer is no, so callers treat the user as being in the main
// meeting and need no null check.
bool isInBreakoutRoomNow()
{
    auto breakout = managers::BOMgr();
    return breakout && breakout->isBOSession();
}

// A missing window counts as not visible, which holds back both invitation tips.
bool isMeetingWindowVisible()
{
    auto window = managers::confWindow();
    return window && window->isVisible();
}

} // namespace

// ---- Breakout rooms ----

void VPConfToolbarController::showBOTip(const std::string& tip)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // View-only attendees get no tip, and neither does a user who has had it before. The flag
    // stays set when the tip is hidden, so hiding it doesn't make it due again.
    if ((helper && helper->isViewOnly()) || m_isBOTipShowedBefore || (m_tipsMgr && m_tipsMgr->isBOTipShowing()))
        return;
    showTextTipAtButton(&VPConfToolbarTipsMgr::showBOTip, &VPConfToolbarView::boButtonFrame, tip);
    m_isBOTipShowedBefore = true;
}

// Called again with each new count: it shows the tip, replaces it with the floating toolbar while
// the user shares, or takes it down.
void VPConfToolbarController::showBOUnassignUserTipWithCount(int32_t count)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    auto breakout = managers::BOMgr();
    // Either role is enough: host or co-host of the meeting, or host of the breakout rooms. A
    // missing helper or manager just drops its half of the test.
    const bool mayAssign = (helper && (helper->amIHost() || helper->amICoHost())) || (breakout && breakout->isBOHost());
    // A count of 0 or the loss of the right to assign hides a tip that an earlier call may have
    // put up, so this must not be a plain return.
    if (count < 1 || !mayAssign) {
        hideBOUnassignUserTip();
        return;
    }
    // Sending a share is enough here, even if the meeting's windows are shared too;
    // isSharingWithoutMeetingWindows() is narrower.
    if (helper && helper->isSendingSharing()) {
        if (auto share = managers::shareMgr())
            share->showFitBarForNotify();
        return;
    }
    // Counts below 1 have already returned, so the singular is for exactly 1: in English 1 gives
    // "1 unassigned participant" and 3 gives "3 unassigned participants".
    const std::string noun = VPBundleHelper::localizedString(count < 2 ? "unassigned participant" : "unassigned participants");
    showTextTipAtButton(&VPConfToolbarTipsMgr::showBOUnsignUserTip, &VPConfToolbarView::boButtonFrame,
                        fillPlaceholders("%d %@", { std::to_string(count), noun }));
}

void VPConfToolbarController::updateBOButton()
{
    auto toolbar = toolbarView();
    // The layout is redone only when the view's update returns true.
    if (toolbar && toolbar->updateBOButton())
        toolbar->relayoutUI();
    auto breakout = managers::BOMgr();
    // A missing manager is treated like a hidden button: the tip is anchored to that button and
    // must not stay up without it.
    if (!(breakout && breakout->isBOButtonVisible()))
        hideBOTip();
    else
        hideBOAttendeeUnassignView();
}

// The new state isn't taken from the parameter; the toolbar is just told to update. Outside a
// breakout room nothing happens.
void VPConfToolbarController::updateWhenBOHostChanged(bool /*isHost*/)
{
    auto toolbar = toolbarView();
    if (!toolbar || !isInBreakoutRoomNow())
        return;
    toolbar->updateBOButton();
    toolbar->relayoutUI();
}

// The count isn't passed on: the toolbar and the sharing side are each told to update their own
// badge.
void VPConfToolbarController::setBOUnsignedUserCount(int32_t /*count*/)
{
    if (auto toolbar = toolbarView())
        toolbar->updateBOBadge();
    if (auto share = managers::shareMgr())
        share->updateBadge();
}

// ---- Captions ----

void VPConfToolbarController::showCCTip(const std::string& tip)
{
    // No shown-before flag guards this tip, so callers decide how often it appears.
    showTextTipAtButton(&VPConfToolbarTipsMgr::showCCTip, &VPConfToolbarView::closedCaptionButtonFrame, tip);
}

void VPConfToolbarController::onCCFirstMsgReceived()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // The helper's state decides everything below, so without it nothing is shown; a user who is
    // sending a share isn't told either.
    if (!helper || helper->isSendingSharing())
        return;
    const std::string available = VPBundleHelper::localizedString("Closed Caption is available");
    // View-only attendees are handled before the user record is fetched, so the checks on that
    // record below don't apply to them.
    if (helper->isViewOnly()) {
        updateClosedCaptionButton(true);
        showCCTip(available);
        return;
    }
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* me = users ? users->getMySelf() : nullptr;
    auto captions = managers::closedCaptionMgr();
    // The news is of no use to someone who already has the caption window open, edits the captions
    // or hosts the meeting. The null test on me has to stay first, as later terms call through it.
    if (!me || (captions && captions->getCCWindowVisible()) || helper->isInSilentMode() || me->IsCCEditor() || me->IsHost())
        return;
    updateClosedCaptionButton(true);
    // An earlier caption tip is taken down first, so the new one replaces it.
    hideCCTip();
    showCCTip(available);
}

void VPConfToolbarController::updateCCOptionWindow()
{
    auto captions = managers::closedCaptionMgr();
    // Acts only on a window that is already open, showing it again at the button's current frame;
    // a closed one stays closed.
    if (captions && captions->getCCOptionWindowVisible())
        captions->showCCOptionWindow(toolbarButtonFrame(&VPConfToolbarView::closedCaptionButtonFrame));
}

// ---- Invitation ----

void VPConfToolbarController::readyToShowInvitationTip()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->shouldAutoCopyInvitationURL()) {
        // The link is copied before the tip that announces it. The copy doesn't depend on
        // allowShowingInviteInformation(), which governs the tip alone.
        copyURLToClipboard();
        showCopyInviteURLTip();
    } else {
        showInviteTip();
    }
}

bool VPConfToolbarController::allowShowingInviteInformation() const
{
    IQorConfContext* context = VMConfHelper::getConfContext();
    auto* helper = VPConfHelper::sharedConfHelper();
    // Both objects are called below, so either one missing means no tip.
    if (!context || !helper || isInBreakoutRoomNow() || !context->IsInviteInformationOn())
        return false;
    // The tip is for a user who is still alone: one other entry in the video user list is enough
    // to stop it.
    if (helper->isShareOnlyMeeting() || helper->isViewOnly() || helper->getVideoUserListCountWithoutMyself() != 0)
        return false;
    if (context->IsInviteTipSuppressed() || !(context->IsOriginalHost() || context->IsSecondHost()))
        return false;
    // The device selection tip has precedence; while the tips manager holds one under its tag, no
    // invitation tip is allowed.
    return !(m_tipsMgr && m_tipsMgr->getIndicatorTipWithTag(VPConfToolbarTipsMgr::kSelectDeviceTipTag));
}

void VPConfToolbarController::showInviteTip()
{
    if (allowShowingInviteInformation() && isMeetingWindowVisible())
        showTipAtButton(&VPConfToolbarTipsMgr::showInviteTip, &VPConfToolbarView::inviteButtonFrame, kReadyHideDelay);
}

void VPConfToolbarController::showCopyInviteURLTip()
{
    if (allowShowingInviteInformation() && isMeetingWindowVisible())
        showTipAtButton(&VPConfToolbarTipsMgr::showCopyInvitationURLTip, &VPConfToolbarView::inviteButtonFrame, kReadyHideDelay);
}

void VPConfToolbarController::copyURLToClipboard()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    const std::optional<std::string> url = helper ? helper->getJoinMeetingURL() : std::nullopt;
    // Tested before the pasteboard is touched, so a missing or empty link leaves what the user had
    // copied in place.
    if (!url || url->empty())
        return;
    ui::Pasteboard* pasteboard = ui::Pasteboard::generalPasteboard();
    // Cleared first so that nothing from an earlier copy stays beside the link.
    pasteboard->clearContents();
    pasteboard->setString(*url, ui::kPasteboardTypeString);
    // Told last, once the link is on the pasteboard.
    if (auto quickStart = managers::quickStartMgr())
        quickStart->switch2ShowCopyURLTip();
}

// ---- Settings, audio and share screen ----

void VPConfToolbarController::showSettingTip()
{
    IQorConfContext* context = VMConfHelper::getConfContext();
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!context || context->IsOriginalHost() || (helper && helper->isViewOnly()))
        return;
    // The tip is anchored at the audio button.
    showTipAtButton(&VPConfToolbarTipsMgr::showSettingTip, &VPConfToolbarView::audioButtonFrame, kHideDelay);
}

void VPConfToolbarController::showAudioTip(bool allowed)
{
    auto audio = managers::audioMgr();
    // The flag is set only after all three tests pass, so a call that comes too early doesn't use
    // up the one showing.
    if (!allowed || m_isAudioTipShowedBefore || !(audio && audio->needShowJoinAudioTip()))
        return;
    m_isAudioTipShowedBefore = true;
    showTipAtButton(&VPConfToolbarTipsMgr::showAudioTip, &VPConfToolbarView::audioButtonFrame, kHideDelay);
}

void VPConfToolbarController::showShareScreenTip()
{
    IQorConfContext* context = VMConfHelper::getConfContext();
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!context || !helper)
        return;
    // userJoinById() comes here on each join once the meeting is ready, so the tests below and the
    // shown-before flag keep the tip from returning with every new participant.
    const int32_t reason = context->GetLaunchReason();
    if (reason == kJoinedIntoBreakoutRoom || reason == kJoinedBackToMainMeeting || !helper->isShareOnlyMeeting())
        return;
    if ((m_tipsMgr && m_tipsMgr->isShareScreenTipShowing()) || m_isShareShareTipShowedBefore || !helper->amIHost())
        return;
    showTipAtButton(&VPConfToolbarTipsMgr::showShareScreenTip, &VPConfToolbarView::shareButtonFrame, kHideDelay);
    m_isShareShareTipShowedBefore = true;
}
