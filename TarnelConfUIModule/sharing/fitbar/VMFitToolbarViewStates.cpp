// What each button of the floating toolbar shows: visibility, title, images,
// badge and width, read afresh from the meeting at every call. In own-window
// mode (the shared screen also shows the meeting's own windows) the toolbar
// keeps only the share-related buttons.
#include "sharing/fitbar/VMFitToolbarView.h"

#include "VCommonUI/VMButton.h"
#include "audio/VMLiveStreamMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfStatus.h"
#include "business/IQorUser.h"
#include "business/QorConfRecords.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "qa_polls/PollingMgr.h"
#include "qa_polls/VMQAUIMgr.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sharing/fitbar/FitBarQueries.h"
#include "sharing/hub/ShareHubQueries.h"
#include "toolbar/ToolbarParticipantCount.h"
#include "video/VPConfVideoMgr.h"

namespace {

using V = VMFitToolbarView;

// A missing share manager counts as sharing being allowed, so the buttons that ask here are not
// hidden on its account.
bool isScreenShareDisabled()
{
    auto share = managers::shareMgr();
    return share && share->isScreenShareDisabled();
}

bool amIHostOrCoHost()
{
    auto* users = VMUserHelper::sharedHelper();
    return users && (users->amIHost() || users->amICoHost());
}

// True for a host or co-host while the practice session is on and the meeting has the broadcast
// feature. It decides the Broadcast button's visibility and also changes the Share button's
// images.
bool isPracticeSessionForHosts()
{
    IQorConfStatus* status = VMConfHelper::getConfStatusObject();
    IQorConfContext* context = VMConfHelper::getConfContext();
    return status && status->IsPracticeSessionOn() && amIHostOrCoHost() && context && context->IsBroadcastFeatureOn();
}

// Without a manager the share counts as running.
bool isMySharePaused()
{
    auto fit = managers::getFitMgr();
    return fit && fit->isSendingSharePaused(nullptr);
}

// The look of the audio button for one state. The title is a localisation key that setLook
// translates, and all three strings are literals, so the pointers stay valid when the struct is
// copied.
struct AudioLook {
    const char* title;
    const char* normal;
    const char* press;
    double minWidth;
};

// Maps type and mute state to a look whose title names the click's effect: type 0 and muted gives
// "Unmute" with the voip images and width 64.
AudioLook audioLook(const QorAudioStatus_s* audio)
{
    // A missing status is given type 2, which matches neither test below and so ends at "Join
    // Audio". Any type other than 0 and 1 ends there too, whether muted or not.
    const int32_t type = audio ? audio->audioType : 2;
    const bool muted = audio && audio->isMuted;
    if (type == 0)
        return muted ? AudioLook { "Unmute", "toolbar_unmute_voip_normal", "toolbar_unmute_voip_press", 64 }
                     : AudioLook { "Mute", "toolbar_mute_voip_normal", "toolbar_mute_voip_press", 64 };
    if (type == 1)
        return muted ? AudioLook { "Unmute", "toolbar_unmute_tele_normal", "toolbar_unmute_tele_press", 64 }
                     : AudioLook { "Mute", "toolbar_mute_tele_normal", "toolbar_mute_tele_press", 64 };
    return { "Join Audio", "toolbar_noaudio_normal", "toolbar_noaudio_highlight", 84 };
}

// A null title leaves the button's present title alone, as updateShareButton needs; the images are
// replaced in every case.
void setLook(VMButton& button, const char* title, const char* normal, const char* press)
{
    if (title)
        button.setTitle(fitbar::localized(title));
    button.setNormalImage(fitbar::image(normal));
    button.setPressImage(fitbar::image(press));
}

} // namespace

// The button when it is to show; one that is to hide is hidden and yields null.
std::shared_ptr<VMButton> VMFitToolbarView::shownButton(long tag, bool visible) const
{
    // Null comes back for a button that does not exist as well as for a hidden one, so callers
    // simply stop there. A button that is to show is returned without being unhidden, which is
    // left to the caller.
    auto found = button(tag);
    if (found && !visible) {
        found->setHidden(true);
        return nullptr;
    }
    return found;
}

// Refreshes every button and then places them. The layout comes last because the steps before it
// change widths and hide buttons. updateQA and updateBroadcastButton also lay out by themselves,
// but the polling and More buttons are refreshed after them.
void VMFitToolbarView::updateUI()
{
    updateAudio();
    updateVideo();
    updateParticipantButton();
    updateShareButton();
    updateRemoteControlButton();
    updatePauseResumeShareButton();
    updateAnnotateButton();
    updateQA();
    updateBroadcastButton();
    updatePollingButton();
    updateMoreButton();
    relayout();
}

