/*
 * Turns ended phone calls, missed calls and meeting calls into records for the business layer's
 * history manager, and turns its records back into items for the windows. The recording methods
 * follow one path: work out the user's side and the other side, order them as caller and callee by
 * direction, derive an outcome, then store and announce through addAndAnnounce. The user's side of
 * a phone call comes partly from the SIP configuration, so setSipConfig has to come before the
 * calls that need it. A subscription made in create() also records meetings the user starts, until
 * cleanUp cancels it.
 */
#include "phone/VMCallHistoryHelper.h"

#include <algorithm>

#include "base/NotificationCenter.h"
#include "business/CallHistoryMgr.h"
#include "business/ITNPTAppAPI.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMPTHelper.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "phone/VMCallHistoryItem.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSIPCallItem.h"
#include "phone/VMSIPConfiguration.h"

namespace {

// Outcomes a record keeps.
constexpr int32_t kCallHistoryStateNone = 0;
constexpr int32_t kCallHistoryStateNotAnswered = 1;
constexpr int32_t kCallHistoryStateTalked = 2;
constexpr int32_t kCallHistoryStateCalleeDeclined = 3;
// Chat message types of meeting calls.
constexpr uint32_t kCallHistoryMessageMissed = 50;
constexpr uint32_t kCallHistoryMessageAccepted = 51;
constexpr uint32_t kCallHistoryMessageDeclined = 52;

// The fraction below a millisecond is cut off, not rounded: 12.3456 seconds gives 12345.
int64_t callHistoryMilliseconds(const base::Date& date) { return static_cast<int64_t>(date.timeIntervalSince1970() * 1000); }

// A missing text and an empty one become the same empty string, so a record cannot tell them
// apart.
Qor::CStringT<char> callHistoryQor(const VMCallHistoryHelper::Text& text) { return Qor::CStringT<char>(text.value_or("").c_str()); }

VMMessengerAdapter* callHistoryMessenger() { return VPPTAppInterfaceAdapter::sharedMessengerAdapter(); }

// A contact's JID and name; empty without the contact.
struct CallHistoryParty {
    std::string uri;
    std::string jid;
    std::string name;
};

// The URI is kept even without a contact, so a call from an unknown number still records where it
// came from; only the JID and the name stay empty.
CallHistoryParty callHistoryContact(const std::shared_ptr<VMBuddyAdapter>& buddy, std::string uri = {})
{
    if (!buddy)
        return { std::move(uri), {}, {} };
    return { std::move(uri), buddy->getJid().value_or(""), buddy->getScreenName().value_or("") };
}

std::shared_ptr<VMBuddyAdapter> callHistoryMyself()
{
    VMMessengerAdapter* messenger = callHistoryMessenger();
    return messenger ? messenger->getMyself() : nullptr;
}

std::shared_ptr<VMBuddyAdapter> callHistoryBuddyBySipPhone(const std::string& number)
{
    VMMessengerAdapter* messenger = callHistoryMessenger();
    return messenger ? messenger->getBuddyBySipPhone(number) : nullptr;
}

// The outcome of a phone call from the service status it ended in.
int32_t phoneCallState(int32_t serviceStatus, bool isIncoming, bool isCalleeDecline)
{
    // A call that reached the in-call status counts as talked, whatever its direction and the
    // decline flag say.
    if (serviceStatus == VMSIPCallHelper::kStatusInCall)
        return kCallHistoryStateTalked;
    // Past this check the call was still calling or ringing. Any other status says nothing about
    // an outcome and gives none.
    if (serviceStatus != VMSIPCallHelper::kStatusCalling && serviceStatus != VMSIPCallHelper::kStatusRinging)
        return kCallHistoryStateNone;
    // The decline flag counts only for outgoing calls: an incoming call that ended while ringing
    // is not answered (1) even with the flag set, while an outgoing one gives 3 with it and 0
    // without.
    if (isIncoming)
        return kCallHistoryStateNotAnswered;
    return isCalleeDecline ? kCallHistoryStateCalleeDeclined : kCallHistoryStateNone;
}

// Direction matters only for a declined call: 52 gives not answered (1) when incoming and no
// outcome (0) when outgoing. A status outside 50 to 52, such as the 0 addMeetingCall passes, also
// gives 0.
int32_t meetingCallState(uint32_t status, bool isIncoming)
{
    switch (status) {
    case kCallHistoryMessageMissed:
        return kCallHistoryStateNotAnswered;
    case kCallHistoryMessageAccepted:
        return kCallHistoryStateTalked;
    case kCallHistoryMessageDeclined:
        return isIncoming ? kCallHistoryStateNotAnswered : kCallHistoryStateNone;
    default:
        return kCallHistoryStateNone;
    }
}

// Unpacks the two parties into the flat argument list. State, start, direction and duration are
// all integers that convert silently, so a swapped pair would still compile.
vCallHistory_s callHistoryRecord(int32_t type, const std::string& callID, const std::string& number, const CallHistoryParty& caller,
                                 const CallHistoryParty& callee, int32_t state, int64_t start, int32_t direction, int64_t duration)
{
    return VMCallHistoryHelper::getCallHistoryFrom(type, callID, number, caller.uri, caller.jid, caller.name, callee.uri, callee.jid,
                                                   callee.name, state, start, direction, duration);
}

// The result always holds a list, possibly an empty one; turning "no calls" into nil is left to
// the caller. The order of the records is kept.
std::optional<VMCallHistoryHelper::Items> callHistoryItems(const std::vector<vCallHistory_s>& calls)
{
    VMCallHistoryHelper::Items items;
    items.reserve(calls.size());
    for (const vCallHistory_s& call : calls)
        items.push_back(VMCallHistoryHelper::getCallHistoryItem(call));
    return items;
}

} // namespace

