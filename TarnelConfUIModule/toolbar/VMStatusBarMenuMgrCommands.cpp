/*
 * Dispatches a clicked status menu item by its tag, in stages. The tag is tried against a table of
 * events for the pre-meeting module, then the in-place commands, then those that open a meeting
 * window or settings; what is left goes to member handlers. A stage returns true once it knows the
 * tag, even when the manager it needs is missing, so no later stage sees that tag. The dispatcher
 * itself activates the application for the window and settings stages, while the member handlers
 * decide that for themselves.
 */
#include "toolbar/VMStatusBarMenuMgr.h"

#include "audio/VMAudioMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMShareMgr.h"
#include "qa_polls/VMQAUIMgr.h"
#include "toolbar/menus/StatusMenuState.h"
#include "toolbar/view/ToolbarLocalUser.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/MenuItem.h"
#include "video/VPConfVideoMgr.h"

// What each item of the status menu does, by its tag. Commands that open a
// window bring the application to the front.

namespace {

// The chat recipient id that keeps the current recipient.
constexpr int32_t kStatusMenuKeepChatRecipient = static_cast<int32_t>(4294967294u);

// One row ties a menu tag to the type and subtype passed to status_menu::sendPTEvent;
// kJoinMeeting, for example, goes out as 6 and 9.
struct StatusMenuPTEvent {
    long tag;
    int32_t type;
    int32_t subType;
};

// Keep one row per tag, because the lookup stops at the first match. A tag added here is also
// taken away from the later stages of onMenuAction, which tries this table first.
constexpr StatusMenuPTEvent kStatusMenuPTEvents[] = {
    { VMStatusBarMenuMgr::kStartVideoMeeting, 6, 7 }, { VMStatusBarMenuMgr::kStartNoVideoMeeting, 6, 8 },
    { VMStatusBarMenuMgr::kJoinMeeting, 6, 9 },       { VMStatusBarMenuMgr::kSchedule, 7, 0 },
    { VMStatusBarMenuMgr::kDirectShare, 8, 0 },       { VMStatusBarMenuMgr::kLogin, 4, 4 },
    { VMStatusBarMenuMgr::kLogout, 4, 5 },            { VMStatusBarMenuMgr::kSwitchAccount, 4, 6 },
    { VMStatusBarMenuMgr::kQuitVela, 5, 0 },
};

bool sendStatusMenuPTEvent(long tag)
{
    for (const auto& event : kStatusMenuPTEvents)
        if (event.tag == tag) {
            status_menu::sendPTEvent(event.type, event.subType);
            return true;
        }
    return false;
}

// The commands that open a window of the meeting; true when the tag was one.
bool openStatusMenuWindow(long tag)
{
    using Mgr = VMStatusBarMenuMgr;
    auto main = managers::mainUIMgr();
    switch (tag) {
    case Mgr::kParticipant:
        if (main)
            main->openParticipantPanel();
        return true;
    case Mgr::kNewShare:
        if (auto share = managers::shareMgr())
            share->showSelections(0);
        return true;
    case Mgr::kChat:
        // The unsigned constant does not fit int32_t; the cast turns 4294967294 into -2, and that
        // is the value the chat call receives.
        if (main)
            main->openChatWithChatId(kStatusMenuKeepChatRecipient);
        return true;
    case Mgr::kBreakoutRooms:
        if (auto breakout = managers::BOMgr())
            breakout->onBOButtonClicked(nullptr);
        return true;
    case Mgr::kInvite:
        if (auto toolbar = managers::toolbarController())
            toolbar->onShowInvite();
        return true;
    default:
        return false;
    }
}

// The commands that open the audio or the video settings; true when the tag was one.
bool openStatusMenuSettings(long tag)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    switch (tag) {
    case VMStatusBarMenuMgr::kAudioOption:
        if (auto audio = managers::audioMgr())
            audio->showAudioInfoWindow();
        return true;
    case VMStatusBarMenuMgr::kVideoOption:
        // Both settings items go through the same call and differ only in its argument, 2 here and
        // 1 for kSetting.
        if (helper)
            helper->notifyPTOpenMediaSetting(2);
        return true;
    case VMStatusBarMenuMgr::kSetting:
        if (helper)
            helper->notifyPTOpenMediaSetting(1);
        return true;
    default:
        return false;
    }
}

// The commands that act in place; true when the tag was one.
bool runStatusMenuToggle(long tag)
{
    switch (tag) {
    case VMStatusBarMenuMgr::kVideo:
        if (auto video = managers::confVideoMgr())
            video->onMyVideo();
        return true;
    case VMStatusBarMenuMgr::kQA:
        if (auto qa = managers::qaMgr())
            qa->showQAWindow();
        return true;
    case VMStatusBarMenuMgr::kHand:
        toolbar_state::toggleMyHand();
        return true;
    case VMStatusBarMenuMgr::kUnmuteAll:
        if (auto audio = managers::audioMgr())
            audio->onUnmuteAllAudio();
        return true;
    default:
        return false;
    }
}

} // namespace

void VMStatusBarMenuMgr::onMenuAction(ui::MenuItem& sender)
{
    const long tag = sender.tag();
    // Short-circuiting stops at the first stage that knows the tag. Neither of these two leads to
    // makeVelaActive here, so the application is not brought forward by this method.
    if (sendStatusMenuPTEvent(tag) || runStatusMenuToggle(tag))
        return;
    if (openStatusMenuWindow(tag) || openStatusMenuSettings(tag)) {
        makeVelaActive();
        return;
    }
    switch (tag) {
    case kStopShare: onStopShare(); break;
    case kAudio: onAudioItem(); break;
    case kPauseResumeShare: onPauseResumeShare(); break;
    case kClosedCaption: onClosedCaption(); break;
    case kCaptionManageParticipants:
    // The cast back to Tag holds because the case labels have already limited the value to these
    // two enumerators; the record items below rely on the same.
    case kCaptionTypeMyself: onCaptionSubItem(static_cast<Tag>(tag)); break;
    case kLocalRecord:
    case kCloudRecord: onRecordItem(static_cast<Tag>(tag)); break;
    case kAttendeeAnnotation: onAttendeeAnnotation(); break;
    case kMuteAll: onMuteAll(); break;
    case kLeaveMeeting: onLeaveMeeting(); break;
    default: break; // tags without an item
    }
}
