// The meeting as a whole and the local user's standing in it: plain forwards
// to one operation of the conference interface or one of its sub-interfaces,
// each with its fallback when the object it needs is missing.
#include "core/VPConfHelper.h"

#include "VCommonUI/StringExtensions.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorUser.h"
#include "business/IQorUserList.h"
#include "business/ITNMeetingItem.h"
#include "core/ConfText.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"

namespace {

using QorString = Qor::CStringT<char>;

// What `ask` answers of the object, or the fallback without it.
template <class Object, class Ask, class R>
R askOrFallback(Object* object, Ask ask, R fallback)
{
    // The fallback's type fixes the result type, and the answer is cast to it. Passing int32_t { 0
    // } therefore makes the whole question an int32_t, whatever the interface returns.
    return object ? static_cast<R>(ask(*object)) : fallback;
}

// A missing conference interface reads as false, so callers cannot tell it from a real no.
// Questions that need another default call askOrFallback directly.
template <class Ask>
bool confApiFlag(Ask ask) { return askOrFallback(VMConfHelper::getConfApi(), ask, false); }
// The fallback of 0 looks the same as a reported 0, such as an empty user count.
template <class Ask>
int32_t confApiNumber(Ask ask) { return askOrFallback(VMConfHelper::getConfApi(), ask, int32_t { 0 }); }
template <class Ask>
bool contextFlag(Ask ask) { return askOrFallback(VMConfHelper::getConfContext(), ask, false); }
// Without a context the result is nullopt; with one, confTextOrNil decides whether the text counts
// as present.
template <class Ask>
std::optional<std::string> contextText(Ask ask)
{
    auto* context = VMConfHelper::getConfContext();
    return context ? confTextOrNil(ask(*context)) : std::nullopt;
}
template <class Ask>
bool statusFlag(Ask ask) { return askOrFallback(VMConfHelper::getConfStatusObject(), ask, false); }
// The same rule as contextText, applied to the meeting item.
template <class Ask>
std::optional<std::string> meetingItemText(Ask ask)
{
    auto* item = VMConfHelper::getMeetingItem();
    return item ? confTextOrNil(ask(*item)) : std::nullopt;
}

// The characters a URL cannot hold unescaped.
bool isURLText(const std::string& text)
{
    // Reading the bytes as unsigned matters where char is signed: the UTF-8 byte 0xC3 would be -61
    // there and fall under the 0x20 limit. As 195 it passes.
    for (unsigned char c : text) {
        // Rejects control characters and the space (up to 0x20), DEL and the listed punctuation.
        // "a b" fails at its space. Only characters are checked, not the form of a URL, so "abc"
        // passes.
        if (c <= 0x20 || c == 0x7f || std::string_view("<>\"{}|\\^`").find(static_cast<char>(c)) != std::string_view::npos)
            return false;
    }
    // The loop does not run for empty text, so it has to be turned down here.
    return !text.empty();
}

// These numbers are compared with what the status object reports, so they must keep matching its
// numbering.
enum AttendeeVideoLayout : int32_t { kAttendeeLayoutActive = 0, kAttendeeLayoutWall = 1, kAttendeeLayoutFollow = 2 };

// Tests the status object directly instead of falling back to a number: a fallback of 0 would
// equal kAttendeeLayoutActive and report that layout with no status object present.
bool attendeeVideoLayoutIs(int32_t layout)
{
    auto* status = VMConfHelper::getConfStatusObject();
    return status && status->GetAttendeeVideoLayout() == layout;
}

// The login type that isPTLogin() treats as not signed in, even when a user name is present.
constexpr int32_t kNotSignedInLoginType = 99;

} // namespace

// ---- The conference interface ----

