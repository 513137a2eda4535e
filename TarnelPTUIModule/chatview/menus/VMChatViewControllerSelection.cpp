// The message the live list's selection stands in, which the message menu and
// its commands act on.
#include "chatview/VMChatViewController.h"

#include "base/Value.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/list/RunKeys.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "ui/TextStorage.h"

// Takes the message ID attribute at the start of the live list's only selection and looks it up in
// the session, giving null outside the conversation view or when any step finds nothing.
VMChatViewController::MessageRef VMChatViewController::getSelectMessage()
{
    if (m_showMessageType != kShowConversation || !m_textView)
        return nullptr;
    const auto& ranges = m_textView->selectedRanges();
    const uint64_t length = m_textView->textStorage()->length();
    // A caret after the last character has nothing to read: in a text of 10, location 10 is
    // refused.
    if (ranges.size() != 1 || ranges.front().location >= length)
        return nullptr;
    const base::Value id = m_textView->textStorage()->valueOfAttribute(chat_runs::kMessageID, ranges.front().location);
    if (!id.string() || id.string()->empty())
        return nullptr;
    auto session = getChatSession();
    return session ? session->getMessageByID(*id.string()) : nullptr;
}
