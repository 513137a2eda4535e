// The contact's typing line, the user's typing reports, and contact changes
// the header passes on.
#include "chatview/VMChatViewController.h"

#include <memory>
#include <optional>
#include <string>

#include "VCommonUI/VMChatPaneControls.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/header/HeaderSupport.h"
#include "chatview/pane/PaneText.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "messaging/VMMessengerAdapter.h"

void VMChatViewController::inputStatusChangedWithStatus(uint32_t status)
{
    // The pending hide is dropped first, so that each new typing report starts the full period
    // again. Otherwise the timer of an earlier report would hide a line that a later one had just
    // renewed.
    cancelPerform("hideTypingView");
    if (status != kPeerTyping) {
        hideTypingView();
        return;
    }
    auto peer = getBuddyInfo();
    if (!peer || chat_pane::isEmpty(peer->m_screenName) || !m_isTypingView)
        return;
    // The name is set only when the line goes from hidden to visible; further reports while it
    // shows just extend its time.
    if (m_isTypingView->isHidden()) {
        m_isTypingView->setName(*peer->m_screenName);
        m_isTypingView->setHidden(false);
    }
    performAfterDelay("hideTypingView", kTypingLineSeconds, &VMChatViewController::hideTypingView);
}

void VMChatViewController::hideTypingView()
{
    if (m_isTypingView)
        m_isTypingView->setHidden(true);
}

void VMChatViewController::updateInputStatus(int64_t status)
{
    auto session = getChatSession();
    // Typing is reported only in one-to-one sessions; a group or a missing session is passed over
    // silently.
    if (session && !session->isGroup())
        session->setInputStatus(status);
}

void VMChatViewController::updateHeaderInfoWithFriendInfo(const std::shared_ptr<VPFriend>& user)
{
    m_textView->updateHeaderInfoWithFriendInfo(user);
}

std::optional<std::string> VMChatViewController::getEmailByID(const std::string& jid)
{
    VMMessengerAdapter* adapter = chat_header::messenger();
    auto buddy = adapter ? adapter->getBuddyByJID(jid) : nullptr;
    // An unknown contact, a contact without an email and an absent messenger all give nullopt, so
    // a caller cannot tell them apart.
    return buddy ? buddy->m_email : std::nullopt;
}