std::shared_ptr<VMCallHistoryHelper> VMCallHistoryHelper::create()
{
    std::shared_ptr<VMCallHistoryHelper> helper(new VMCallHistoryHelper());
    // The subscription is stored in the helper itself, so a strong pointer in its callback would
    // keep the helper alive for good. The weak one lets it go, and a notification that comes too
    // late finds nothing to lock.
    std::weak_ptr<VMCallHistoryHelper> weak = helper;
    helper->m_subscriptions.observe(kUserStartedMeetingNotification, nullptr, [weak](const base::Notification& notification) {
        if (auto self = weak.lock())
            self->addMeetingCall(notification);
    });
    return helper;
}

// The class is named because a destructor does not reach a subclass's override: only this version
// runs here.
VMCallHistoryHelper::~VMCallHistoryHelper() { VMCallHistoryHelper::cleanUp(); }

// Afterwards the user's URI and SIP display name are empty in new phone records, and meetings the
// user starts are no longer recorded. The direct recording and query methods keep working.
void VMCallHistoryHelper::cleanUp()
{
    m_sipConfig.reset();
    m_subscriptions.cancelAll();
}

CallHistoryMgr* VMCallHistoryHelper::getCallHistoryMgr()
{
    ITNPTAppAPI* app = VMPTHelper::getPTAppApi();
    return app ? app->GetCallHistoryMgr() : nullptr;
}

// ---- Queries ----

std::optional<VMCallHistoryHelper::Items> VMCallHistoryHelper::getCallHistory()
{
    CallHistoryMgr* history = getCallHistoryMgr();
    std::vector<vCallHistory_s> calls;
    // A failed query and an empty history both answer nil, so a caller cannot tell them apart.
    if (!history || !history->GetAllCallHistory(calls) || calls.empty())
        return std::nullopt;
    // The vector holds shared pointers, so sorting moves pointers and not the items with their
    // texts.
    auto items = callHistoryItems(calls);
    // Compared as dates, the later first.
    std::stable_sort(items->begin(), items->end(), [](const auto& a, const auto& b) {
        // Milliseconds become fractional seconds, 1500 giving 1.5, so calls within one second
        // still sort apart. Calls with equal times keep the order the history manager gave them.
        return base::Date(static_cast<double>(a->callStartTime) / 1000).timeIntervalSince1970()
               > base::Date(static_cast<double>(b->callStartTime) / 1000).timeIntervalSince1970();
    });
    return items;
}

// Unlike getCallHistory, a successful query without missed calls answers an empty list rather than
// nil, and the manager's own order is kept.
std::optional<VMCallHistoryHelper::Items> VMCallHistoryHelper::getAllMissedCallIn()
{
    CallHistoryMgr* history = getCallHistoryMgr();
    std::vector<vCallHistory_s> calls;
    if (!history || !history->GetMissedCallIn(calls))
        return std::nullopt;
    return callHistoryItems(calls);
}

int32_t VMCallHistoryHelper::getMissedCallInCount()
{
    CallHistoryMgr* history = getCallHistoryMgr();
    auto sip = ptmanagers::sipCallHelper();
    // The feature is checked before the count is read, so missed calls already stored are not
    // reported while it is off.
    if (!history || !sip || !sip->isSIPFeatureEnabled())
        return 0;
    return history->GetMissedCallInCount();
}