int32_t VPConfHelper::getUserCount() const { return confApiNumber([](IQorConfMgrAPI& api) { return api.GetUserCount(0, 0); }); }
int32_t VPConfHelper::getPanelistUserCount() const { return confApiNumber([](IQorConfMgrAPI& api) { return api.GetPanelistUserCount(); }); }
int32_t VPConfHelper::getViewOnlyUserCount() const { return confApiNumber([](IQorConfMgrAPI& api) { return api.GetViewOnlyUserCount(); }); }

int32_t VPConfHelper::getViewOnlyTelephoneUserCount() const
{
    return confApiNumber([](IQorConfMgrAPI& api) { return api.GetViewOnlyTelephoneUserCount(); });
}

bool VPConfHelper::existsPureCallInUsers() const { return confApiFlag([](IQorConfMgrAPI& api) { return api.GetPureCallInUserCount() != 0; }); }
// Also false without a conference interface, so the local user then counts as an ordinary
// participant wherever this is asked, for example in isInSilentMode().
bool VPConfHelper::isViewOnly() const { return confApiFlag([](IQorConfMgrAPI& api) { return api.IsViewOnly(); }); }
bool VPConfHelper::isViewOnlyClientOnMMR() const { return confApiFlag([](IQorConfMgrAPI& api) { return api.IsViewOnlyClientOnMMR(); }); }
bool VPConfHelper::isAutoStartShare() const { return confApiFlag([](IQorConfMgrAPI& api) { return api.IsAutoStartShare() != 0; }); }

bool VPConfHelper::shouldShowVideoUIDirectlyBeforeMeetingReady() const
{
    return confApiFlag([](IQorConfMgrAPI& api) { return api.ShouldShowVideoUIBeforeReady() != 0; });
}

bool VPConfHelper::isShareLocked() const { return confApiFlag([](IQorConfMgrAPI& api) { return api.IsShareLocked(); }); }
// Only an answer of exactly 1 counts. The neighbouring questions accept any non-zero value, so a 2
// would be false here and true there.
bool VPConfHelper::isNoOneSendingVideo() const { return confApiFlag([](IQorConfMgrAPI& api) { return api.IsNoOneSendingVideo() == 1; }); }
bool VPConfHelper::isNoVideoMeeting() const { return confApiFlag([](IQorConfMgrAPI& api) { return api.IsNoVideoMeeting() != 0; }); }

// An empty number is turned down before the interface is asked; otherwise the view is turned into
// the interface's own string type for the call.
bool VPConfHelper::isLegalConfNumber(std::string_view number) const
{
    return !number.empty() && confApiFlag([&](IQorConfMgrAPI& api) { return api.IsLegalConfNumber(QorString(number)); });
}

// An empty id is no one's, so it gives false without a call.
bool VPConfHelper::isUserOriginalOrAltHostByJID(std::string_view jid) const
{
    return !jid.empty() && confApiFlag([&](IQorConfMgrAPI& api) { return api.IsUserOriginalOrAltHostByJID(QorString(jid)); });
}

// The interface writes the name into an output argument instead of returning it, so this is
// spelled out here rather than sent through an ask helper.
std::optional<std::string> VPConfHelper::getActiveSpeackName() const
{
    auto* api = VMConfHelper::getConfApi();
    if (!api)
        return std::nullopt;
    QorString name;
    api->GetActiveSpeakerName(name);
    return confTextOrNil(name);
}

bool VPConfHelper::canSaveChat() const { return confApiFlag([](IQorConfMgrAPI& api) { return api.CanSaveChat(); }); }
bool VPConfHelper::canShowCCButton() const { return confApiFlag([](IQorConfMgrAPI& api) { return api.CanShowCCButton(); }); }

// Signed in means a user name is present and the login type is not 99. A name with type 99 is
// false, and so is an empty name with type 0.
bool VPConfHelper::isPTLogin() const
{
    auto* api = VMConfHelper::getConfApi();
    if (!api)
        return false;
    // The second and third texts are there only because the call fills four outputs; the answer
    // does not use them.
    QorString userName, text2, text3;
    // Starting at 0 means that if the call leaves the type unwritten, the user name alone decides.
    int32_t loginType = 0;
    api->GetPTLoginInfo(userName, text2, text3, loginType);
    return !userName.IsEmpty() && loginType != kNotSignedInLoginType;
}

