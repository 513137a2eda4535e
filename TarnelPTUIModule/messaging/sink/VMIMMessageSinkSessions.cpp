// Sessions, messages, calls, history, search, encryption, profiles and GIFs.
#include "messaging/sink/VMIMMessageSink.h"

#include "chatlists/VMChatSearchFileInfo.h"
#include "chatlists/VMChatSearchMessageInfo.h"
#include "chatlists/VMUserProfileInfo.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPInvitationItemAdapter.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMIMMsgSinkWrapper.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/sink/IMSystemMessage.h"
#include "messaging/sink/SinkSupport.h"

using im_sink::date;
using im_sink::isEmpty;
using im_sink::nonEmpty;
using im_sink::post;
using im_sink::text;
using im_sink::toArray;

// ---- Session list and messages ----

void VMIMMessageSink::OnChatSessionListUpdated()
{
    if (auto b = bridge())
        b->onChatSessionListUpdated();
}

// Makes the same bridge call as OnChatSessionListUpdated. OnMessageReceived also ends here, so a
// change to this method affects incoming messages too.
void VMIMMessageSink::OnChatSessionListChanged()
{
    if (auto b = bridge())
        b->onChatSessionListUpdated();
}

// The kind of change is dropped: whatever happened to the group is handled as a change of its
// info.
void VMIMMessageSink::OnGroupSessionChanged(const QorString& sessionID, int32_t /*change*/)
{
    OnGroupInfoChanged(sessionID);
}

void VMIMMessageSink::OnUnreadCountsChanged()
{
    // The bridge is told before the notification goes out. The notification does not depend on the
    // bridge and is posted even when there is none.
    if (auto b = bridge())
        b->onChatSessionListUpdated();
    post("kIM_ChatSessionUnreadUpdate");
}

// The messenger says a session was noticed; nothing here follows it (the chat
// list learns of unread changes through OnUnreadCountsChanged).
void VMIMMessageSink::OnSessionNoticed(const QorString& /*sessionID*/) { }

void VMIMMessageSink::OnLastMessagesChanged()
{
    if (auto b = bridge())
        b->updateChatsListLastMessage();
}

void VMIMMessageSink::OnMyJIDUpdated()
{
    if (auto b = bridge())
        b->onJIDUpdated();
}

void VMIMMessageSink::OnMessageSent(const QorString& sessionID, const QorString& messageID, uint32_t result)
{
    if (isEmpty(sessionID) || isEmpty(messageID))
        return;
    // The result is passed on unchanged, so the bridge hears of failed sends as well as successful
    // ones.
    if (auto b = bridge())
        b->onMessageSentConfirm(text(sessionID), text(messageID), result);
}

void VMIMMessageSink::Confirm_FileDownloaded(const QorString& sessionID, const QorString& messageID, uint32_t result)
{
    if (isEmpty(sessionID) || isEmpty(messageID))
        return;
    // Posted whatever the result is, so an observer must read "result" to tell how the download
    // ended.
    post("kIM_FileDownloadSuccess", base::Dictionary { { "sessionID", text(sessionID) },
                                                       { "messageID", text(messageID) },
                                                       { "result", static_cast<int32_t>(result) } });
}

void VMIMMessageSink::Confirm_PreviewPicFileDownloaded(const QorString& sessionID, const QorString& messageID,
                                                       uint32_t result)
{
    // Previews share the notification of full files, and its payload does not say which of the two
    // arrived.
    Confirm_FileDownloaded(sessionID, messageID, result);
}

// The first entry with an empty ID ends the list.
void VMIMMessageSink::OnFilesDownloaded(const SessionMessages& messages, int32_t result)
{
    for (const auto& [sessionID, messageID] : messages) {
        // This returns rather than skips: if the second of three entries lacks an ID, the first
        // has been announced and the third never is.
        if (isEmpty(sessionID) || isEmpty(messageID))
            return;
        // The cast is undone in Confirm_FileDownloaded: -1 travels as 4294967295 and is posted as
        // -1 again.
        Confirm_FileDownloaded(sessionID, messageID, static_cast<uint32_t>(result));
    }
}

void VMIMMessageSink::OnMessageReceived(const QorString& sessionID, const QorString& senderJID,
                                        const QorString& messageID)
{
    if (isEmpty(sessionID) || isEmpty(senderJID) || isEmpty(messageID))
        return;
    if (auto b = bridge())
        b->onMessageRecieved(text(sessionID), text(senderJID), text(messageID));
    // The list refresh follows the message callback, so the bridge knows of the message before it
    // is asked to update the list.
    OnChatSessionListChanged();
}

