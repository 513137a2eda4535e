// What the session menus' items do (the header's More menu and the chat
// list row's menu), and the messenger told whether a group's member list is
// hidden.
#include "chatview/VMChatViewController.h"

#include "VCommonUI/VMChatPaneControls.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/menus/MenuItems.h"
#include "chatview/pane/PaneText.h"
#include "chatwindows/VMChatEditingViewController.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/ClipView.h"
#include "ui/ScrollView.h"
#include "ui/TabView.h"

using namespace chat_menus;

namespace more_menu {

// The main tab view's pages besides the conversation.
constexpr long kHistoryPage = 1;
constexpr long kSettingsPage = 2;

} // namespace more_menu

void VMChatViewController::onMoreMenuClicked(ui::MenuItem& item)
{
    if (m_moreButton)
        m_moreButton->setEntered(false);
    switch (item.tag()) {
    case kMeetingWithVideoTag:
        onStartVideo();
        break;
    case kMeetingWithoutVideoTag:
        onStartMeetingWithoutVideo();
        break;
    case kSettingsTag:
        if (editingViewController() && m_mainTabView)
            m_mainTabView->selectTabViewItemAtIndex(more_menu::kSettingsPage);
        break;
    case kMembersTag:
        inviteOther();
        break;
    case kChatHistoryTag:
        // Already showing the history pages: nothing, not even the tab.
        if (m_showMessageType != kShowConversation)
            break;
        m_showMessageType = kShowHistoryPages;
        if (m_mainTabView)
            m_mainTabView->selectTabViewItemAtIndex(more_menu::kHistoryPage);
        loadHistory();
        break;
    case kLeaveTag:
        if (auto settings = editingViewController())
            settings->performLeaveGroup();
        break;
    case kAddContactTag:
        addPartnerToContacts();
        break;
    case kBlockTag:
        if (m_isBlocked)
            unblockUser();
        else
            showBlockAlert();
        break;
    case kDeleteContactTag:
        deleteContact();
        break;
    case kClearHistoryTag:
        clearHistoryNow();
        break;
    case kAssignAdminTag:
        if (auto settings = editingViewController())
            settings->showTransferAdminDlg();
        break;
    default:
        // Mark-all-read has its own action; the notifications item works
        // through its submenu.
        break;
    }
}

// A person with an e-mail address is looked up in the directory first: its
// answer (searchBuddyByKeyReturn) sends the request. Without one the request
// goes at once, and the list tells when it went.
void VMChatViewController::addPartnerToContacts()
{
    auto adapter = ptmanagers::messengerAdapter();
    if (m_isAddBuddy || !adapter)
        return;
    auto buddy = adapter->getBuddyByJID(m_sessionId);
    if (!buddy)
        return;
    if (!chat_pane::isEmpty(buddy->m_email)) {
        m_isAddBuddy = true;
        adapter->searchBuddyByKey(buddy->m_email);
        return;
    }
    if (adapter->addBuddyByJID(m_sessionId, buddy->m_screenName, buddy->m_email))
        addLocalNotice(chat_pane::text("Your request has been sent successfully!"));
}

// Offered where the group's record is missing, so nothing is asked first.
void VMChatViewController::clearHistoryNow()
{
    auto session = ptmanagers::messengerAdapter() ? getChatSession() : nullptr;
    if (!session)
        return;
    session->deleteMessage(std::nullopt);
    // Emptied as a confirmed clear empties them, without its notice: the
    // message IDs and the last message go with the text, so the next message
    // starts with its date line and the unread marks count what is there.
    emptyListsAfterClearing();
    if (VMPTIMContentViewController* panel = getIMViewController())
        panel->cleanUpHistoryChatUserMessage(sessionId());
    if (m_textView)
        m_textView->removeAllLink2MSGItems();
}

void VMChatViewController::updateHideGroupMenu()
{
    if (auto adapter = ptmanagers::messengerAdapter())
        adapter->setGroupMemberHidden(m_sessionId, m_isHideList);
    ui::ScrollViewRef scrollView = m_textView ? m_textView->enclosingScrollView() : nullptr;
    if (scrollView && scrollView->contentView())
        scrollView->reflectScrolledClipView(*scrollView->contentView());
}