// Falls back to true, unlike the flags above: without a conference interface the step counts as
// done, so a caller waiting for it is not held up.
bool VPConfHelper::isConnectVOIPTIPDone() const
{
    return askOrFallback(VMConfHelper::getConfApi(), [](IQorConfMgrAPI& api) { return api.IsConnectVOIPTipDone(); }, true);
}

// Falls back to true for the same reason as isConnectVOIPTIPDone().
bool VPConfHelper::isSelectAuduioDeviceDone() const
{
    return askOrFallback(VMConfHelper::getConfApi(), [](IQorConfMgrAPI& api) { return api.IsSelectAudioDeviceDone(); }, true);
}

bool VPConfHelper::isFileTransferEnabled() const { return contextFlag([](IQorConfContext& c) { return c.IsFileTransferEnabled(); }); }

// ---- The meeting's context ----

std::optional<std::string> VPConfHelper::getMyDisplayName() const { return contextText([](IQorConfContext& c) { return c.GetMyDisplayName(); }); }
bool VPConfHelper::isSelfOriginalHost() const { return contextFlag([](IQorConfContext& c) { return c.IsOriginalHost(); }); }
std::optional<std::string> VPConfHelper::getMeetingNumber() const { return contextText([](IQorConfContext& c) { return c.GetMeetingNumber(); }); }

// Reads the number from the shared helper, not from this object. Without a shared helper or a
// number the result is nullopt, and the formatter is not called.
std::optional<std::string> VPConfHelper::getFormattedMeetingNumber() const
{
    auto* shared = sharedConfHelper();
    const auto number = shared ? shared->getMeetingNumber() : std::nullopt;
    return number ? std::optional<std::string>(StringExtensions::formatMeetingNumber(*number)) : std::nullopt;
}

std::optional<std::string> VPConfHelper::getPhoneCallInNumber() const { return contextText([](IQorConfContext& c) { return c.GetPhoneCallInNumber(); }); }
std::optional<std::string> VPConfHelper::getTollFreeNumber() const { return contextText([](IQorConfContext& c) { return c.GetTollFreeNumber(); }); }
std::optional<std::string> VPConfHelper::getMeetingPassword() const { return contextText([](IQorConfContext& c) { return c.GetMeetingPassword(); }); }

// A result of 0 can mean that there is no context, so it should not be taken as a real limit.
int32_t VPConfHelper::getMaxMeetingParticipantCount() const
{
    return askOrFallback(VMConfHelper::getConfContext(), [](IQorConfContext& c) { return c.GetMaxParticipantCount(); }, int32_t { 0 });
}

bool VPConfHelper::isShareOnlyMeeting() const { return contextFlag([](IQorConfContext& c) { return c.IsShareOnlyMeeting() != 0; }); }
bool VPConfHelper::isDirectShareClient() const { return contextFlag([](IQorConfContext& c) { return c.IsDirectShareMeeting(); }); }
// Asks the meeting's context, while isMeetingRecording() and amIRecordingNow() ask the record
// interface. They are separate sources, so one cannot simply replace another.
bool VPConfHelper::isRecording() const { return contextFlag([](IQorConfContext& c) { return c.IsRecording(); }); }
bool VPConfHelper::isRecordDisabled() const { return contextFlag([](IQorConfContext& c) { return c.IsRecordDisabled(); }); }
bool VPConfHelper::isChatOff() const { return contextFlag([](IQorConfContext& c) { return c.IsChatOff(); }); }
bool VPConfHelper::isPrivateChatOff() const { return contextFlag([](IQorConfContext& c) { return c.IsPrivateChatOff(); }); }
bool VPConfHelper::isWebinar() const { return contextFlag([](IQorConfContext& c) { return c.IsWebinar(); }); }

