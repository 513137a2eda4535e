// Emoji picked while the edit panel is open go into the panel's text.
#include "chatlists/VMChatEditMessageViewController.h"
#include "chatview/VMChatInputBaseTextView.h"
#include "chatview/VMChatMessagesTextView.h"

void VMChatMessagesTextView::addEmojiToEditView(const base::Dictionary& emoji)
{
    if (!m_editView)
        return;
    if (auto box = m_editView->textView())
        box->addEmoji(emoji);
}
