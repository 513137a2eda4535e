// Media state of the query helper: video, sharing, recording, annotation and
// attention tracking as the conference's sub-interfaces report them.
#include "core/VPConfHelper.h"

#include <utility>

#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorAnnotationAPI.h"
#include "business/IQorAttentionTrackMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "business/IQorShareAPI.h"
#include "business/IQorUser.h"
#include "business/IQorVideoAPI.h"
#include "core/ConfText.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfUIMgr.h"
#include "ui/Application.h"
#include "ui/Window.h"

namespace {

// Share status while the local user sends a share.
constexpr int32_t kShareStatusSending = 2;
// The active video of the speaker.
constexpr int32_t kActiveVideoSpeaker = 1;
// Recording status while the local user records.
constexpr int32_t kRecordingNow = 1;
// What the annotation layer writes when the system cursor must stay visible.
constexpr int32_t kCursorMustShow = 1;

// Runs `ask` on the video interface and passes its answer on. The return type follows the lambda,
// so without the interface the caller gets that type's empty value: false for a flag, 0 for a user
// id.
template <class Ask>
auto askVideo(Ask ask) -> decltype(ask(std::declval<IQorVideoAPI&>()))
{
    auto* video = VMConfHelper::getVideoApi();
    // The operand of decltype is not evaluated, so the null pointer is not dereferenced on the
    // fallback path.
    return video ? ask(*video) : decltype(ask(*video)) {};
}

template <class Ask>
auto askShare(Ask ask) -> decltype(ask(std::declval<IQorShareAPI&>()))
{
    auto* share = VMConfHelper::getShareApi();
    return share ? ask(*share) : decltype(ask(*share)) {};
}

// Fixed to bool, unlike the other ask helpers: a missing record interface and an answer of no look
// the same to the caller.
template <class Ask>
bool askRecord(Ask ask)
{
    auto* record = VMConfHelper::getRecordApi();
    return record && ask(*record);
}

// Takes the helper because the annotation interface comes from its getAnnotationAPI(), while the
// other interfaces come from VMConfHelper's static getters.
template <class Ask>
auto askAnnotation(const VPConfHelper& helper, Ask ask) -> decltype(ask(std::declval<IQorAnnotationAPI&>()))
{
    auto* annotation = helper.getAnnotationAPI();
    return annotation ? ask(*annotation) : decltype(ask(*annotation)) {};
}

// Moderator of the breakout session this client is in.
bool isBreakoutModerator()
{
    auto breakout = managers::BOMgr();
    return breakout && breakout->isBOSession() && breakout->isBOModerator();
}

// Both roles are read from VMUserHelper, not from VPConfHelper::amIHost(), which asks the
// conference status object. Without the shared helper the user counts as neither.
bool amIHostOrCoHost()
{
    auto* users = VMUserHelper::sharedHelper();
    return users && (users->amIHost() || users->amICoHost());
}

// Whether the machine passes the video performance check; `dualMonitor`
// chooses which of its two answers counts.
bool passesPerformanceCheck(bool dualMonitor)
{
    return askVideo([&](IQorVideoAPI& video) {
        // Both outputs start at 0, so one the call leaves unwritten counts as a failed check.
        int32_t wallView = 0;
        int32_t dual = 0;
        // Needs a non-zero return and exactly 1 in the chosen output. With a return of 1, wallView
        // 1 and dual 0, the wall view check passes and the dual monitor check fails.
        return video.CheckVideoPerformance(&wallView, &dual, nullptr) != 0 && (dualMonitor ? dual : wallView) == 1;
    });
}

} // namespace

// ---- Video ----

bool VPConfHelper::isLeadMode() const { return askVideo([](IQorVideoAPI& v) { return v.IsLeadMode(); }); }

bool VPConfHelper::isSpotlightVideoByUserId(uint32_t userId) const
{
    return askVideo([&](IQorVideoAPI& v) { return v.IsSpotlightVideo(userId); });
}

bool VPConfHelper::amISpotlightSelf() const
{
    // The question belongs to the preference interface, reached by a static cast with no run-time
    // check.
    return askVideo([](IQorVideoAPI& v) { return static_cast<IQorVideoPreferenceAPI&>(v).IsMyVideoSpotlighted(); });
}

bool VPConfHelper::isUserLocked(uint32_t userId) const { return askVideo([&](IQorVideoAPI& v) { return v.IsUserLocked(userId); }); }

bool VPConfHelper::isUserLockedFor2ndScreen(uint32_t userId) const
{
    return askVideo([&](IQorVideoAPI& v) { return v.IsUserLockedFor2ndScreen(userId); });
}

// Returns 0 without a video interface. The call demands an output argument, `written`, whose value
// is dropped; only the returned id is used.
uint32_t VPConfHelper::getSelectedUser() const
{
    return askVideo([](IQorVideoAPI& v) {
        int32_t written = 0;
        return v.GetSelectedUser(written);
    });
}

uint32_t VPConfHelper::getSelectedUserFor2ndScreen() const
{
    return askVideo([](IQorVideoAPI& v) {
        int32_t written = 0;
        return v.GetSelectedUserFor2ndScreen(written);
    });
}

uint32_t VPConfHelper::getActiveVideoID() const
{
    return askVideo([](IQorVideoAPI& v) { return v.GetActiveVideoID(kActiveVideoSpeaker); });
}

bool VPConfHelper::hasEnoughPerformanceForWallView() const { return passesPerformanceCheck(false); }

