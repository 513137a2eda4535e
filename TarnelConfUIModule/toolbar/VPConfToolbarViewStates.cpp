// What the meeting state wants of each toolbar button, and what it shows.
// The update operations only hide buttons that are not wanted; the width
// rule decides which wanted buttons show.
#include "toolbar/VPConfToolbarView.h"
#include "toolbar/view/ToolbarLocalUser.h"
#include "toolbar/ToolbarParticipantCount.h"
#include "toolbar/tips/ToolbarTipText.h"

#include <algorithm>
#include <string>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMLiveStreamMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "dialogs/VPAlertManager.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "ui/AttributedString.h"
#include "ui/Color.h"
#include "video/VPConfImageHelper.h"
#include "video/VPConfVideoMgr.h"

namespace {

using namespace toolbar_tag;
using namespace toolbar_state;

// The first three members point to string literals; the tip is composed at run time, so it owns
// its text.
struct AudioLook {
    const char* normal;
    const char* press;
    const char* title;
    std::string tip;
};

// Picks images, title and tip from the audio type and the mute state. Titles name the click's
// effect, so a muted user sees "Unmute". Push-to-talk changes only the tip of a muted user.
AudioLook audioLookFor(const LocalUser& local)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool pushToTalk = helper && helper->isEnablePushToTalk();
    const std::string shortcut = " (\u21E7\u2318A)";
    // Puts the shortcut in place of the first "%@" in the translated text. The shortcut brings its
    // own leading space, and a text without "%@" is returned as it is.
    auto pushTip = [&](std::string_view key) {
        std::string format = VPBundleHelper::localizedString(key);
        if (auto at = format.find("%@"); at != std::string::npos)
            format.replace(at, 2, shortcut);
        return format;
    };
    if (local.audioType == kAudioComputer)
        return local.muted ? AudioLook { "toolbar_unmute_voip_normal", "toolbar_unmute_voip_press", "Unmute",
                                         pushToTalk ? pushTip("LN_Unmute_Audio_Button_Tip_542") : toolbarTipWithShortcut("Unmute My Audio", "\u21E7\u2318A") }
                           : AudioLook { "toolbar_mute_voip_normal", "toolbar_mute_voip_press", "Mute", toolbarTipWithShortcut("Mute My Audio", "\u21E7\u2318A") };
    if (local.audioType == kAudioTelephone)
        return local.muted ? AudioLook { "toolbar_unmute_tele_normal", "toolbar_unmute_tele_press", "Unmute",
                                         pushToTalk ? pushTip("LN_Unmute_Phone_Button_Tip_542") : toolbarTipWithShortcut("Unmute My Phone", "\u21E7\u2318A") }
                           : AudioLook { "toolbar_mute_tele_normal", "toolbar_mute_tele_press", "Mute", toolbarTipWithShortcut("Mute My Phone", "\u21E7\u2318A") };
    // Any other audio type means not joined yet. The empty tip clears the one left from an earlier
    // state.
    return { "toolbar_noaudio_normal", "toolbar_noaudio_highlight", "Join Audio", {} };
}

// The microphone or the speaker was not detected.
bool audioDeviceMissing()
{
    // Without an audio manager nothing is reported as missing.
    auto audio = managers::audioMgr();
    if (!audio)
        return false;
    auto missing = [](int32_t status) { return status == 1 || status == 2; };
    return missing(audio->getCurrentMicStatus()) || missing(audio->getCurrentSpeakerStatus());
}

} // namespace

// Records in m_buttonState whether a button is wanted. The two directions differ: false also hides
// the button, while true leaves a hidden button hidden until layout shows it. A tag without a
// button changes nothing.
void VPConfToolbarView::setWanted(long tag, bool wanted)
{
    auto found = button(tag);
    if (!found)
        return;
    if (wanted) {
        m_buttonState |= bitOf(tag);
        return;
    }
    m_buttonState &= ~bitOf(tag);
    found->setHidden(true);
}

// Widens the button to its content but not below the minimum: with a minimum of 72, a fitting
// width of 60 gives 72 and 95 gives 95. The height is kept. Call it after the title is set.
void VPConfToolbarView::fitWidth(long tag, double minWidth)
{
    auto found = std::dynamic_pointer_cast<VMButton>(button(tag));
    if (!found)
        return;
    const double width = std::max(minWidth, found->fittingSize().width);
    const ui::Rect frame = found->frame();
    if (frame.size.width != width)
        found->setFrameSize(ui::Size { width, frame.size.height });
}

void VPConfToolbarView::updateAllButtons()
{
    // Every bit starts cleared and is set again by the updates below, so an update that returns
    // early leaves its button unwanted.
    m_buttonState = 0;
    updateAudioButton();
    updateVideoButton();
    updateInviteButton();
    updateParticipantButton();
    updateQAButton();
    updatePollingButton();
    updateShareButton();
    updateShareMenuButton();
    updateChatButton();
    updateRecordButton();
    updateHandButton();
    updateClosedCaptionButton();
    updateBOButton();
    updateSupportButton();
    updateMoreButton();
    updateLeaveButton();
    // Comes last, when the wanted bits and the widths are settled.
    relayoutUI();
}