void VMIMMessageSink::OnInputStateChanged(const QorString& sessionID, uint32_t state)
{
    if (isEmpty(sessionID))
        return;
    if (auto b = bridge())
        b->onInputStateChanged(text(sessionID), state);
}

// ---- Calls and history ----

namespace {

// The range is inclusive at both ends, so 51 and 54 count as read. The meeting call type, 54, lies
// inside it.
constexpr int32_t kFirstReadCallType = 51;
constexpr int32_t kLastReadCallType = 54;
// The call record that tells the meeting the call belongs to.
constexpr int32_t kMeetingCallType = 54;

} // namespace

// Records one call twice, in the chat manager's call history and as a system message in the peer's
// conversation, both under the same message ID. The chat manager may be absent without stopping
// the second record.
void VMIMMessageSink::OnCallAction(const CallActionInfo_s& call)
{
    if (isEmpty(call.peerJID) || isEmpty(call.messageID))
        return;
    // The fourth argument is true when the call is not a video call, the reverse of the sense of
    // isVideo.
    if (auto chats = ptmanagers::chatMgr())
        chats->addCallHistory(std::to_string(call.meetingNumber), text(call.peerJID), call.callType, call.isVideo == 0,
                              text(call.messageID), date(call.time));
    auto messenger = ptmanagers::messengerAdapter();
    IMSystemMessage record;
    record.messageID = text(call.messageID);
    record.buddyID = text(call.peerJID);
    // The body holds the message ID, not readable text, so code that displays this record cannot
    // use the body as its wording.
    record.body = text(call.messageID);
    record.time = date(call.time);
    record.type = call.callType;
    // Either condition is enough. Type 50 from an ordinary peer is stored unread, type 53 is
    // stored read, and a room contact's call is read whatever its type. Without a messenger only
    // the type range decides.
    record.isRead = (messenger && messenger->isVelaRoomContact(text(call.peerJID)))
        || (call.callType >= kFirstReadCallType && call.callType <= kLastReadCallType);
    record.serverSideTime = call.serverSideTime;
    record.prevMsgTime = call.prevMsgTime;
    // Storing comes after every field is set, since the fields are what gets stored.
    record.store();
    if (call.callType == kMeetingCallType)
        post("kIM_IndicationCallActionNotification", base::Dictionary { { "meetingNumber", call.meetingNumber } });
}

void VMIMMessageSink::Confirm_HistoryReqComplete(const QorString& requestID, const QorString& sessionID,
                                                 int32_t error, int32_t count)
{
    if (isEmpty(requestID) || isEmpty(sessionID))
        return;
    // The bridge takes the count before the error, the opposite of this method's own parameters.
    // Both are integers, so the compiler would not catch a swap.
    if (auto b = bridge())
        b->onHistoryReqComplete(text(requestID), text(sessionID), count, error);
}

void VMIMMessageSink::OnCallReceived(const QorString& sessionID, const QorString& senderJID,
                                     const InvitationItem& item)
{
    if (isEmpty(sessionID) || isEmpty(senderJID))
        return;
    if (auto b = bridge())
        b->onCallReceived(text(sessionID), text(senderJID), VPInvitationItemAdapter::initWithInvitationItem(&item));
}

// Turns the synced message IDs into message objects through the session and posts them as one
// array. An unknown session, or no messenger, means no notification at all.
void VMIMMessageSink::OnHistorySynced(const HistorySyncInfo_s& history)
{
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger || isEmpty(history.sessionID) || isEmpty(history.requestID))
        return;
    auto session = messenger->getSessionByID(text(history.sessionID));
    if (!session)
        return;
    base::Array messages;
    for (const std::string& messageID : nonEmpty(history.messageIDs)) {
        auto message = session->getMessageByID(messageID);
        // IDs the session cannot resolve are left out, as are messages without an ID of their own.
        // The array may therefore be shorter than the list of IDs, or empty, and is still posted.
        if (message && !message->getMessageID().value_or("").empty())
            messages.emplace_back(message);
    }
    post("kIM_SyncHistoryMessages_back", base::Dictionary { { "sessionID", text(history.sessionID) },
                                                            { "array", std::move(messages) },
                                                            { "isFirst", history.isFirstPage },
                                                            { "requestID", text(history.requestID) },
                                                            { "result", history.result } });
}

// ---- Search ----

