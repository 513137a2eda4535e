// Messages of the messenger facade: sending text, system messages, history
// sync, interactive-message values and robot commands.
#include "base/Log.h"
#include "business/ITNPTAppAPI.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaMessenger.h"
#include "business/MessageEventHelper.h"
#include "business/UnsupportMessageHelper.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/facade/MessengerText.h"
#include "qorlib/Time.h"

using messenger_text::isEmpty;
using messenger_text::QorText;
using messenger_text::toQor;

namespace {

// Added to the session ID to build the mention of everyone: for session "abc" the entry reads
// "abc.atall".
constexpr const char* kEveryoneSuffix = ".atall";
constexpr const char* kEncryptedDisplayBody = "[This is an encrypted message]";
// A successful send returns a list of texts, and the message ID is taken from its second entry, so
// the list must hold at least two for an ID to be found.
constexpr size_t kSentMessageIdIndex = 1;
constexpr int32_t kCommandKind = 1;

// The history sync is given its time in milliseconds while the clock is read in seconds, hence the
// factor: 10 seconds become 10000.
int64_t nowInMilliseconds() { return Qor::Time::Now().ToSeconds() * 1000; }

// The mentioned JIDs in order, "everyone" as the session's own entry at the end.
void fillMentions(ChatSendMessage_s& message, const std::string& sessionID, const std::vector<std::string>& atList)
{
    // The marker is only noted in the loop and written after it, so it yields one entry however
    // often it occurs. For session "s1" the list a, marker, empty, b, marker gives a, b,
    // "s1.atall" with atAll set to 1. Repeated ordinary JIDs are kept.
    bool everyone = false;
    for (const std::string& entry : atList) {
        if (entry.empty())
            continue;
        if (entry == VMMessageSessionAdapter::kEveryoneMarker)
            everyone = true;
        else
            message.atList.push_back(qorTextFromString(entry));
    }
    if (everyone) {
        message.atAll = 1;
        message.atList.push_back(qorTextFromString(sessionID + kEveryoneSuffix));
    }
}

} // namespace

// The messenger owns the extension only once the send succeeded; otherwise it
// is handed back, so that it is not lost.
VMMessengerAdapter::Text VMMessengerAdapter::sendRecord(const ChatSendMessage_s& message, int32_t* error, bool asGiphy)
{
    // Without a messenger the method leaves before *error is written, so a caller who reads the
    // code has to give it a start value.
    IVelaMessenger* messenger = getMessenger();
    if (!messenger)
        return std::nullopt;
    std::vector<QorText> outTexts;
    // Both kinds of send follow the same convention: 0 means success and the texts arrive in
    // outTexts, so everything below serves either one.
    const int32_t code = asGiphy ? messenger->SendGiphyMessage(message, outTexts) : messenger->SendMessage(message, outTexts);
    if (error)
        *error = code;
    // This has to come before the return for a failed send, which would otherwise skip it. With a
    // null extension there is nothing to hand back.
    if (message.extension && code != 0)
        messenger->TakeBackMessageExtension(message.extension);
    if (code != 0)
        return std::nullopt;
    // Success is told by a value, not by its content: one returned text gives an empty string, two
    // give the second. Nil is kept for a send that did not happen or failed.
    return outTexts.size() > kSentMessageIdIndex ? outTexts[kSentMessageIdIndex].str() : std::string();
}

VMMessengerAdapter::Text VMMessengerAdapter::sendText(const Text& sessionID, const Text& receiverJID, const Text& body,
                                                      const std::optional<JIDs>& atList, void* extension, bool isE2E,
                                                      int32_t* error)
{
    // Nil texts are refused, empty ones are let through. The messenger is tested here as well as
    // in sendRecord, so that no record is built when there is nobody to send it.
    if (!sessionID || !receiverJID || !body || !getMessenger())
        return std::nullopt;
    ChatSendMessage_s message;
    message.isE2E = isE2E ? 1 : 0;
    message.sessionID = toQor(sessionID);
    message.body = toQor(body);
    // The placeholder goes into a field of its own, next to the real text in body, and is set only
    // for encrypted messages.
    if (isE2E)
        message.e2eDisplayBody = QorText(kEncryptedDisplayBody);
    message.extension = extension;
    // A nil list leaves the mention fields of the record as they were created. The session ID was
    // checked above, which is what allows it to be dereferenced here.
    if (atList)
        fillMentions(message, *sessionID, *atList);
    return sendRecord(message, error);
}

bool VMMessengerAdapter::resendPendingMessage(const Text& messageID, const Text& sessionID)
{
    IVelaMessenger* messenger = getMessenger();
    if (!messenger || !messageID || !sessionID)
        return false;
    IVelaChatSession* session = messenger->GetSessionByID(toQor(sessionID));
    // An unknown session answers false, just like a missing messenger or a nil ID.
    return session && session->ResendPendingMessage(toQor(messageID), QorText());
}

VMMessengerAdapter::Text VMMessengerAdapter::insertSystemMessage(const Text& sessionID, const Text& messageID,
                                                                 const Text& buddyID, const Text& body, base::Date time,
                                                                 int32_t messageType, bool isMsgRead,
                                                                 int64_t serverSideTime, int64_t prvMsgTime)
{
    IVelaMessenger* messenger = getMessenger();
    // Only the session and the body are required; messageID and buddyID may be nil and are
    // converted without a check.
    if (!sessionID || !body || !messenger)
        return std::nullopt;
    // The ID starts as the caller's and is read again after the insert, so the returned text is
    // whatever the messenger left in it.
    QorText id = toQor(messageID);
    // The cast cuts off fractions of a second: 12.9 becomes 12.
    const Qor::Time when = Qor::Time::FromSeconds(static_cast<int64_t>(time.timeIntervalSince1970()));
    const bool inserted = messenger->InsertSystemMessage(toQor(sessionID), toQor(buddyID), toQor(body), when,
                                                         messageType, isMsgRead ? 1 : 0, id, serverSideTime, prvMsgTime);
    // An insert that reports success but leaves no ID counts as failed, so a returned ID is not
    // empty.
    if (!inserted || id.str().empty())
        return std::nullopt;
    return id.str();
}

