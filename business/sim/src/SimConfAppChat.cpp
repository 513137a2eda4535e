/*
 * Serves the conference interface's chat calls by logging each one and then, in nearly every case,
 * passing it to m_chat, which holds the messages. A send works out the message type from the
 * receiver and takes the sender from myUserIdOrZero. Reading goes in two steps: an index gives a
 * message id, and the id then gives the item or its fields. File transfers are paused, resumed,
 * cancelled and downloaded by message id as well.
 */
#include "sim/SimConfApp.h"

namespace sim {

namespace {

// Message types of the conference's chat.
constexpr int32_t kToEveryone = 0;
constexpr int32_t kToAllPanelists = 1;
constexpr int32_t kToOneAndAllPanelists = 2;
constexpr int32_t kPrivately = 3;
// This is a receiver id, not a message type, although it has the same value as kToAllPanelists.
constexpr uint32_t kAllPanelistsId = 1;

// The two special receiver ids are checked before the flag, so toAllPanelists matters only for a
// single person. Receiver 0 gives 0 and receiver 1 gives 1 whatever the flag says; receiver 42
// gives 2 with the flag and 3 without it.
int32_t messageTypeFor(uint32_t receiverId, bool toAllPanelists)
{
    if (receiverId == 0)
        return kToEveryone;
    if (receiverId == kAllPanelistsId)
        return kToAllPanelists;
    return toAllPanelists ? kToOneAndAllPanelists : kPrivately;
}

} // namespace

bool SimConfApp::SendChat(uint32_t receiverId, const QorString& text, bool toAllPanelists, bool notShowUI, uint32_t attendeeId)
{
    // notShowUI and attendeeId go into the log only; the stored message does not depend on them.
    m_recorder.log<&IQorConfMgrAPI::SendChat>(receiverId, text, toAllPanelists, notShowUI, attendeeId);
    return m_chat.send(myUserIdOrZero(), receiverId, messageTypeFor(receiverId, toAllPanelists), text);
}

bool SimConfApp::SendWebinarChatToAllPanelists(const QorString& text)
{
    m_recorder.log<&IQorConfMgrAPI::SendWebinarChatToAllPanelists>(text);
    // Sends the same message as SendChat with receiver 1, but the log shows this call and not
    // SendChat.
    return m_chat.send(myUserIdOrZero(), kAllPanelistsId, kToAllPanelists, text);
}

bool SimConfApp::SendWebinarChatToIndividual(const QorString& text, const QorString& receiverJID, bool ccToAllPanelists)
{
    m_recorder.log<&IQorConfMgrAPI::SendWebinarChatToIndividual>(text, receiverJID, ccToAllPanelists);
    const uint32_t receiverId = m_chatInWebinar.userIdOfJID(receiverJID);
    // The type follows from the flag alone, without messageTypeFor, because this call is about one
    // person whatever id the JID gives.
    if (!m_chat.send(myUserIdOrZero(), receiverId, ccToAllPanelists ? kToOneAndAllPanelists : kPrivately, text))
        return false;
    // The message just sent is the last one in the store, index 2 when there are three. The early
    // return above matters: after a refused send this index would reach an older message.
    m_chat.messageAt(m_chat.size() - 1)->contents().receiverJID = receiverJID;
    return true;
}

int32_t SimConfApp::GetChatMessageCount()
{
    m_recorder.log<&IQorConfMgrAPI::GetChatMessageCount>();
    return static_cast<int32_t>(m_chat.size());
}

bool SimConfApp::GetChatMessageIDByIndex(uint32_t index, QorString& messageId, bool& isNotification)
{
    m_recorder.log<&IQorConfMgrAPI::GetChatMessageIDByIndex>(index);
    SimChatMessageItem* item = m_chat.messageAt(index);
    // An index without a message returns false and leaves both outputs unchanged.
    if (!item)
        return false;
    messageId = QorString(item->messageId().c_str());
    isNotification = item->contents().isNotification;
    return true;
}

IQorChatMessageItem* SimConfApp::GetChatMessageItemByID(const QorString& messageId)
{
    m_recorder.log<&IQorConfMgrAPI::GetChatMessageItemByID>(messageId);
    return m_chat.message(messageId.view());
}

int32_t SimConfApp::GetChatMessageInfoByID(const QorString& messageId, uint32_t& senderId, uint32_t& receiverId,
                                           QorString& content, int64_t& time)
{
    m_recorder.log<&IQorConfMgrAPI::GetChatMessageInfoByID>(messageId);
    const SimChatMessageItem* item = m_chat.message(messageId.view());
    // Success is 1 and an unknown id is 0, in which case the four outputs keep their old values.
    if (!item)
        return 0;
    const auto& contents = item->contents();
    senderId = static_cast<uint32_t>(contents.senderId);
    receiverId = static_cast<uint32_t>(contents.receiverId);
    content = contents.content;
    time = contents.sendTime;
    return 1;
}

void SimConfApp::UpdateChattedAttendees()
{
    m_recorder.log<&IQorConfMgrAPI::UpdateChattedAttendees>();
}

bool SimConfApp::IsAllowAttendeeChat()
{
    m_recorder.log<&IQorConfMgrAPI::IsAllowAttendeeChat>();
    return m_chat.attendeeChatAllowed();
}

uint32_t SimConfApp::SendChatFile(const QorString& path, uint32_t receiverId)
{
    m_recorder.log<&IQorConfMgrAPI::SendChatFile>(path, receiverId);
    return m_chat.sendFile(myUserIdOrZero(), path, receiverId);
}

uint32_t SimConfApp::DownloadChatFile(const QorString& messageId, const QorString& path)
{
    m_recorder.log<&IQorConfMgrAPI::DownloadChatFile>(messageId, path);
    return m_chat.download(messageId, path);
}

bool SimConfApp::PauseChatFileTransfer(const QorString& messageId)
{
    m_recorder.log<&IQorConfMgrAPI::PauseChatFileTransfer>(messageId);
    return m_chat.changeTransfer(messageId, SimChatStore::kPaused);
}

bool SimConfApp::ResumeChatFileTransfer(const QorString& messageId)
{
    m_recorder.log<&IQorConfMgrAPI::ResumeChatFileTransfer>(messageId);
    // Resuming sets the sending state; pausing and cancelling use the same store call with other
    // states.
    return m_chat.changeTransfer(messageId, SimChatStore::kSending);
}

bool SimConfApp::CancelChatFileTransfer(const QorString& messageId)
{
    m_recorder.log<&IQorConfMgrAPI::CancelChatFileTransfer>(messageId);
    return m_chat.changeTransfer(messageId, SimChatStore::kCancelled);
}

int SimConfApp::SaveChat()
{
    m_recorder.log<&IQorConfMgrAPI::SaveChat>();
    m_chat.save();
    return 0;
}

int SimConfApp::SetChatLabels(const QorString& privately, const QorString& from, const QorString& to,
                              const QorString& allPanelists, const QorString& commaAllPanelists)
{
    m_recorder.log<&IQorConfMgrAPI::SetChatLabels>(privately, from, to, allPanelists, commaAllPanelists);
    // The labels are matched by position and are all strings, so a swapped pair would still
    // compile.
    m_chat.setLabels({ privately.str(), from.str(), to.str(), allPanelists.str(), commaAllPanelists.str() });
    return 0;
}

} // namespace sim