void VMFitToolbarView::updateAudio()
{
    auto found = shownButton(kAudioTag, !fitbar::isOwnWindowMode());
    if (!found)
        return;
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* me = users ? users->getMySelf() : nullptr;
    // Without a current user the button keeps its last look instead of being hidden.
    if (!me)
        return;
    const AudioLook look = audioLook(me->GetAudioStatus());
    setLook(*found, look.title, look.normal, look.press);
    showSized(*found, look.minWidth);
}

void VMFitToolbarView::updateVideo()
{
    auto found = shownButton(kVideoTag, !fitbar::isOwnWindowMode());
    if (!found)
        return;
    auto video = managers::confVideoMgr();
    // A missing video manager counts as video being off, so the button offers to start it.
    if (video && video->isMyVideoTurnOn())
        setLook(*found, "Stop Video", "toolbar_stop_video_normal", "toolbar_stop_video_press");
    else
        setLook(*found, "Start Video", "toolbar_start_video_normal", "toolbar_start_video_press");
    showSized(*found, 72);
}

// The count: everybody less those in temporary talk and, for a user who is
// neither host nor co-host, less the waiting room; a webinar's panelists and
// view-only attendees.
void VMFitToolbarView::updateParticipantButton()
{
    auto found = shownButton(kParticipantTag, !fitbar::isOwnWindowMode());
    if (!found)
        return;
    auto* users = VMUserHelper::sharedHelper();
    if (!users || !users->getMySelf())
        return;
    auto* helper = VPConfHelper::sharedConfHelper();
    // In a webinar even a host sees the plain "Participants" title. The flag also picks the width
    // at the end, 128 for the longer title and 84 for the shorter.
    const bool manage = !(helper && helper->isWebinar()) && amIHostOrCoHost();
    found->setTitle(fitbar::localized(manage ? "Manage Participants" : "Participants"));
    const int32_t count = toolbarParticipantCount();
    // A count of zero removes the badge rather than showing a 0.
    if (count >= 1)
        found->showBadgeWithNumber(count, false);
    else
        found->hideBadge();
    showSized(*found, manage ? 128 : 84);
}

void VMFitToolbarView::updateShareButton()
{
    auto found = shownButton(kShareTag, !isScreenShareDisabled());
    if (!found)
        return;
    // A paused share and a practice session use the same images, and the title stays the same in
    // both branches.
    if (isMySharePaused() || isPracticeSessionForHosts())
        setLook(*found, nullptr, "fit_toolbar_shareWhenPaused_normal", "fit_toolbar_shareWhenPaused_press");
    else
        setLook(*found, nullptr, "toolbar_share_normal", "toolbar_share_press");
    showSized(*found, 84);
}

void VMFitToolbarView::updatePauseResumeShareButton()
{
    // Needs a share that is being sent, so the button disappears as soon as sharing ends.
    auto found = shownButton(kPauseResumeTag, !isScreenShareDisabled() && sharehub::isSending());
    if (!found)
        return;
    // Read once, so that title, images and colours all describe the same state.
    const bool paused = isMySharePaused();
    setLook(*found, paused ? "Resume Share" : "Pause Share", paused ? "fit_toolbar_resume_normal" : "fit_toolbar_pause_normal",
            paused ? "fit_toolbar_resume_press" : "fit_toolbar_pause_press");
    // Green while paused, when the button offers to resume, and grey otherwise. The pressed colour
    // is a darker tone of each.
    found->setNormalTitleColor(paused ? fitbar::calibrated(75, 200, 0) : fitbar::calibrated(220, 220, 220));
    found->setPressTitleColor(paused ? fitbar::calibrated(37, 104, 5) : fitbar::calibrated(145, 145, 145));
    showSized(*found, 84);
}

void VMFitToolbarView::updateRemoteControlButton()
{
    // Fetched without a visibility test because the title is set first, even for a button that is
    // hidden further down. Without a meeting context the button is left as it was.
    auto found = button(kRemoteControlTag);
    if (!found || !VMConfHelper::getConfContext())
        return;
    auto remote = managers::getRemoteControlMgr();
    const uint32_t me = sharehub::myUserId();
    const bool controlled = remote && remote->isSomeoneHasPrivilegeWithShareSourceId(me);
    found->setTitle(controlled ? fitbar::localized("LN_Meeting_RemoteControl_UnderControlling") : fitbar::localized("Remote Control"));
    auto* helper = VPConfHelper::sharedConfHelper();
    // An absent list and an empty one both mean that nobody can be given control, and either hides
    // the button.
    const auto candidates = helper ? helper->getCanRemoteControlUserList() : std::nullopt;
    // All of these must hold: a share being sent, at least one candidate, a remote control manager
    // that accepts the user's own id as a sender, and screen sharing not disabled. The manager is
    // tested before it is used, so a missing one hides the button.
    const bool visible = sharehub::isSending() && candidates && !candidates->empty() && remote
        && remote->isSenderSupportRequestControlWithId(me) && !isScreenShareDisabled();
    if (shownButton(kRemoteControlTag, visible))
        showSized(*found, 112);
}