bool VPConfHelper::hasEnoughPerformanceForDualMonitor() const { return passesPerformanceCheck(true); }

// Unlike the two checks above, this one depends on the current UI: the dual mode flag is read
// first and handed to the video interface. Without a UI manager it counts as not dual.
bool VPConfHelper::hasEnoughPerformanceFor49WallView() const
{
    auto uiMgr = managers::uiMgr();
    const bool dual = uiMgr && uiMgr->isDualMode();
    return askVideo([&](IQorVideoAPI& v) { return v.CanShow49WallView(dual); });
}

// ---- Sharing ----

bool VPConfHelper::isSendingSharing() const { return VMConfHelper::getShareStatus() == kShareStatusSending; }

bool VPConfHelper::isReceivingSharing() const { return askShare([](IQorShareAPI& s) { return s.IsReceivingShare() != 0; }); }

// The user id is passed on as the share source id, so the lookup relies on the two being the same
// number. No source under that id means false; `state` only satisfies the call's signature.
bool VPConfHelper::isReceivingSharingFromUser(uint32_t userId) const
{
    IQorShareSource* source = VMConfHelper::getShareSourceById(static_cast<int32_t>(userId));
    int32_t state = 0;
    return source && source->IsReceivingFromSource(&state);
}

// Gives two separate results: the return value is the interface's own answer, and the pause flag
// goes to `paused`, which may be null. Without a share interface the lambda does not run and
// `*paused` keeps its old value, so callers should initialise it.
bool VPConfHelper::isSharePaused(bool* paused) const
{
    return askShare([&](IQorShareAPI& s) {
        uint8_t flag = 0;
        const bool answer = s.IsSharePaused(&flag);
        if (paused)
            *paused = flag != 0;
        return answer;
    });
}

bool VPConfHelper::isRemoteController() const
{
    // This is 0 when the local user cannot be found, and the share interface is then still asked
    // about id 0.
    const uint32_t me = getMyUserID();
    return askShare([&](IQorShareAPI& s) { return s.IsRemoteController(me); });
}

bool VPConfHelper::isSendingComputerAudio() const { return askShare([](IQorShareAPI& s) { return s.IsSendingComputerAudio(); }); }

bool VPConfHelper::isReceivingComputerAudio() const { return askShare([](IQorShareAPI& s) { return s.IsReceivingComputerAudio(); }); }

// A sender id of 0, which is also the fallback without a share interface, means nobody is sharing,
// so no user is looked up. An id that no longer resolves to a user gives nullopt too.
std::optional<std::string> VPConfHelper::getSharingSenderScreenName() const
{
    const uint32_t sender = askShare([](IQorShareAPI& s) { return s.GetSharingUserId(); });
    IQorUser* user = sender != 0 ? getUserByID(sender) : nullptr;
    return user ? confTextOrNil(user->GetScreenName()) : std::nullopt;
}

// ---- Recording and annotation ----

bool VPConfHelper::canRecord() const { return askRecord([](IQorRecordAPI& r) { return r.CanRecord(); }); }

bool VPConfHelper::amIRecordingNow() const
{
    return askRecord([](IQorRecordAPI& r) { return r.GetMyRecordingStatus() == kRecordingNow; });
}

bool VPConfHelper::isMeetingRecording() const { return askRecord([](IQorRecordAPI& r) { return r.IsMeetingRecording(); }); }

bool VPConfHelper::isSharingWhiteboard() const
{
    return askAnnotation(*this, [](IQorAnnotationAPI& a) { return a.IsSharingWhiteboard(); });
}

ui::WindowRef VPConfHelper::getWbContentWindow() const
{
    const uint32_t number = askAnnotation(*this, [](IQorAnnotationAPI& a) { return a.GetWbContentWindow(); });
    auto* app = ui::Application::sharedApplication();
    // Window number 0 stands for no window, whether the annotation layer reported it or is
    // missing, and is not looked up.
    return number != 0 && app ? app->windowWithWindowNumber(static_cast<int>(number)) : nullptr;
}

// Without an annotation interface the answer is false, so the cursor stays. With one, the cursor
// may be hidden unless the layer writes exactly 1: a value left at 0 gives true.
bool VPConfHelper::isAble2HideSystemCursor() const
{
    return askAnnotation(*this, [](IQorAnnotationAPI& a) {
        int32_t value = 0;
        a.IsAbleToHideSystemCursor(&value);
        return value != kCursorMustShow;
    });
}

// ---- Attention tracking ----

bool VPConfHelper::isEnableWebAttentionTrack() const
{
    auto* api = VMConfHelper::getAttentionTrackApi();
    return api && api->IsWebAttentionTrackEnabled();
}

// The conference setting counts only while the web setting is on too; either one being off, or a
// missing interface, gives false.
bool VPConfHelper::isEnableConfAttentionTrack() const
{
    auto* api = VMConfHelper::getAttentionTrackApi();
    return isEnableWebAttentionTrack() && api && api->IsConfAttentionTrackEnabled();
}

bool VPConfHelper::isEnableUpdatePanelistAttentionTrack() const { return amIHostOrCoHost() || isBreakoutModerator(); }

// Outside a webinar this is false even for the host. Inside one, a host, co-host or breakout
// moderator passes, and so does anyone without those roles who is not view-only.
bool VPConfHelper::isEnableUpdateAttendeeAttentionTrack() const
{
    if (!isWebinar())
        return false;
    return amIHostOrCoHost() || isBreakoutModerator() || !isViewOnly();
}
