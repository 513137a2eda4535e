#include "chatview/VMChatMessagesTextView.h"

#include "chatlists/VMChatEditMessageViewController.h"

// Opening the in-place edit panel on a message comes with the in-place editing
// work (issue 101); until then the menu's Edit reaches this and nothing opens.
void VMChatMessagesTextView::beginEditMessage(const Text& /*messageID*/, const std::optional<base::Dictionary>& /*info*/)
{
}

// The messenger's answer to a saved edit goes to the open panel, which decides
// whether it is its own and closes or shows the error.
void VMChatMessagesTextView::cancelEditWithResult(bool result, const Text& messageID)
{
    if (m_editView)
        m_editView->cancelEditWithResult(result, messageID);
}