bool VMCallHistoryHelper::clearMissedCallIn()
{
    CallHistoryMgr* history = getCallHistoryMgr();
    return history && history->ClearMissedCallIn();
}

bool VMCallHistoryHelper::clearAllCallHistory()
{
    CallHistoryMgr* history = getCallHistoryMgr();
    return history && history->ClearAllCallHistory();
}

// An id without a value is passed on as an empty text; the answer is then whatever the history
// manager makes of it.
bool VMCallHistoryHelper::deleteCallHistory(const Text& callId)
{
    CallHistoryMgr* history = getCallHistoryMgr();
    return history && history->DeleteCallHistory(callHistoryQor(callId));
}

VMCallHistoryHelper::Text VMCallHistoryHelper::getCallHistoryMeetingIDByID(const Text& callId)
{
    // Checked before the manager is asked, so an empty id never reaches the lookup.
    if (!callId || callId->empty())
        return std::nullopt;
    CallHistoryMgr* history = getCallHistoryMgr();
    vCallHistory_s call;
    if (!history || !history->GetCallHistoryByID(callHistoryQor(callId), call) || call.callNumber.IsEmpty())
        return std::nullopt;
    return call.callNumber.str();
}

// ---- Recording ----

bool VMCallHistoryHelper::addSipCallHistory(const std::shared_ptr<VMSIPCallItem>& call, int32_t serviceStatus, bool isCalleeDecline)
{
    // Without a history manager the call is dropped here, before any contact is looked up; it is
    // not kept for later.
    if (!call || !getCallHistoryMgr())
        return false;
    // The accept time comes first, so an answered call is measured from the answer: started at
    // 10:00:00, accepted at 10:00:05 and recorded at 10:01:05, it lasts 60000 ms. Without an
    // accept time the duration runs from the start time. The end is the moment of this call, so
    // record the call as soon as it ends.
    const base::Date start = call->acceptCallTime.value_or(call->startTime.value_or(base::Date()));
    const int64_t startMs = callHistoryMilliseconds(start);
    const int64_t duration = callHistoryMilliseconds(base::Date::now()) - startMs;
    const int32_t state = phoneCallState(serviceStatus, call->isIncomingCall, isCalleeDecline);
    const CallHistoryParty own = callHistoryContact(callHistoryMyself(), ownURI());
    // The user's JID comes from the messenger, but the name comes from the SIP account, not from
    // the messenger's screen name.
    const CallHistoryParty myself { own.uri, own.jid, ownDisplayName() };
    const CallHistoryParty peer = callHistoryContact(callHistoryBuddyBySipPhone(call->peerNumber.value_or("")), call->peerURI.value_or(""));
    // Direction decides who is caller and who is callee. The record's number is the other side's
    // in both cases.
    const bool incoming = call->isIncomingCall;
    return addAndAnnounce(callHistoryRecord(kTypePhone, call->callID.value_or(""), call->peerNumber.value_or(""), incoming ? peer : myself,
                                            incoming ? myself : peer, state, startMs, incoming ? kIncoming : kOutgoing, duration));
}

bool VMCallHistoryHelper::addMissedCallIn(const std::string& callID, const std::string& callerURI, const std::string& phoneNum,
                                          const std::string&)
{
    if (!getCallHistoryMgr())
        return false;
    // The same mix as in addSipCallHistory: messenger JID, with the SIP account's URI and name.
    const CallHistoryParty own = callHistoryContact(callHistoryMyself(), ownURI());
    const CallHistoryParty myself { own.uri, own.jid, ownDisplayName() };
    const CallHistoryParty caller = callHistoryContact(callHistoryBuddyBySipPhone(phoneNum), callerURI);
    // The call is dated at the moment of recording and has no duration. The state is fixed, as no
    // service status is involved.
    return addAndAnnounce(callHistoryRecord(kTypePhone, callID, phoneNum, caller, myself, kCallHistoryStateNotAnswered,
                                            callHistoryMilliseconds(base::Date::now()), kIncoming, 0));
}

