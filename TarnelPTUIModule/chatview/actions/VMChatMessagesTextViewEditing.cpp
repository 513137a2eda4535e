#include "chatview/VMChatMessagesTextView.h"

// The in-place edit panel in the list is built with the in-place editing work
// (issue 101); until then the menu's Edit and the edit's answer reach these and
// nothing opens or closes.
void VMChatMessagesTextView::beginEditMessage(const Text& /*messageID*/, const std::optional<base::Dictionary>& /*info*/)
{
}

void VMChatMessagesTextView::cancelEditWithResult(bool /*result*/, const Text& /*messageID*/) { }
