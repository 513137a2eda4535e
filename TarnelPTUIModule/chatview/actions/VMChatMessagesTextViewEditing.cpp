#include "chatview/VMChatMessagesTextView.h"

#include <string>

#include "chatlists/VMChatEditMessageViewController.h"
#include "chatview/VMChatInputBaseTextView.h"
#include "ui/View.h"
#include "ui/Window.h"

// The message menu's Edit (or a card's editable item) opens the list's one
// panel on the message; any edit in progress is closed first.
void VMChatMessagesTextView::beginEditMessage(const Text& messageID, const std::optional<EditItemInfo>& info)
{
    if (!messageID || messageID->empty())
        return;
    endEditMessage();
    m_isEditCell = info.has_value();
    m_editingMessageID = messageID;
    moveEditViewToTop();
    if (!m_editView)
        return;
    // A text edit is saved under the message's XMPP GUID, and the messenger's
    // answer names that GUID (none when the messenger does not know the
    // message: nothing to save); a card item is set through its message's ID.
    const std::string guid = info ? std::string() : xmppGuidOfMessageID(*messageID);
    m_editView->setGuid(info ? messageID : guid.empty() ? Text() : Text(guid));
    m_editView->updateUIForError(VMChatEditMessageViewController::kNoError);
    m_editView->setStyle(m_isEditCell ? VMChatEditMessageViewController::kCardItem
                                      : VMChatEditMessageViewController::kTextMessage);
    if (info)
        beginCardItemEdit(*info);
    else
        beginTextEdit(*messageID);
    if (auto host = window())
        host->makeFirstResponder(m_editView->textView());
}

// The messenger's answer to a saved edit goes to the open panel, which decides
// whether it is its own and closes or shows the error.
void VMChatMessagesTextView::cancelEditWithResult(bool result, const Text& messageID)
{
    if (m_editView)
        m_editView->cancelEditWithResult(result, messageID);
}
