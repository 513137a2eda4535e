/*
 * Forwards reads and writes to the borrowed message. Text goes through readText and writeText,
 * which take a member function pointer and so keep the null check and the string conversion in one
 * place; numbers, flags and dates make their own check. No field is copied into the adapter, so a
 * setter acts on the message itself.
 */
#include "core/VPIMMessageAdapter.h"

#include <cmath>

#include "business/ITTNIMMessage.h"
#include "core/AdapterText.h"

std::shared_ptr<VPIMMessageAdapter> VPIMMessageAdapter::initWithIMMessage(ITTNIMMessage* message)
{
    std::shared_ptr<VPIMMessageAdapter> adapter(new VPIMMessageAdapter());
    // Stored without ownership: the message must outlive every use of the adapter.
    adapter->m_imMessage = message;
    return adapter;
}

// A missing message and a text that converts to nil give the same answer; getIMMessage tells them
// apart.
std::optional<std::string> VPIMMessageAdapter::readText(const Qor::CStringT<char>& (ITTNIMMessage::*getter)()) const
{
    return m_imMessage ? stringOrNilFromQorText((m_imMessage->*getter)()) : std::nullopt;
}

void VPIMMessageAdapter::writeText(void (ITTNIMMessage::*setter)(const Qor::CStringT<char>&), std::string_view text)
{
    // The converted text is a temporary that lives until the setter returns.
    if (m_imMessage)
        (m_imMessage->*setter)(qorTextFromString(text));
}

std::optional<std::string> VPIMMessageAdapter::getFromScreenName() const
{
    return readText(&ITTNIMMessage::GetFromScreenName);
}

std::optional<std::string> VPIMMessageAdapter::getToScreenName() const
{
    return readText(&ITTNIMMessage::GetToScreenName);
}

std::optional<std::string> VPIMMessageAdapter::getMessage() const { return readText(&ITTNIMMessage::GetMessage); }

std::optional<base::Date> VPIMMessageAdapter::getMessageTime() const
{
    if (!m_imMessage)
        return std::nullopt;
    return base::Date::dateWithTimeIntervalSince1970(static_cast<double>(m_imMessage->GetMessageTime()));
}

// Zero also stands for a missing message.
int32_t VPIMMessageAdapter::getMessageType() const { return m_imMessage ? m_imMessage->GetMessageType() : 0; }
bool VPIMMessageAdapter::isOfflineMessage() const { return m_imMessage && m_imMessage->IsOfflineMessage(); }

void VPIMMessageAdapter::setUnread(bool unread)
{
    if (m_imMessage)
        m_imMessage->SetUnread(unread);
}

void VPIMMessageAdapter::setFromScreenName(std::string_view name)
{
    writeText(&ITTNIMMessage::SetFromScreenName, name);
}

void VPIMMessageAdapter::setToScreenName(std::string_view name) { writeText(&ITTNIMMessage::SetToScreenName, name); }
void VPIMMessageAdapter::setMessage(std::string_view text) { writeText(&ITTNIMMessage::SetMessage, text); }

void VPIMMessageAdapter::setMessageTime(base::Date date)
{
    // The fraction is lost: 12.9 is stored as 12, and -1.5 as -1.
    if (m_imMessage)
        m_imMessage->SetMessageTime(static_cast<int64_t>(std::trunc(date.timeIntervalSince1970())));
}

void VPIMMessageAdapter::setMessageType(int32_t type)
{
    if (m_imMessage)
        m_imMessage->SetMessageType(type);
}
