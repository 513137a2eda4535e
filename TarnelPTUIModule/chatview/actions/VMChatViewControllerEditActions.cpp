/*
 * Starts an edit of the selected message and later applies the messenger's answer to it. A code
 * snippet goes to its own editor, other messages to the main list's edit panel. The answer comes
 * back as a dictionary, is passed to that panel, and on success the message is read again from the
 * session and updated in the lists.
 */
#include "chatview/VMChatViewController.h"

#include <string>

#include "base/Value.h"
#include "chatview/VMChatMessagesTextView.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "ui/MenuItem.h"

void VMChatViewController::onMenuEditMessage(ui::MenuItem& /*item*/)
{
    MessageRef message = getSelectMessage();
    if (!message)
        return;
    if (message->m_msgType == kSendCodeSnippet)
        onCodeSnippetEdit(message);
    else if (m_textView)
        m_textView->beginEditMessage(message->m_msgID, std::nullopt);
}

void VMChatViewController::editMessageBack(const base::Dictionary& userInfo)
{
    const base::Value* result = userInfo.find("result");
    const base::Value* guidValue = userInfo.find("xmppGuid");
    const bool ok = result && result->boolValue();
    const std::string guid = guidValue ? guidValue->stringValue() : std::string();
    // The panel must hear of a failure too, so this runs before the return below; a missing
    // "result" counts as a failure.
    if (m_textView)
        m_textView->cancelEditWithResult(ok, guid);
    if (!ok || guid.empty())
        return;
    auto session = getChatSession();
    MessageRef message = session ? session->getMessageByXMPPGuid(guid) : nullptr;
    if (!message)
        return;
    if (m_textView)
        m_textView->updateMessage(message, true);
    if (m_showMessageType == kShowHistoryPages && m_historyTextView)
        m_historyTextView->updateMessage(message, false);
}