bool VPConfHelper::isFeedbackOff() const
{
    // The build check comes first: in that build feedback is off whatever the context says, and
    // even without a context.
    return VMProductBuildMgr::isBuildForFenwix() || contextFlag([](IQorConfContext& c) { return c.IsFeedbackOff(); });
}

bool VPConfHelper::isAudioSessionOff() const { return contextFlag([](IQorConfContext& c) { return c.IsAudioSessionOff(); }); }
bool VPConfHelper::isDisableAudioForInSipCall() const { return contextFlag([](IQorConfContext& c) { return c.IsDisableAudioForInSipCall(); }); }

bool VPConfHelper::isTurnoffComputerAudioInSipCall() const
{
    return contextFlag([](IQorConfContext& c) { return c.IsTurnoffComputerAudioInSipCall(); });
}

// A webinar attendee is never in the waiting room: the context is not asked.
bool VPConfHelper::isInSilentMode() const
{
    // Since isViewOnly() is false without a conference interface, the context alone decides in
    // that case.
    return !isViewOnly() && contextFlag([](IQorConfContext& c) { return c.IsInSilentMode(); });
}

bool VPConfHelper::isMeetingSupportSilentMode() const { return contextFlag([](IQorConfContext& c) { return c.IsMeetingSupportSilentMode(); }); }
bool VPConfHelper::isSupportWaitingOnEntry() const { return contextFlag([](IQorConfContext& c) { return c.IsSupportWaitingOnEntry(); }); }

bool VPConfHelper::isSupportConfidentialWaterMarker() const
{
    return contextFlag([](IQorConfContext& c) { return c.IsSupportConfidentialWaterMarker(); });
}

std::optional<std::string> VPConfHelper::getConfidentialWaterMarker() const
{
    return contextText([](IQorConfContext& c) { return c.GetConfidentialWaterMarker(); });
}

bool VPConfHelper::isTspEnabled() const { return contextFlag([](IQorConfContext& c) { return c.IsTspEnabled(); }); }
bool VPConfHelper::isNotSupportTelephony() const { return contextFlag([](IQorConfContext& c) { return c.IsNotSupportTelephony(); }); }
bool VPConfHelper::isMMRSupportViewOnlyClient() const { return contextFlag([](IQorConfContext& c) { return c.IsMMRSupportViewOnlyClient(); }); }
bool VPConfHelper::isPaidMeeting() const { return contextFlag([](IQorConfContext& c) { return c.IsPaidMeeting(); }); }
bool VPConfHelper::isCanSaveClosedCaption() const { return contextFlag([](IQorConfContext& c) { return c.IsCanSaveClosedCaption(); }); }

// ---- The meeting item ----

std::optional<std::string> VPConfHelper::getMeetingTopic() const { return meetingItemText([](ITNMeetingItem& i) { return i.GetMeetingTopic(); }); }
std::optional<std::string> VPConfHelper::getMeetingHostName() const { return meetingItemText([](ITNMeetingItem& i) { return i.GetMeetingHostName(); }); }
// Forwards to getMeetingHostName(), so a change there changes this answer too.
std::optional<std::string> VPConfHelper::getLoginHostName() const { return getMeetingHostName(); }
std::optional<std::string> VPConfHelper::getJoinMeetingURL() const { return meetingItemText([](ITNMeetingItem& i) { return i.GetJoinMeetingUrl(); }); }

// A link holding a character that isURLText() rejects is dropped whole, not escaped, so callers
// get either the text as the meeting item gave it or nullopt.
std::optional<std::string> VPConfHelper::getWebinarRegisterURL() const
{
    auto link = meetingItemText([](ITNMeetingItem& i) { return i.GetWebinarRegisterURL(); });
    return link && isURLText(*link) ? link : std::nullopt;
}