void VMFitToolbarView::updateAnnotateButton()
{
    auto found = shownButton(kAnnotateTag, fitbar::mySharesSupportAnnotation());
    if (!found)
        return;
    auto* helper = VPConfHelper::sharedConfHelper();
    // While a whiteboard is shared the button carries that name instead. The title is set before
    // showSized is called with the width.
    found->setTitle(fitbar::localized(helper && helper->isSharingWhiteboard() ? "Whiteboard" : "Annotate"));
    showSized(*found, 72);
}

// The open questions' badge is kept up to date even while the button hides.
void VMFitToolbarView::updateQA()
{
    auto found = button(kQATag);
    if (found) {
        auto qa = managers::qaMgr();
        auto* helper = VPConfHelper::sharedConfHelper();
        // Without a Q&A manager the count is 0 and the badge goes away.
        const int32_t open = qa ? qa->getOpenQuestionCount() : 0;
        if (open >= 1)
            found->showBadgeWithNumber(open, true);
        else
            found->hideBadge();
        // The button needs a webinar, no stream conflict and a toolbar outside own-window mode. A
        // missing Q&A manager does not hide it by itself, since it merely counts as no conflict.
        if (shownButton(kQATag, helper && helper->isWebinar() && !(qa && qa->isStreamConflict()) && !fitbar::isOwnWindowMode()))
            showSized(*found, 72);
    }
    // Runs even when the button does not exist. Any caller of this method gets a finished layout
    // without a further call.
    relayout();
}

void VMFitToolbarView::updateBroadcastButton()
{
    if (auto found = shownButton(kBroadcastTag, VMConfHelper::getConfContext() && isPracticeSessionForHosts())) {
        // shownButton does not unhide, and this method does not go through showSized, so
        // visibility and width are set by hand here. Position and height are kept and the width
        // becomes 72.
        found->setHidden(false);
        const ui::Rect f = found->frame();
        found->setFrame(ui::Rect(f.origin.x, f.origin.y, 72, f.size.height));
    }
    relayout();
}

void VMFitToolbarView::updatePollingButton()
{
    auto* polls = PollingMgr::sharedInstance();
    // Without polling support, or in own-window mode, the button is hidden.
    if (auto found = shownButton(kPollingTag, polls && polls->hasPollCapability() && !fitbar::isOwnWindowMode()))
        showSized(*found, 72);
}

void VMFitToolbarView::updateMoreButton()
{
    auto found = shownButton(kMoreTag, canShowMoreButton());
    if (!found)
        return;
    auto fit = getFitMgr();
    // A missing manager counts as not docked. The 5 here is a button style, while the 5 on the
    // next line is the corner radius.
    found->setButtonStyle(fit && fit->isDocked() ? 5 : VMButton::kStyleRoundedRight);
    found->setCornerRadius(5);
    showSized(*found, 64);
}

// The conditions under which the More menu of own-window mode has an entry.
bool VMFitToolbarView::canShowMoreButton() const
{
    // Has to match MoreMenuBuilder: an entry added there for own-window mode needs its condition
    // here too, or the button would stay hidden while the menu had something to offer. This first
    // test mirrors the full flag of readFacts.
    auto main = managers::mainUIMgr();
    if (!fitbar::isOwnWindowMode() || (main && main->isMinimalVideoMode()))
        return true;
    // These two queries stand for the annotation lock and the video-clip entry, neither of which
    // depends on the full menu.
    if (fitbar::mySharesSupportAnnotation() || fitbar::canOptimizeShareForVideo())
        return true;
    IQorConfStatus* status = VMConfHelper::getConfStatusObject();
    auto breakout = managers::BOMgr();
    // What remains is live streaming, which addLiveStreamGroup leaves out in a breakout room or
    // without a status object.
    if (!status || (breakout && breakout->isBOSession()))
        return false;
    auto* users = VMUserHelper::sharedHelper();
    // A host with channels is counted whether a stream is on or not, because the group has start
    // entries for the one case and a stop entry for the other.
    if (users && users->amIHost() && !VMLiveStreamMgr::getLiveChannelList().empty())
        return true;
    // For everyone else the copy-link entry is left, which needs a stream that is on. A
    // participant sees no button on this account while the stream is still connecting.
    return status->HasLiveStreamOn();
}

// The badge sits on the More button because Chat is an entry of its menu and has no button of its
// own here. A count below 1 removes it.
void VMFitToolbarView::showChatBadgeWithNumber(int32_t count)
{
    auto more = button(kMoreTag);
    if (!more)
        return;
    if (count < 1)
        more->hideBadge();
    else
        more->showBadgeWithNumber(count, false);
}
