// The history pages: the session's stored messages, 50 a page, newest page first.
#include "chatview/VMChatViewController.h"

#include "chatview/VMChatMessagesTextView.h"
#include "core/VMMessageAdapter.h"

void VMChatViewController::loadHistory()
{
    // Filled in by the history pages' next step.
}

void VMChatViewController::addMessageToHistory(const MessageRef& message)
{
    if (!message || message->m_msgType == kHiddenHistoryType || !m_historyTextView)
        return;
    m_historyTextView->addMessage(message);
    m_isFirstHistoryMessage = false;
}
