// The pane's side of the in-place edit panel: the live list keeps it.
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"

void VMChatViewController::updateEditViewLocation()
{
    if (m_textView)
        m_textView->updateEditViewLocation();
}

void VMChatViewController::resetEditView()
{
    if (m_textView)
        m_textView->resetEditView();
}