// The touch bar is refreshed even when the inner update returned early.
void VPConfToolbarView::updateAudioButton()
{
    updateAudioButtons();
    refreshTouchBar(false);
}

void VPConfToolbarView::updateAudioButtons()
{
    const LocalUser local = readLocalUser();
    if (!local.exists)
        return;
    // The settings button and the audio button exclude each other: users who only listen get the
    // first, others the second. The arrow is wanted in both cases.
    setWanted(kAudioSettings, local.listensOnly());
    setWanted(kAudioArrow, true);
    if (auto arrow = std::dynamic_pointer_cast<VMButton>(button(kAudioArrow)))
        arrow->setVerticalAdjust(local.viewOnly && !local.mayTalk ? 0 : -4);
    auto audio = std::dynamic_pointer_cast<VMButton>(button(kAudio));
    if (!audio)
        return;
    if (local.listensOnly()) {
        setWanted(kAudio, false);
        return;
    }
    setWanted(kAudio, true);
    // Cleared first, so the "!" disappears once the devices are found again.
    audio->hideBadge();
    const AudioLook look = audioLookFor(local);
    setButtonImages(*audio, look.normal, look.press);
    audio->setTitle(VPBundleHelper::localizedString(look.title));
    // The tooltip is replaced only when its text differs.
    if (audio->toolTip() != look.tip)
        audio->setToolTip(look.tip);
    // Missing devices matter only on computer audio, since a phone user needs neither microphone
    // nor speaker here.
    if (local.audioType == kAudioComputer && audioDeviceMissing())
        audio->showBadgeWithAttributeString(ui::AttributedString("!", ui::TextAttributes { .foregroundColor = ui::Color::whiteColor() }),
                                            ui::Color::redColor(), ui::Color::redColor(), 1, 8, -5, 0);
    fitWidth(kAudio, 64);
}

// Shows the arrow at once, without waiting for layout as setWanted would.
void VPConfToolbarView::showAudioMenuButton()
{
    if (auto arrow = button(kAudioArrow)) {
        arrow->setHidden(false);
        m_buttonState |= bitOf(kAudioArrow);
    }
}

void VPConfToolbarView::hideAudioMenuButton() { setWanted(kAudioArrow, false); }

void VPConfToolbarView::updateVideoButton()
{
    updateVideoButtons();
    refreshTouchBar(false);
}

void VPConfToolbarView::updateVideoButtons()
{
    const LocalUser local = readLocalUser();
    auto video = managers::confVideoMgr();
    const bool camera = video && video->isCameraConnected();
    // The arrow needs a connected camera, whereas the video button below stays wanted without one.
    setWanted(kVideoArrow, camera && !local.viewOnly);
    auto found = std::dynamic_pointer_cast<VMButton>(button(kVideo));
    if (!found)
        return;
    if (local.viewOnly) {
        setWanted(kVideo, false);
        return;
    }
    setWanted(kVideo, true);
    // A true camera flag implies a non-null manager, which makes the call after it valid.
    const bool on = camera && video->isMyVideoTurnOn();
    const char* title = on ? "Stop Video" : "Start Video";
    setButtonImages(*found, on ? "toolbar_stop_video_normal" : "toolbar_start_video_normal", on ? "toolbar_stop_video_press" : "toolbar_start_video_press");
    found->setTitle(VPBundleHelper::localizedString(title));
    found->setToolTip(toolbarTipWithShortcut(title, "\u21E7\u2318V"));
    fitWidth(kVideo, 72);
    // The video state is captured now and used after the delay, unlike the chat and caption
    // refreshes, which read theirs when they run. A later update replaces the request with a newer
    // value.
    if (!found->isHidden())
        scheduleRefresh("updateVideoButtonAccessibility:", [videoOff = !on](VPConfToolbarView& view) { view.updateVideoButtonAccessibility(videoOff); });
}

void VPConfToolbarView::updateInviteButton()
{
    // Not wanted inside a breakout room or for view-only users.
    setWanted(kInvite, !inBreakoutRoom() && !readLocalUser().viewOnly);
    if (m_buttonState & bitOf(kInvite))
        fitWidth(kInvite, 72);
}

void VPConfToolbarView::updateParticipantButton() { showParticipants(&toolbarParticipantCount); }

void VPConfToolbarView::updateParticipantButtonAfterRosterChange() { showParticipants(&toolbarParticipantCountAfterRosterChange); }