void VMCallHistoryHelper::addMeetingCallHistory(const std::string& callJID, const std::string& meetingId, bool isIncoming,
                                                uint32_t status, int32_t isOnlyAudio, const std::string& callId,
                                                std::optional<base::Date> dateTime)
{
    if (!getCallHistoryMgr())
        return;
    // Contacts are found by JID here, not by phone number, and both parties' URIs stay empty.
    // Without a messenger or a matching contact the call is still recorded, with an empty JID and
    // name for that side.
    VMMessengerAdapter* messenger = callHistoryMessenger();
    const CallHistoryParty own = callHistoryContact(callHistoryMyself());
    const CallHistoryParty peer = callHistoryContact(messenger ? messenger->getBuddyByJID(callJID) : nullptr);
    const int32_t type = isOnlyAudio ? kTypeMeetingAudioOnly : kTypeMeeting;
    const int64_t start = callHistoryMilliseconds(dateTime.value_or(base::Date::now()));
    addAndAnnounce(callHistoryRecord(type, callId, meetingId, isIncoming ? peer : own, isIncoming ? own : peer,
                                     meetingCallState(status, isIncoming), start, isIncoming ? kIncoming : kOutgoing, 0));
}

// The user started a meeting with a contact: an outgoing call without a
// meeting number or call id yet.
void VMCallHistoryHelper::addMeetingCall(const base::Notification& notification)
{
    const auto& info = notification.userInfo();
    if (!info)
        return;
    // Either value may be absent: without a contact the JID is empty, and without the audio flag
    // the call counts as one with video. Only a notification with no user info at all is ignored.
    const base::Value* contactValue = info->find("VpFriend");
    const base::Value* audioValue = info->find("OnlyAudio");
    auto contact = contactValue ? contactValue->objectAs<VPFriend>() : nullptr;
    const bool onlyAudio = audioValue && audioValue->boolValue();
    addMeetingCallHistory(contact ? contact->JID().value_or("") : std::string(), "", false, 0, onlyAudio ? 1 : 0, "", std::nullopt);
}

// Every recording method ends here. The notification goes out only after the manager has accepted
// the record, so an observer that queries the history in response asks a manager that already took
// the call.
bool VMCallHistoryHelper::addAndAnnounce(const vCallHistory_s& call)
{
    CallHistoryMgr* history = getCallHistoryMgr();
    if (!history || !history->AddCallHistory(call))
        return false;
    base::NotificationCenter::defaultCenter()->post(kAddCallHistoryNotification, base::Value(call.callState));
    return true;
}

// Empty until setSipConfig has given an account, and again after cleanUp.
std::string VMCallHistoryHelper::ownURI() const
{
    if (!m_sipConfig)
        return {};
    return m_sipConfig->userName.value_or("") + m_sipConfig->domain.value_or("");
}

std::string VMCallHistoryHelper::ownDisplayName() const { return m_sipConfig ? m_sipConfig->userDisplayName.value_or("") : std::string(); }

// ---- Records and items ----

vCallHistory_s VMCallHistoryHelper::getCallHistoryFrom(int32_t callType, const Text& callID, const Text& callNumber,
                                                       const Text& callerUri, const Text& callerJid, const Text& callerName,
                                                       const Text& calleeUri, const Text& calleeJid, const Text& calleeName,
                                                       int32_t callState, int64_t startTime, int32_t direction, int64_t callDuration)
{
    // The integers follow the order state, start, direction, duration. getCallHistoryItem passes
    // them on in a different one, so the two lists cannot be copied from each other.
    vCallHistory_s call;
    call.callType = callType;
    call.direction = direction;
    call.callID = callHistoryQor(callID);
    call.callNumber = callHistoryQor(callNumber);
    call.callerUri = callHistoryQor(callerUri);
    call.callerJid = callHistoryQor(callerJid);
    call.callerName = callHistoryQor(callerName);
    call.calleeUri = callHistoryQor(calleeUri);
    call.calleeJid = callHistoryQor(calleeJid);
    call.calleeName = callHistoryQor(calleeName);
    call.startTime = startTime;
    call.callState = callState;
    call.callDuration = callDuration;
    return call;
}

// Here the start time comes before the state, and the duration before the direction. Mixing them
// up would compile and show wrong times or outcomes.
std::shared_ptr<VMCallHistoryItem> VMCallHistoryHelper::getCallHistoryItem(const vCallHistory_s& call)
{
    return VMCallHistoryItem::getCallHistoryItemWithCall(call.callType, call.callID.str(), call.callNumber.str(), call.callerUri.str(),
                                                         call.callerJid.str(), call.callerName.str(), call.calleeUri.str(),
                                                         call.calleeJid.str(), call.calleeName.str(), call.startTime, call.callState,
                                                         call.callDuration, call.direction);
}
