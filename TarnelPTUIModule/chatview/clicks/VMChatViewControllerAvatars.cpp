// Avatars in the live list: a click opens the chat with the sender, a
// pointer resting on one opens the sender's profile card; and the member
// search's rows follow contact changes.
#include "chatview/VMChatViewController.h"

#include "chatlists/VMUserProfileMgr.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatlists/VMChatGroupListItemView.h"
#include "core/PTManagers.h"
#include "messaging/VMChatGroupListInfo.h"
#include "core/VPLoader.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

namespace {
constexpr double kProfileCardDelay = 0.5;
} // namespace

void VMChatViewController::textViewMouseDown(VMChatMessagesTextView& list)
{
    if (&list != m_textView.get() || list.selectedRange().length != 0)
        return;
    checkE2EDecode();
    auto adapter = ptmanagers::messengerAdapter();
    if (!adapter || list.textStorage()->length() == 0)
        return;
    std::optional<std::string> jid;
    ui::Rect avatar;
    if (list.isMouseOnAvatar(jid, avatar) && jid && !jid->empty() && *jid != adapter->getMySelfJID())
        postFriendDoubleClick(*jid);
}

void VMChatViewController::schedule2OpenUserProfileWnd()
{
    performAfterDelay("try2OpenUserProfileWnd", kProfileCardDelay, &VMChatViewController::try2OpenUserProfileWnd);
}

// The card opens only while the pane shows and the pointer is still on an avatar.
void VMChatViewController::try2OpenUserProfileWnd()
{
    ui::WindowRef window = view() ? view()->window() : nullptr;
    if (!window || !window->isVisible() || !m_textView)
        return;
    std::optional<std::string> jid;
    ui::Rect avatar;
    if (!m_textView->isMouseOnAvatar(jid, avatar))
        return;
    const ui::Rect onScreen = window->convertRectToScreen(m_textView->convertRectToView(avatar, nullptr));
    auto chats = ptmanagers::chatMgr();
    if (auto profiles = chats ? chats->userProfileMgr() : nullptr)
        profiles->showProfileWindowOnAvatarRect(onScreen, jid, window->screen());
}

void VMChatViewController::updateUserInSearchResult(const std::shared_ptr<VPFriend>& user)
{
    if (!m_isSearchMember || !user)
        return;
    for (size_t row = 0; row < m_searchNumbers.size(); ++row) {
        const auto& hit = m_searchNumbers[row];
        if (!hit || !hit->friendInfo() || hit->friendInfo()->JID() != user->JID())
            continue;
        hit->setFriendInfo(user);
        if (VMChatGroupListItemView* rowView = memberRowView(static_cast<long>(row)))
            rowView->updateUI();
        return;
    }
}