// A missed call from a person is written unread; from a meeting room, or a
// declined call, read.
VMMessengerAdapter::Text VMMessengerAdapter::insertDeclineCallMessage(const base::Dictionary& info)
{
    const std::string jid = info["bodyID"].stringValue();
    IVelaMessenger* messenger = getMessenger();
    // The && binds tighter than the ?:, so the buddy is looked up only with a JID and a messenger
    // at hand, and the one test below covers all three failures.
    BuddyRef buddy = !jid.empty() && messenger ? getBuddyByJID(jid) : nullptr;
    if (!buddy)
        return std::nullopt;
    const bool isRead = buddy->isVelaRoom || !info["isMissCall"].boolValue();
    QorText id;
    // Session and body stay empty; the entry is tied to the buddy's JID alone. The answer is taken
    // from the ID this call fills in.
    messenger->InsertSystemMessage(QorText(), qorTextFromString(jid), QorText(), Qor::Time::Now(),
                                   info["messageType"].intValue(), isRead ? 1 : 0, id, 0, 0);
    return stringOrNilFromQorText(id);
}

bool VMMessengerAdapter::syncSessionHistory(const Text& sessionID, std::optional<int64_t> timestamp, uint32_t count,
                                            Text* requestID)
{
    IVelaMessenger* messenger = getMessenger();
    if (!messenger || isEmpty(sessionID))
        return false;
    QorText request;
    // Without a timestamp the sync uses the present moment, in milliseconds like a given one.
    const int32_t answer = messenger->SyncSessionHistory(toQor(sessionID), request, timestamp.value_or(nowInMilliseconds()),
                                                         static_cast<int32_t>(count));
    // The request ID is stored whatever the answer was, so a caller must go by the return value
    // and not by a filled ID.
    if (requestID)
        *requestID = request.str();
    // Here 1 means success, unlike the sends above, where it is 0.
    return answer == 1;
}

bool VMMessengerAdapter::notifyLeaveMeeting(int64_t meetingNumber)
{
    IVelaMessenger* messenger = getIMMessager();
    if (!messenger)
        return false;
    // The call reports nothing back, so true means only that there was a messenger to tell. The
    // same holds for notifyMissedCall.
    messenger->OnMeetingLeft(meetingNumber);
    return true;
}

bool VMMessengerAdapter::notifyMissedCall(int64_t number)
{
    IVelaMessenger* messenger = getMessenger();
    if (!messenger)
        return false;
    messenger->OnCallMissed(number);
    return true;
}

// The log names the event, never the value: that is what the user entered.
bool VMMessengerAdapter::setValue(const Text& value, const Text& eventID, const Text& sessionID, const Text& messageID)
{
    // An empty value is refused like a missing one, so this method cannot be used to clear an
    // entry.
    if (isEmpty(value) || isEmpty(eventID) || isEmpty(sessionID) || isEmpty(messageID))
        return false;
    // Each step gives null when the one before it did, so the single test of item covers the app,
    // the helper and the item.
    ITNPTAppAPI* app = getptAppAPI();
    MessageEventHelper* helper = app ? app->GetMessageEventHelper() : nullptr;
    MessageEventItem* item = helper ? helper->GetMessageItem(toQor(sessionID), toQor(messageID)) : nullptr;
    if (!item)
        return false;
    // Written before the value is set, so the line also appears when SetValue answers false.
    base::Log::info("messaging", "-[VMMessengerAdapter setValue:byEventID:forSession:andMessage:] ------ " + *eventID);
    return item->SetValue(toQor(eventID), toQor(value));
}

VMMessengerAdapter::Text VMMessengerAdapter::searchUnSupportMessageWithSessionID(const Text& sessionID,
                                                                                  const Text& serverTime)
{
    if (isEmpty(sessionID) || isEmpty(serverTime))
        return std::nullopt;
    ITNPTAppAPI* app = currentPTAppAPI();
    UnsupportMessageHelper* helper = app ? app->GetUnsupportMessageHelper() : nullptr;
    if (!helper)
        return std::nullopt;
    QorText messages;
    // The helper reports only through messages, which starts empty; the conversion below turns
    // that text into the answer.
    helper->SearchUnsupportMessages(toQor(sessionID), toQor(serverTime), messages);
    return stringOrNilFromQorText(messages);
}

// Commands the user can type, by command text; other entries stay.
bool VMMessengerAdapter::getAllRobotCmdBySessionId(const Text& sessionID, std::map<std::string, std::string>* commands)
{
    IVelaMessenger* messenger = getMessenger();
    if (!messenger || isEmpty(sessionID) || !commands)
        return false;
    std::vector<RobotCommand_s> items;
    // On failure the caller's map is left untouched.
    if (!messenger->GetRobotCommands(items, toQor(sessionID)))
        return false;
    // Entries without a command text or value are passed over. A command already in the map gets
    // the new value, and of two items with the same text the later one wins. The answer is true
    // even if nothing was added.
    for (const RobotCommand_s& item : items) {
        if (item.kind == kCommandKind && !item.command.str().empty() && !item.value.str().empty())
            (*commands)[item.command.str()] = item.value.str();
    }
    return true;
}