// Shared by both participant updates, which differ only in the function that supplies the count.
void VPConfToolbarView::showParticipants(int32_t (*participantCount)())
{
    auto found = std::dynamic_pointer_cast<VMButton>(button(kParticipants));
    if (!found)
        return;
    if (readLocalUser().viewOnly) {
        setWanted(kParticipants, false);
        return;
    }
    setWanted(kParticipants, true);
    auto* users = VMUserHelper::sharedHelper();
    auto* helper = VPConfHelper::sharedConfHelper();
    // Hosts and co-hosts manage participants outside webinars only. Without the conference helper
    // the meeting is treated as no webinar.
    const bool manage = users && users->amIHostCoHost() && !(helper && helper->isWebinar());
    found->setTitle(VPBundleHelper::localizedString(manage ? "Manage Participants" : "Participants"));
    const int32_t count = participantCount();
    // A count of zero or less hides the badge, so no "0" appears.
    if (count >= 1)
        found->showBadgeWithNumber(count, false);
    else
        found->hideBadge();
    // An empty title gets a fixed width of 84 without measuring. Otherwise the longer "Manage
    // Participants" has the larger minimum.
    if (found->title().empty())
        found->setFrameSize(ui::Size { 84, found->frame().size.height });
    else
        fitWidth(kParticipants, manage ? 128 : 104);
}

void VPConfToolbarView::updateShareButton()
{
    auto share = managers::shareMgr();
    // A missing share manager counts as sharing allowed.
    setWanted(kShare, !(share && share->isScreenShareDisabled()) && !readLocalUser().viewOnly);
    if (m_buttonState & bitOf(kShare))
        fitWidth(kShare, 84);
}

void VPConfToolbarView::updateShareMenuButton()
{
    auto share = managers::shareMgr();
    auto breakout = managers::BOMgr();
    auto* users = VMUserHelper::sharedHelper();
    // The share options are for hosts and co-hosts, and for the host of the breakout session the
    // user is in.
    const bool leads = (users && (users->amIHost() || users->amICoHost())) || (breakout && breakout->isBOSession() && breakout->isBOHost());
    const bool wanted = !(share && share->isScreenShareDisabled()) && leads;
    // When the right to these options is lost, everything opened from them is closed before the
    // arrow is hidden. This also runs on later updates while the arrow stays unwanted, so the
    // close calls may find nothing open.
    if (!wanted && button(kShareArrow)) {
        if (share)
            share->closeShareSettingWindow();
        if (auto alerts = managers::alertManager())
            alerts->closeMulti2SingleShareAlert();
        closeShareMenu();
    }
    setWanted(kShareArrow, wanted);
}

void VPConfToolbarView::updateChatButton()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    auto chatButton = button(kChat);
    if (!chatButton)
        return;
    setWanted(kChat, !(helper && helper->isChatOff()));
    if (!(m_buttonState & bitOf(kChat)))
        return;
    // Depends on the button being visible at this moment. A wanted button still waiting for layout
    // gets no refresh from this call.
    if (!chatButton->isHidden())
        scheduleRefresh("updateChatButtonAccessibility", [](VPConfToolbarView& view) { view.updateChatButtonAccessibility(); });
    refreshTouchBar(false);
    fitWidth(kChat, helper && helper->isWebinar() ? 72 : 84);
}

void VPConfToolbarView::updateSupportButton()
{
    auto remote = managers::getRemoteControlMgr();
    // The manager is tested before it is asked, so without one the button is not wanted.
    setWanted(kSupport, !inBreakoutRoom() && amIHostByUsers() && remote && remote->isSupportCenterEnabled() && !readLocalUser().viewOnly);
    if (m_buttonState & bitOf(kSupport))
        fitWidth(kSupport, 72);
}

void VPConfToolbarView::updateMoreButton()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    auto live = managers::liveStreamMgr();
    // Two independent reasons for the button: taking part in a webinar without being view-only, or
    // being the host outside a breakout room with live streaming available.
    const bool webinarPanelist = helper && helper->isWebinar() && !readLocalUser().viewOnly;
    const bool hostStreaming = amIHostByUsers() && !inBreakoutRoom() && live && live->isLiveStreamAvailable();
    setWanted(kMore, webinarPanelist || hostStreaming);
    if (m_buttonState & bitOf(kMore))
        fitWidth(kMore, 72);
}

void VPConfToolbarView::updateLeaveButton()
{
    auto found = std::dynamic_pointer_cast<VMButton>(button(kLeave));
    if (!found)
        return;
    // Wanted in every state, for every role.
    setWanted(kLeave, true);
    const char* title = leaveTitle();
    found->setTitle(VPBundleHelper::localizedString(title));
    found->setToolTip(toolbarTipWithShortcut(title, "\u2318W"));
    // Sets the frame itself because fitWidth leaves no margin. The 15 is added before the
    // comparison: a fitting width of 60 gives 84, one of 80 gives 95.
    const double width = std::max(84.0, found->fittingSize().width + 15);
    found->setFrameSize(ui::Size { width, found->frame().size.height });
}