namespace {

// A failed or empty search reaches the bridge with nil hits.
template <class Hit, class Record, class Make>
std::optional<std::vector<std::shared_ptr<Hit>>> searchHits(uint32_t result, const std::vector<Record>& records,
                                                            Make make)
{
    // Hits are returned only for result 0 with at least one record, so a returned vector is never
    // empty. Both search callbacks rely on this.
    if (result != 0 || records.empty())
        return std::nullopt;
    std::vector<std::shared_ptr<Hit>> hits;
    for (const Record& record : records)
        hits.push_back(make(record));
    return hits;
}

} // namespace

void VMIMMessageSink::OnFileSearchReturn(const QorString& requestID, uint32_t result,
                                         const std::vector<FileSearchResult_s>& files)
{
    if (isEmpty(requestID))
        return;
    auto hits = searchHits<VMChatSearchFileInfo>(result, files, &VMChatSearchFileInfo::initWithFileContent);
    // Without hits the original result is passed, which lets the bridge tell the cases apart:
    // result 5 arrives as 5 with nil hits, while a search that found nothing arrives as 0 with nil
    // hits.
    if (auto b = bridge())
        b->onFileSearchBackWithRequestID(text(requestID), hits ? 0u : result, hits);
}

void VMIMMessageSink::OnMessageSearchReturn(const QorString& requestID, uint32_t result,
                                            const std::vector<MessageSearchResult_s>& messages)
{
    if (isEmpty(requestID))
        return;
    // Follows the same rule as the file search: one hit for each record, in the order received, or
    // none at all.
    auto hits = searchHits<VMChatSearchMessageInfo>(result, messages, &VMChatSearchMessageInfo::initWithMessageContent);
    if (auto b = bridge())
        b->onMessageSearchBackWithRequestID(text(requestID), hits ? 0u : result, hits);
}

void VMIMMessageSink::OnMessageContextReturn(const QorString& /*key*/, const QorString& requestID,
                                             const QorString& sessionID, const IDSet& messageIDs)
{
    if (isEmpty(requestID) || isEmpty(sessionID))
        return;
    // The message IDs go before the session ID here, unlike in the parameters, and the key is not
    // passed on.
    if (auto b = bridge())
        b->onMessageContextBackWithRequestID(text(requestID), nonEmpty(messageIDs), text(sessionID));
}

// ---- Encryption ----

void VMIMMessageSink::OnE2ESessionStateUpdate(const QorString& sessionID, int32_t /*oldState*/, uint32_t newState)
{
    if (isEmpty(sessionID))
        return;
    // Only the new state is forwarded; a receiver that needs the previous one has to remember it.
    if (auto b = bridge())
        b->onE2ESessionStateUpdate(text(sessionID), newState);
}

void VMIMMessageSink::E2E_MessageStateUpdate(const QorString& sessionID, const QorString& messageID,
                                             uint32_t newState)
{
    if (isEmpty(sessionID) || isEmpty(messageID))
        return;
    // The bridge takes the message ID first and the session ID second, the reverse of this method.
    // Both are strings, so a swap would still compile.
    if (auto b = bridge())
        b->onE2EMessageStateUpdate(text(messageID), text(sessionID), newState);
}

void VMIMMessageSink::OnE2EKeyBindingFailed(const QorString& sessionID, const IDList& ids)
{
    // The emptiness check looks at the list as received, before nonEmpty runs over it for the
    // payload.
    if (isEmpty(sessionID) || ids.empty())
        return;
    post("kIM_E2EKeyBindingFailed",
         base::Dictionary { { "sessionID", text(sessionID) }, { "array", toArray(nonEmpty(ids)) } });
}

// ---- Contact cards, edits, the block list ----

void VMIMMessageSink::OnVCardReady(const QorString& jid)
{
    if (isEmpty(jid))
        return;
    // Every card, my own included, goes through the ordinary buddy update first. The notification
    // for my card follows, so its observers run after that update.
    OnBuddyInfoUpdated(jid);
    auto messenger = ptmanagers::messengerAdapter();
    if (messenger && messenger->getMySelfJID() == text(jid))
        post("kIM_MyVCardIsReady");
}

void VMIMMessageSink::OnMessageEdited(const EditMessageInfo_s& edit, bool result)
{
    if (isEmpty(edit.ownerJID) || isEmpty(edit.sessionID) || isEmpty(edit.xmppGuid))
        return;
    // Sent for failed edits too; "result" carries the outcome.
    post("kIM_EditMessageResult", base::Dictionary { { "owner", text(edit.ownerJID) },
                                                     { "sessionID", text(edit.sessionID) },
                                                     { "xmppGuid", text(edit.xmppGuid) },
                                                     { "result", result } });
}

