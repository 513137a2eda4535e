// The utility facade's requests to the in-meeting module and its read-only
// queries about the running meeting, recordings and call-out countries.
#include "core/PTManagers.h"
#include "core/VPPTUtilHelper.h"

#include <unistd.h>

#include "VCommonUI/VMAudioCountryInfo.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "base/NotificationQueue.h"
#include "base/NotificationQueuePosting.h"
#include "base/Strings.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "business/IQorUser.h"
#include "business/IQorUserList.h"
#include "business/IQorVideoAPI.h"
#include "business/ITNMeetingItem.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITNPTBreakoutHelper.h"
#include "PTSettingsKeys.h"
#include "PTSettingsStore.h"
#include "core/VMPTHelper.h"
#include "core/VPLoader.h"
#include "qorlib/QorStringConvert.h"
#include "ui/Screen.h"

namespace {

using QorString = Qor::CStringT<char>;

// Links this module to the running meeting in two directions. Requests go out as named
// notifications or, for audio tips, over the interface bridge; questions are answered from the
// business layer's API objects. Process ID and tip requests are queued through postMessage, while
// the two requests to leave are posted straight to the notification center. A query that finds its
// API object missing returns a fallback such as false, 0, -1 or no value, so a caller cannot tell
// that case from a real answer of the same value.
constexpr const char* kNotiPTNotifyConferenceProcessID = "Noti_PTNotifyConferenceProcessID";
constexpr const char* kParamPTNotifyConferenceProcessID = "Param_PTNotifyConferenceProcessID";
constexpr const char* kNotiPTForceToLeaveCurConf = "Noti_PTForceToLeaveCurConf";
constexpr const char* kNotiPTAskConfToLeaveBeforeTerm = "Noti_PTAskConfToLeaveBeforeTerm";
constexpr const char* kParamPTAskConfForLeaveNeedConfirm = "Param_PTAskConfForLeaveNeedConfirm";
constexpr const char* kNotiConfPoppingUpTipRequest = "Noti_ConfPoppingUpTipRequest";
constexpr const char* kParamConfPoppingUpTipName = "Param_ConfPoppingUpTipName";
constexpr const char* kParamConfPoppingUpTipMessage = "Param_ConfPoppingUpTipMessage";
constexpr const char* kParamConfPoppingUpTipType = "Param_ConfPoppingUpTipType";

// The bridge pair that asks the in-meeting module for an audio tip.
constexpr int32_t kBridgeTypeTip = 2;
constexpr int32_t kBridgeSubTypeAudioTip = 2;

// Turns an empty string into no value, so callers have one test for a missing text instead of two.
std::optional<std::string> nonEmpty(const QorString& text)
{
    return text.IsEmpty() ? std::nullopt : std::optional(text.str());
}

std::optional<std::string> nonEmptyText(std::string text)
{
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

// Strips plus signs from both ends only: "+44" becomes "44", while a plus between digits stays.
std::string trimPlus(const QorString& text)
{
    return base::stringByTrimmingCharactersInSet(text.view(), base::CharacterSet::characterSetWithCharactersInString("+"));
}

} // namespace

// ---- Proxy credentials ----

bool VPPTUtilHelper::getProxyName(std::string& name, std::string& password, std::string_view url)
{
    auto* api = getPTAppApi();
    if (!api)
        return false;
    // Port, type and host are filled in because the call demands them, and are then dropped; just
    // the user name and password go back to the caller.
    int32_t port = 0;
    int32_t type = 0;
    QorString host;
    QorString userName;
    QorString secret;
    if (!api->GetProxyCredential(QorString(url), port, host, type, userName, secret))
        return false;
    // Written only after the lookup succeeded, so on false the caller's strings keep what they
    // held.
    name = userName.str();
    password = secret.str();
    return true;
}

// ---- Requests to the in-meeting module ----

void VPPTUtilHelper::postMessage(std::string name, std::optional<base::Dictionary> userInfo)
{
    auto* queue = base::NotificationQueue::defaultQueue();
    if (!queue)
        return;
    // The mask compares name and sender, and the sender is empty here, so the name alone tells two
    // waiting messages apart. User info plays no part: two tip requests waiting together count as
    // the same message even if their texts differ.
    queue->enqueue(base::Notification(std::move(name), {}, std::move(userInfo)),
                   base::NotificationQueue::PostingStyle::ASAP,
                   base::NotificationQueue::OnName | base::NotificationQueue::OnSender,
                   base::interactiveRunLoopModes());
}

// Sends the ID of the process that runs this code, narrowed to int32_t; a receiver has to read the
// value with that type.
void VPPTUtilHelper::notifyConferenceAboutPTProcessID()
{
    postMessage(kNotiPTNotifyConferenceProcessID,
                base::Dictionary { { kParamPTNotifyConferenceProcessID, static_cast<int32_t>(getpid()) } });
}

// Cancels a direct share in progress before asking the meeting to leave, so the request goes out
// with the sharing already told to stop. Unlike postMessage, this bypasses the queue and carries
// no user info.
void VPPTUtilHelper::forceLeavingCurrentConference()
{
    if (isInPresentSharing())
        cancelDirectShare();
    if (auto* center = base::NotificationCenter::defaultCenter())
        center->post(kNotiPTForceToLeaveCurConf);
}

// Sends the confirmation flag as false, which asks the meeting to leave without putting a question
// to the user.
void VPPTUtilHelper::forceConferenceQuiteBeforePTQuitting()
{
    if (auto* center = base::NotificationCenter::defaultCenter())
        center->post(kNotiPTAskConfToLeaveBeforeTerm, {},
                     base::Dictionary { { kParamPTAskConfForLeaveNeedConfirm, false } });
}

// A missing name or message leaves its key out instead of sending an empty text, so a receiver
// must be ready for either key to be absent. The type is present in every request.
void VPPTUtilHelper::requestPoppingUpTipName(const std::optional<std::string>& name,
                                             const std::optional<std::string>& message, int type)
{
    base::Dictionary info;
    if (name)
        info.set(kParamConfPoppingUpTipName, *name);
    if (message)
        info.set(kParamConfPoppingUpTipMessage, *message);
    info.set(kParamConfPoppingUpTipType, static_cast<int32_t>(type));
    postMessage(kNotiConfPoppingUpTipRequest, std::move(info));
}

// Needs a text, unlike requestPoppingUpTipName: without one nothing is sent. The request takes the
// bridge instead of the notification queue, but reuses the same message and type keys.
void VPPTUtilHelper::requestPoppingUpTipForAudio(const std::optional<std::string>& message, unsigned type)
{
    if (!message || message->empty())
        return;
    auto* bridge = VMUIInterfaceBridge::sharedBridge();
    if (!bridge)
        return;
    bridge->vmpMTData().eventChangedWithType(
        kBridgeTypeTip, kBridgeSubTypeAudioTip,
        base::Dictionary { { kParamConfPoppingUpTipMessage, *message }, { kParamConfPoppingUpTipType, type } });
}

// ---- Meeting and account queries ----

std::string VPPTUtilHelper::getActiveMeeingNumber()
{
    auto* api = getPTAppApi();
    QorString number;
    // An empty result covers both a missing API object and a failed lookup.
    if (!api || !api->meetingOperations()->GetActiveMeetingNumber(number))
        return {};
    return number.str();
}

uint64_t VPPTUtilHelper::getActiveMeetingId()
{
    auto* api = getPTAppApi();
    return api ? api->meetingOperations()->GetActiveMeetingId() : 0;
}

// On false all five outputs stay untouched. On true the phone ID and access code are overwritten,
// but each text only if the new value is not empty, so a caller can preset a default number and
// keep it when none is supplied.
bool VPPTUtilHelper::getTeleConfInfoWithCallinNo(std::string& callInNumber, std::string& h323Gateway,
                                                 int32_t& phoneId, int64_t& accessCode, std::string& tollFreeNumber)
{
    auto* api = getPTAppApi();
    QorString callIn;
    QorString gateway;
    QorString tollFree;
    int32_t phone = 0;
    int64_t access = 0;
    if (!api || !api->GetTeleConfInfo(callIn, gateway, phone, access, tollFree))
        return false;
    phoneId = phone;
    accessCode = access;
    // Guards the caller's text against being replaced by an empty one.
    const auto setIfGiven = [](std::string& output, const QorString& value) {
        if (!value.IsEmpty())
            output = value.str();
    };
    setIfGiven(callInNumber, callIn);
    setIfGiven(h323Gateway, gateway);
    setIfGiven(tollFreeNumber, tollFree);
    return true;
}

std::optional<std::string> VPPTUtilHelper::getH323Password()
{
    auto* api = getPTAppApi();
    QorString password;
    if (!api || !api->GetH323Password(password))
        return std::nullopt;
    return nonEmpty(password);
}

// Tests for a meeting first, then only asks whether the telephone details can be had. The details
// themselves are thrown away, and they may be empty even when the answer is true.
bool VPPTUtilHelper::isAble2JoinTelephoneInMeeting()
{
    auto loader = ptmanagers::loader();
    if (!loader || !loader->isInMeeting())
        return false;
    std::string callIn, gateway, tollFree;
    int32_t phoneId = 0;
    int64_t accessCode = 0;
    return getTeleConfInfoWithCallinNo(callIn, gateway, phoneId, accessCode, tollFree);
}

bool VPPTUtilHelper::isCurrentCorpUser()
{
    auto* confApi = getConfApi();
    return confApi && confApi->IsCurrentCorpUser();
}

bool VPPTUtilHelper::isCurrentPaidUser()
{
    auto* confApi = getConfApi();
    return confApi && confApi->IsCurrentPaidUser();
}

// Returns -1 when there is no conference API object to ask; 0 is left for the API itself to
// report.
int VPPTUtilHelper::getConfLastNetworkErrorCode()
{
    auto* confApi = getConfApi();
    return confApi ? confApi->GetLastNetworkErrorCode() : -1;
}

bool VPPTUtilHelper::isInviteUserByDefaultEmailOnly()
{
    auto* context = getConfContext();
    return context && context->IsInviteUserByDefaultEmailOnly();
}

// An entry without a text is dropped, while missing content is logged as an empty string.
void VPPTUtilHelper::writeMonitorLog(const std::optional<std::string>& text, const std::optional<std::string>& content)
{
    auto* confApi = getConfApi();
    if (!confApi || !text || text->empty())
        return;
    confApi->WriteMonitorLog(QorString(*text), QorString(content.value_or(std::string())));
}

// A result of 0 is also what comes back when the breakout helper is unavailable.
int64_t VPPTUtilHelper::getBOJoinReasonCode()
{
    auto* api = getPTAppApi();
    auto* breakout = api ? api->GetBreakoutHelper() : nullptr;
    return breakout ? breakout->GetBOJoinReasonCode() : 0;
}

std::optional<std::string> VPPTUtilHelper::getBOSessionName()
{
    auto* api = getPTAppApi();
    auto* breakout = api ? api->GetBreakoutHelper() : nullptr;
    return breakout ? nonEmpty(breakout->GetBOSessionName()) : std::nullopt;
}

// Follows the chain from conference to user list to own user to audio status, and any missing link
// gives false. So false means "not known to be muted", not "the microphone is live".
bool VPPTUtilHelper::getMySelfAudioIsMuted()
{
    auto* confApi = getConfApi();
    auto* users = confApi ? confApi->GetUserList() : nullptr;
    auto* myself = users ? users->GetMySelf() : nullptr;
    const auto* audio = myself ? myself->GetAudioStatus() : nullptr;
    return audio && audio->isMuted;
}

// One check serves both questions. The level is required by the call but ignored, and the virtual
// background output is passed as null when it is not wanted. For either question the call must
// succeed and the matching output must equal 1.
bool VPPTUtilHelper::performanceCheck(bool wantsVirtualBackground)
{
    auto* confApi = getConfApi();
    auto* video = confApi ? confApi->GetVideoObj() : nullptr;
    if (!video)
        return false;
    int32_t level = 0;
    int32_t dualMonitor = 0;
    if (!wantsVirtualBackground)
        return video->CheckVideoPerformance(&level, &dualMonitor, nullptr) && dualMonitor == 1;
    // Starts at 1 where dualMonitor starts at 0: if a successful check leaves the output
    // unwritten, virtual background counts as possible, but dual monitor does not.
    int32_t virtualBackground = 1;
    return video->CheckVideoPerformance(&level, &dualMonitor, &virtualBackground) && virtualBackground == 1;
}

bool VPPTUtilHelper::hasEnoughPerformanceForDualMonitor() { return performanceCheck(false); }

bool VPPTUtilHelper::hasEnoughPerformanceForVirtualBackground() { return performanceCheck(true); }

bool VPPTUtilHelper::hasEnoughPerformanceFor49WallView()
{
    // The setting counts only with a second screen attached: switched on with one screen gives
    // false, with two screens true. The value is merely an input; the video API makes the
    // decision.
    const bool dualMonitorOnMultipleScreens =
        getSettingsItemValueForKey(kDualMonitorKey) && ui::Screen::screens().size() > 1;
    auto* video = VMPTHelper::getVideoApi();
    return video && video->CanShow49WallView(dualMonitorOnMultipleScreens);
}

// Yields two separate answers: the return value tells whether transcoding is fine, hasAudioFile
// whether there is audio. One can be true while the other is false.
bool VPPTUtilHelper::isTranscodeOkWithPath(const std::optional<std::string>& path, bool& hasAudioFile)
{
    // Cleared before the early return, so a caller never sees a stale true from an earlier call.
    hasAudioFile = false;
    auto* confApi = getConfApi();
    auto* record = confApi ? confApi->GetRecordObj() : nullptr;
    if (!record || !path || path->empty())
        return false;
    bool audio = false;
    const bool transcoded = record->IsTranscodeOk(QorString(*path), audio);
    hasAudioFile = audio;
    return transcoded;
}

bool VPPTUtilHelper::isRecordedFileTranscodedAtPath(const std::optional<std::string>& path)
{
    bool hasAudioFile = false;
    return isTranscodeOkWithPath(path, hasAudioFile);
}

// Ignores the transcode result on purpose, so a recording that is not transcoded can still report
// its audio file.
bool VPPTUtilHelper::isAudioFileAvaliableAtRecordPath(const std::optional<std::string>& path)
{
    bool hasAudioFile = false;
    isTranscodeOkWithPath(path, hasAudioFile);
    return hasAudioFile;
}

// Gives no value both without a current meeting and with an empty country list, so a returned
// vector holds at least one entry. Entries keep the order of the meeting's list.
std::optional<std::vector<std::shared_ptr<VMAudioCountryInfo>>> VPPTUtilHelper::getCallOutCountryArray()
{
    auto* api = getPTAppApi();
    auto* meeting = api ? api->GetCurrentMeetingItem() : nullptr;
    if (!meeting)
        return std::nullopt;
    const auto& records = meeting->GetCallOutCountries();
    if (records.empty())
        return std::nullopt;
    std::vector<std::shared_ptr<VMAudioCountryInfo>> countries;
    for (const CallOutCountry_s& record : records) {
        auto country = VMAudioCountryInfo::create();
        country->setCountryId(nonEmpty(record.countryId));
        // The plus must go before the number is parsed: "+44" is trimmed to "44" and stored as the
        // integer 44.
        country->setCountryCode(static_cast<int>(Qor::StringToInt64(trimPlus(record.dialCode))));
        country->setCountryName(nonEmpty(record.countryName));
        // The country ID doubles as the name of the png resource, so without an ID no flag is
        // looked up.
        if (!record.countryId.IsEmpty())
            country->setCountryFlag(VPBundleHelper::resBundleImageForResource(record.countryId.view(), "png"));
        // Trimmed first and tested for emptiness afterwards, so a number made of a lone "+" ends
        // up as no value.
        country->setCountryNumber(nonEmptyText(trimPlus(record.number)));
        countries.push_back(std::move(country));
    }
    return countries;
}
