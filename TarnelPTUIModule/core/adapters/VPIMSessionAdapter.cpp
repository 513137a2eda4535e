/*
 * Each getter asks the borrowed session at the time of the call, so the answers follow the session
 * as it changes. The adapter keeps a raw pointer and doesn't prolong the session's life, so it
 * must not be used once the session is gone.
 */
#include "core/adapters/VPIMSessionAdapter.h"

#include "business/ITTNIMSession.h"
#include "core/AdapterText.h"
#include "core/VPIMMessageAdapter.h"

std::shared_ptr<VPIMSessionAdapter> VPIMSessionAdapter::initWithIMSession(ITTNIMSession* session)
{
    std::shared_ptr<VPIMSessionAdapter> adapter(new VPIMSessionAdapter());
    adapter->m_imSession = session;
    return adapter;
}

std::optional<std::string> VPIMSessionAdapter::getSessionName() const
{
    return m_imSession ? stringOrNilFromQorText(m_imSession->GetSessionName()) : std::nullopt;
}

uint32_t VPIMSessionAdapter::getIMMessageAccount() const { return m_imSession ? m_imSession->GetMessageCount() : 0; }

std::shared_ptr<VPIMMessageAdapter> VPIMSessionAdapter::getIMMessageByIndex(uint32_t index) const
{
    // The index is passed on as given, without a range check here.
    return m_imSession ? VPIMMessageAdapter::initWithIMMessage(m_imSession->GetMessageByIndex(index)) : nullptr;
}

uint32_t VPIMSessionAdapter::getUnreadMessageAccount() const
{
    return m_imSession ? m_imSession->GetUnreadMessageCount() : 0;
}