std::optional<std::string> VPConfHelper::getTspMergeCode() const { return meetingItemText([](ITNMeetingItem& i) { return i.GetTspMergeCode(); }); }

// ---- The meeting's status ----

bool VPConfHelper::isSameUser(uint32_t userId, uint32_t otherId) const
{
    return statusFlag([&](IQorConfStatus& s) { return s.IsSameUser(userId, otherId); });
}

// Comes from the status object, so it is false when that is missing, whoever the local user is.
bool VPConfHelper::amIHost() const { return statusFlag([](IQorConfStatus& s) { return s.IsMyselfHost(); }); }
bool VPConfHelper::hasHostInMeeting() const { return statusFlag([](IQorConfStatus& s) { return s.HasHostInMeeting(); }); }
bool VPConfHelper::isMeetingLocked() const { return statusFlag([](IQorConfStatus& s) { return s.IsMeetingLocked(); }); }

int32_t VPConfHelper::getMeetingDuration() const
{
    return askOrFallback(VMConfHelper::getConfStatusObject(), [](IQorConfStatus& s) { return s.GetMeetingDuration(); }, int32_t { 0 });
}

bool VPConfHelper::needShowAttendeeNumber() const { return statusFlag([](IQorConfStatus& s) { return s.NeedShowAttendeeNumber(); }); }
bool VPConfHelper::isAllowAttendeeRaiseHand() const { return statusFlag([](IQorConfStatus& s) { return s.IsAllowAttendeeRaiseHand(); }); }
// At most one of the three layout questions is true for a reported value: 1 makes only the wall
// question true, and a value outside 0 to 2 makes all three false.
bool VPConfHelper::isAttendeeVideoControlActive() const { return attendeeVideoLayoutIs(kAttendeeLayoutActive); }
bool VPConfHelper::isAttendeeVideoControlWall() const { return attendeeVideoLayoutIs(kAttendeeLayoutWall); }
bool VPConfHelper::isAttendeeVideoControlFollow() const { return attendeeVideoLayoutIs(kAttendeeLayoutFollow); }

// ---- The local user ----

uint32_t VPConfHelper::getMyUserID() const
{
    auto* list = getUserList();
    // Needs the conference app interface as well as the user list, although only the list is read.
    // isMyUserID() and getMyAttendeeID() need just the list, so they can still find the local user
    // when this returns 0.
    auto* me = list && getConfAppAPI() ? list->GetMySelf() : nullptr;
    // 0 stands for no local user. Callers in this class pass it on unchecked, so it can turn up as
    // an ordinary argument.
    return me ? me->GetUserId() : 0;
}

// Compares through isSameUser() instead of with ==, leaving it to the status object whether two
// ids mean the same user. Without that object the answer is false even for equal ids.
bool VPConfHelper::isMyUserID(uint32_t userId) const
{
    auto* list = getUserList();
    auto* me = list ? list->GetMySelf() : nullptr;
    return me && isSameUser(me->GetUserId(), userId);
}

// The attendee id is a separate value from the user id that getMyUserID() returns; the two should
// not be mixed in lookups.
uint32_t VPConfHelper::getMyAttendeeID() const
{
    auto* list = getUserList();
    auto* me = list ? list->GetMySelf() : nullptr;
    return me ? me->GetAttendeeId() : 0;
}

// Takes the local user from VMUserHelper rather than from getUserList(), as the functions above
// do. Without the helper or its record of the local user the answer is false.
bool VPConfHelper::amICoHost() const
{
    auto* helper = VMUserHelper::sharedHelper();
    auto* me = helper ? helper->getMySelf() : nullptr;
    return me && me->IsCoHost();
}

// Without a local user the lookup still runs, with id 0, and its result is returned as it is.
std::shared_ptr<VPUserListVideoUserInfo> VPConfHelper::getMyUserInfo() const { return getUserInfoByID(getMyUserID()); }
