/*
 * Holds the message and session objects that the instant messaging helper hands out. A message
 * keeps its properties as answers keyed by getter, and a session owns an ordered list of messages
 * along with its name and unread count. The sessions pass their call log on to the messages they
 * create, so calls on both land in one record.
 */
#include "sim/SimIMItems.h"

namespace sim {

using Message = ITTNIMMessage;

SimIMMessage::SimIMMessage(CallLog& log, std::string object)
    : m_recorder(log, std::move(object))
{
}

const SimIMMessage::QorString& SimIMMessage::GetFromScreenName() { return read<&Message::GetFromScreenName>(); }
const SimIMMessage::QorString& SimIMMessage::GetToScreenName() { return read<&Message::GetToScreenName>(); }
const SimIMMessage::QorString& SimIMMessage::GetMessage() { return read<&Message::GetMessage>(); }
int64_t SimIMMessage::GetMessageTime() { return read<&Message::GetMessageTime>(); }
int32_t SimIMMessage::GetMessageType() { return read<&Message::GetMessageType>(); }
bool SimIMMessage::IsOfflineMessage() { return read<&Message::IsOfflineMessage>(); }

void SimIMMessage::SetUnread(bool unread)
{
    m_recorder.log<&Message::SetUnread>(unread);
    // Kept on the message alone: the unread count of the session is a field of its own and does
    // not follow this flag.
    m_unread = unread;
}

void SimIMMessage::SetFromScreenName(const QorString& name)
{
    // Naming the setter and the getter together ties them, so what is written here is what
    // GetFromScreenName() reads. The other property setters use the same pairing, and a wrong
    // getter would change another property.
    write<&Message::SetFromScreenName, &Message::GetFromScreenName>(name);
}

void SimIMMessage::SetToScreenName(const QorString& name)
{
    write<&Message::SetToScreenName, &Message::GetToScreenName>(name);
}

void SimIMMessage::SetMessage(const QorString& text) { write<&Message::SetMessage, &Message::GetMessage>(text); }
void SimIMMessage::SetMessageTime(const int64_t& seconds)
{
    write<&Message::SetMessageTime, &Message::GetMessageTime>(seconds);
}

void SimIMMessage::SetMessageType(int32_t type) { write<&Message::SetMessageType, &Message::GetMessageType>(type); }

SimIMSession::SimIMSession(CallLog& log, const QorString& name)
    : m_recorder(log, "session " + name.str())
    , m_log(log)
    , m_name(name)
{
}

SimIMMessage& SimIMSession::addMessage()
{
    // The size is read before the new message goes in, so the first is called "message 0" in the
    // log and the number equals its index in GetMessageByIndex().
    m_messages.push_back(std::make_unique<SimIMMessage>(m_log, "message " + std::to_string(m_messages.size())));
    return *m_messages.back();
}

const SimIMSession::QorString& SimIMSession::GetSessionName()
{
    m_recorder.log<&ITTNIMSession::GetSessionName>();
    // Refers to the session's own copy, so the reference is good for as long as the session
    // exists.
    return m_name;
}

uint32_t SimIMSession::GetMessageCount()
{
    m_recorder.log<&ITTNIMSession::GetMessageCount>();
    return static_cast<uint32_t>(m_messages.size());
}

ITTNIMMessage* SimIMSession::GetMessageByIndex(uint32_t index)
{
    m_recorder.log<&ITTNIMSession::GetMessageByIndex>(index);
    // An index at or past the count gives null, so an empty session answers null even for 0.
    return index < m_messages.size() ? m_messages[index].get() : nullptr;
}

uint32_t SimIMSession::GetUnreadMessageCount()
{
    m_recorder.log<&ITTNIMSession::GetUnreadMessageCount>();
    return m_unread;
}

} // namespace sim