// Every JID, empty ones included.
void VMIMMessageSink::OnBlockListChanged(const IDList& jids)
{
    if (jids.empty())
        return;
    base::Array all;
    // The array has one entry for each JID received, in the same order.
    for (const QorString& jid : jids)
        all.emplace_back(text(jid));
    post("kIM_UserBlockedUpdate", base::Dictionary { { "jids", std::move(all) } });
}

void VMIMMessageSink::OnBlockListUpdated(const IDList& jids) { OnBlockListChanged(jids); }

// Copies the filled-in parts of the profile into a new info object and posts it. The post happens
// whatever the result is, so observers should check "result" before relying on the object.
void VMIMMessageSink::OnProfileDownloaded(const UserProfileInfo_s& profile)
{
    auto info = VMUserProfileInfo::create();
    // Takes the setter as a member pointer so that one check serves every text field. An empty
    // value leaves the field as create() made it instead of overwriting it with an empty string.
    auto setIfAny = [&](const QorString& value, void (VMUserProfileInfo::*setter)(std::string)) {
        if (!isEmpty(value))
            ((*info).*setter)(text(value));
    };
    setIfAny(profile.peerJID, &VMUserProfileInfo::setPeerJid);
    setIfAny(profile.name, &VMUserProfileInfo::setName);
    setIfAny(profile.countryCode, &VMUserProfileInfo::setCountryCode);
    setIfAny(profile.phone, &VMUserProfileInfo::setPhone);
    setIfAny(profile.email, &VMUserProfileInfo::setEmail);
    setIfAny(profile.personalLink, &VMUserProfileInfo::setPurl);
    // Zero or a negative number means no personal meeting number, so the field is left alone
    // rather than set to "0".
    if (profile.personalMeetingNumber > 0)
        info->setPmn(std::to_string(profile.personalMeetingNumber));
    post("kIM_UserProfileDownloaded", base::Dictionary { { "result", profile.result },
                                                         { "requestID", text(profile.requestID) },
                                                         { "VMUserProfileInfo", info } });
}

// ---- GIFs and old history ----

void VMIMMessageSink::OnGiphyInfoReturn(const GiphyInfoResult_s& info)
{
    // The notification has two shapes under one name. A usable answer carries "_giphy_id_list";
    // any other carries "_result" and "_giphy_id_list_size" instead, so observers must check which
    // keys are present.
    if (info.result == 0 && !info.giphyIDs.empty() && !isEmpty(info.requestID)) {
        // Only the usable answer needs a messenger; without one nothing is posted, not even the
        // other shape.
        if (!ptmanagers::messengerAdapter())
            return;
        post("kIM_GiphyInfoGot", base::Dictionary { { "_giphy_id_list", toArray(nonEmpty(info.giphyIDs)) },
                                                    { "_req_id", text(info.requestID) } });
        return;
    }
    // Result 0 can arrive here as well: a search with no matches posts "_result" 0 and a list size
    // of 0.
    post("kIM_GiphyInfoGot", base::Dictionary { { "_result", int64_t(info.result) },
                                                { "_req_id", text(info.requestID) },
                                                { "_giphy_id_list_size", int64_t(info.giphyIDs.size()) } });
}

// Trending answers use the same notification as searches, leaving the request ID to tell them
// apart.
void VMIMMessageSink::OnGiphyTrendingReturn(const GiphyInfoResult_s& info) { OnGiphyInfoReturn(info); }

void VMIMMessageSink::OnGiphyDownloaded(const GiphyDownloadResult_s& download)
{
    // No field is checked first, so failed downloads are posted too and any of the IDs or the path
    // may be empty.
    post("kIM_GiphyDownloaded", base::Dictionary { { "_result", int64_t(download.result) },
                                                   { "_session_id", text(download.sessionID) },
                                                   { "_giphy_id", text(download.giphyID) },
                                                   { "_req_id", text(download.requestID) },
                                                   { "_local_path", text(download.localPath) } });
}

void VMIMMessageSink::OnOutdatedHistoryRemoved(const IDList& sessionIDs)
{
    // The chat manager alone handles the removal; without one the event is dropped and no
    // notification is posted.
    if (auto chats = ptmanagers::chatMgr())
        chats->onOutdatedHistoryRemoved(nonEmpty(sessionIDs));
}
