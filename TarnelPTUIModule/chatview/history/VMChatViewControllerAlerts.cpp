// The one dispatch of the shared chat alert's answers: clearing the history,
// leaving a group the user was removed from, group meetings, deleting and
// blocking a contact.
#include "chatview/VMChatViewController.h"

#include <memory>
#include <optional>

#include "VCommonUI/VMChatPaneControls.h"
#include "chatlists/VMChatAlertWindowController.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/pane/PaneText.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "core/PTManagers.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPLoader.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "mainwindow/VPMainWindowController.h"
#include "messaging/VMChatGroupListInfo.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/TextStorage.h"

void VMChatViewController::onClearHistory() { showChatAlertWithType(VMChatAlertWindowController::kClearHistory); }

void VMChatViewController::onAlertConfirmed(const base::Object* sender)
{
    const auto* alert = dynamic_cast<const VMChatAlertWindowController*>(sender);
    if (!alert)
        return;
    // Removing the session may release the pane while its steps run.
    auto keepAlive = self<VMChatViewController>();
    // Read once before the steps run, because the alert object is shared and may be given another
    // type meanwhile.
    const int64_t type = alert->alertType();
    onAlertClickedWithType(type);
    // Only the removed-from-group answer drops the session here. Deleting a contact drops its own
    // session in removeContactAfterAlert, and the other types keep theirs.
    if (type != VMChatAlertWindowController::kRemovedFromGroup)
        return;
    if (auto chats = ptmanagers::chatMgr())
        chats->removeAllSession(sessionId());
}

void VMChatViewController::onAlertClickedWithType(int64_t type)
{
    // Held here too, since this method can be called without onAlertConfirmed, and deleting the
    // contact removes the session that the pane belongs to.
    auto keepAlive = self<VMChatViewController>();
    switch (type) {
    case VMChatAlertWindowController::kClearHistory:
        clearHistory();
        break;
    case VMChatAlertWindowController::kGroupVideo:
        startGroupMeetingWithAll(true);
        break;
    case VMChatAlertWindowController::kGroupScreenShare:
        startGroupMeetingWithAll(false);
        break;
    case VMChatAlertWindowController::kInviteGroup:
        inviteAllMembers();
        break;
    case VMChatAlertWindowController::kDeleteContact:
        removeContactAfterAlert();
        break;
    case VMChatAlertWindowController::kBlockContact:
        blockContactUnlessBlocked();
        break;
    default:
        // The other types ask nothing of the pane.
        break;
    }
}

// ---- Clearing the history ----

void VMChatViewController::clearHistory()
{
    if (m_cleanHistoryButton)
        m_cleanHistoryButton->setEnabled(false);
    auto session = getChatSession();
    if (!ptmanagers::messengerAdapter() || !session)
        return;
    session->deleteMessage(std::nullopt);
    // The lists are emptied before the notice below is received; the other way round the notice
    // would be wiped along with the old messages.
    emptyListsAfterClearing();
    if (!isGroupChat())
        receiveMessage(makeLocalMessage(kHistoryClearedNoticeType, chat_pane::text("You cleared all past messages."),
                                        base::Date::now()),
                       true, false);
    if (VMPTIMContentViewController* panel = getIMViewController())
        panel->cleanUpHistoryChatUserMessage(sessionId());
    if (m_textView)
        m_textView->removeAllLink2MSGItems();
}

void VMChatViewController::emptyListsAfterClearing()
{
    // Either view may be absent, so each is tested on its own.
    for (VMChatMessagesTextView* list : { m_historyTextView.get(), m_textView.get() }) {
        if (!list)
            continue;
        list->textStorage()->setAttributedString({});
        list->setNeedsDisplay(true);
    }
    m_allMessageID.clear();
    // The loaded pages went with the stored messages.
    m_historyMessages.clear();
    // Page 1 of 1 is also what historyPageCount gives for no messages. updatePageButton then
    // disables all four page buttons, as older pages need a count of at least 2 and newer ones a
    // current page other than 1, and the label reads "1 / 1".
    m_currentpage = 1;
    m_pageCount = 1;
    updatePageButton();
    // Keeps the view from relating the next message to one that has just been removed.
    if (m_textView)
        m_textView->setLastMessage(nullptr);
}

// ---- Group meetings ----

void VMChatViewController::startGroupMeetingWithAll(bool withVideo)
{
    auto main = ptmanagers::mainWindowController();
    std::optional<IDs> users = getGroupUserIDsArray();
    // An unknown member list and an empty one are treated alike: no meeting is started.
    if (!main || !users || users->empty())
        return;
    if (withVideo)
        main->startGroupVideoWithUsers(*users);
    else
        main->startGroupScreenShareWithUsers(*users);
}

void VMChatViewController::inviteAllMembers()
{
    auto main = ptmanagers::mainWindowController();
    if (!main)
        return;
    const std::string me = getMyJID();
    // Loops over a temporary copy, so a change to m_allMembers during an invitation cannot upset
    // the iteration.
    for (const MemberRef& member : Members(m_allMembers)) {
        // The nullptr arm makes the whole expression a temporary shared_ptr. Binding it to a const
        // reference extends its life to the end of the loop body, so the person stays alive during
        // the call.
        const std::shared_ptr<VPFriend>& person = member ? member->friendInfo() : nullptr;
        // The user's own entry is skipped by comparing JIDs, so the invitations go only to the
        // others.
        if (person && person->JID().value_or("") != me)
            main->startVelaWithFriend(person);
    }
}

// ---- The contact ----

void VMChatViewController::removeContactAfterAlert()
{
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger || !m_sessionId)
        return;
    // Copied because the steps below remove the contact and its session, and the value is still
    // needed for the last call.
    const std::string contact = *m_sessionId;
    // The panel is told first, while the messenger can still look the contact up.
    if (VMPTIMContentViewController* panel = getIMViewController())
        if (auto person = VPFriend::initWithBuddy(messenger->getBuddyByJID(contact)))
            panel->updateFriend(person, false);
    auto session = getChatSession();
    // removeBuddy is evaluated first, so the contact is removed even when there is no session. If
    // the removal fails, the messages and the session are kept.
    if (!messenger->removeBuddy(contact) || !session)
        return;
    session->deleteMessage(std::nullopt);
    if (auto chats = ptmanagers::chatMgr())
        chats->removeAllSession(contact);
}

// The block state is read again first: a contact blocked meanwhile (from
// another pane or device) is not unblocked by the toggle.
void VMChatViewController::blockContactUnlessBlocked()
{
    // After a false result in a one-to-one chat with a messenger, m_isBlocked is false too, so the
    // toggle takes its blocking branch. Without a messenger unblockUser returns by itself.
    if (!isGroupChat() && !userBlockedUpdate())
        unblockUser();
}
