/*
 * Builds the meeting menu's items whose titles follow live state: mute and video status, counts,
 * sharing and the user's role. Each getter reads its managers afresh and returns null when the
 * item should not be offered, for instance audio and video for a view-only user. Fixed titles go
 * through makeItem, while titles with a count are localized first, completed here and handed to
 * makeItemWithText.
 */
#include "toolbar/VMStatusBarMenuMgr.h"

#include <string>

#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "chat/VPConfChatMgr.h"
#include "core/FillPlaceholders.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "qa_polls/VMQAUIMgr.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/menus/StatusMenuState.h"
#include "toolbar/view/ToolbarLocalUser.h"
#include "video/VPConfVideoMgr.h"

// The meeting menu's items for audio, video, participants, sharing, chat,
// Q&A, the hand and breakout rooms. A manager that is missing answers NO.

namespace {

bool statusMenuViewOnly()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isViewOnly();
}

bool statusMenuSendingShare()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isSendingSharing();
}

bool statusMenuShareDisabled()
{
    auto share = managers::shareMgr();
    return share && share->isScreenShareDisabled();
}

// "%@ (%d)" with the count when it is above 0, else the text alone.
std::string statusMenuCounted(const std::string& text, int32_t count)
{
    return count > 0 ? fillPlaceholders("%@ (%d)", { text, std::to_string(count) }) : text;
}

// The title names what a click would do, not the present state: joined by VoIP and muted reads
// "Unmute Audio", joined another way and unmuted reads "Mute Telephone". The join test comes first
// because muting means nothing before audio is joined.
const char* statusMenuAudioTitle(const VMAudioMgr* audio)
{
    if (!audio || !audio->isJoinAudio())
        return "Join Audio";
    if (audio->isJoinAudioByVoip())
        return audio->isSelfMuted() ? "Unmute Audio" : "Mute Audio";
    return audio->isSelfMuted() ? "Unmute Telephone" : "Mute Telephone";
}

} // namespace

ui::MenuItemRef VMStatusBarMenuMgr::getAudioMenuItem()
{
    if (statusMenuViewOnly())
        return nullptr;
    // The temporary that audioMgr() returns lives until the end of this full expression, so the
    // raw pointer stays valid while the title is chosen.
    return makeItem(statusMenuAudioTitle(managers::audioMgr().get()), kAudio);
}

ui::MenuItemRef VMStatusBarMenuMgr::getVideoMenuItem()
{
    if (statusMenuViewOnly())
        return nullptr;
    auto video = managers::confVideoMgr();
    return makeItem(video && video->isMyVideoTurnOn() ? "Stop Video" : "Start Video", kVideo);
}

ui::MenuItemRef VMStatusBarMenuMgr::getParticipantMenuItem()
{
    const auto me = toolbar_state::readLocalUser();
    auto* helper = VPConfHelper::sharedConfHelper();
    // Both the local user and the helper are needed, the first for the role and the second for the
    // counts, so the item is left out when either is missing.
    if (!me.exists || !helper)
        return nullptr;
    if (helper->isWebinar()) {
        // In a webinar the two groups are counted apart and added up: 3 panelists and 40 view-only
        // users give "Participants (43)". The host gets this same title here, since the role is
        // looked at only for ordinary meetings.
        const int32_t count = helper->getPanelistUserCount() + helper->getViewOnlyUserCount();
        return makeItemWithText(statusMenuCounted(VPBundleHelper::localizedString("Participants"), count), kParticipant);
    }
    const char* title = me.host || me.coHost ? "Manage Participants" : "Participants";
    return makeItemWithText(statusMenuCounted(VPBundleHelper::localizedString(title), helper->getUserCount()), kParticipant);
}

ui::MenuItemRef VMStatusBarMenuMgr::getNewShareMenuItem()
{
    const bool sending = statusMenuSendingShare();
    // A direct share in progress hides the item only while the user is not sharing in the meeting;
    // someone already sharing keeps it as "New Share".
    if (statusMenuShareDisabled() || (!sending && status_menu::isDirectSharePresenting()))
        return nullptr;
    return makeItem(sending ? "New Share" : "LN_Share_21795", kNewShare);
}

ui::MenuItemRef VMStatusBarMenuMgr::getPauseResumeShareMenuItem()
{
    // Pausing makes sense only for a share that is being sent, so the paused state is not even
    // asked for otherwise.
    if (statusMenuShareDisabled() || !statusMenuSendingShare())
        return nullptr;
    return makeItem(status_menu::isMySharePaused() ? "Resume Share" : "Pause Share", kPauseResumeShare);
}

ui::MenuItemRef VMStatusBarMenuMgr::getChatMenuItem()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->isChatOff())
        return nullptr;
    auto chat = managers::chatMgr();
    // A missing chat manager counts as 0 unread, which leaves the plain "Chat" without a number.
    return makeItemWithText(statusMenuCounted(VPBundleHelper::localizedString("Chat"), chat ? chat->unread() : 0), kChat);
}

ui::MenuItemRef VMStatusBarMenuMgr::getQAMenuItem()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    auto qa = managers::qaMgr();
    // A missing helper hides the item, but a missing Q&A manager does not; it only leaves out the
    // three tests that could hide it.
    if (!helper || !helper->isWebinar() || (qa && (qa->isQAOff() || qa->isStreamConflict() || qa->isOldWebinar())))
        return nullptr;
    return makeItem("Q&A", kQA);
}

ui::MenuItemRef VMStatusBarMenuMgr::getHandMenuItem()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // The hand API must exist as well as the permission.
    if (!helper || !helper->isAllowAttendeeRaiseHand() || !VMConfHelper::getWebinarHandApi())
        return nullptr;
    return makeItem(toolbar_state::isMyHandRaised() ? "Lower Hand" : "Raise Hand", kHand);
}

ui::MenuItemRef VMStatusBarMenuMgr::getBOMenuItem()
{
    auto breakout = managers::BOMgr();
    if (!breakout || !breakout->isBOButtonVisible())
        return nullptr;
    const auto me = toolbar_state::readLocalUser();
    // Those who run the rooms see how many attendees are unassigned: 3 give "Breakout Rooms -
    // Unassigned (3)", while 0 or less leaves the bare title.
    if (me.host || me.coHost || breakout->isBOHost()) {
        const int32_t unassigned = breakout->unsignedAttendeeCount();
        if (unassigned <= 0)
            return makeItem("Breakout Rooms", kBreakoutRooms);
        const auto title = fillPlaceholders("%@ - %@ (%d)", { VPBundleHelper::localizedString("Breakout Rooms"),
                                                              VPBundleHelper::localizedString("Unassigned"), std::to_string(unassigned) });
        return makeItemWithText(title, kBreakoutRooms);
    }
    // Everybody else gets one of two titles. All variants share the tag kBreakoutRooms, so the
    // click handler cannot tell which title was shown and leaves the decision to the breakout
    // manager.
    return makeItem(breakout->isBOSession() ? "Ask for Help" : "Join Breakout Room", kBreakoutRooms);
}
