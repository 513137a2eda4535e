// The chat window's create-group / join panel as the window drives it, the
// contact search popup of its invitee fields, and the new-chat pane turning
// into the chat or group it started.
#include "chatwindows/VMChatWindowController.h"

#include "chatwindows/sessionlist/SessionListItems.h"

#include "base/Notification.h"
#include "base/RunLoop.h"
#include "base/Strings.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatInviteTextView.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "chatwindows/creategroup/CreateGroupPanel.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMChatTabItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/LayoutManager.h"
#include "ui/TabView.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

using chatwindows::itemOf;

namespace {

constexpr double kInviteeSearchDelay = 0.5;
constexpr double kInviteeChoiceDelay = 0.1;
constexpr double kNewGroupHandOverDelay = 0.3;
// Counted in UTF-16 units after trimming: "an" is matched just against the friends at hand, while
// "ann" also schedules startSearch.
constexpr size_t kInviteeServerKeyLength = 3;
constexpr double kPopupGap = 15;

} // namespace

void VMChatWindowController::buildCreateGroupPanel()
{
    // The invitee field belongs to the panel, so the panel has to be made before m_invitedContacts
    // can be taken. The forwarding methods below check for the panel and do nothing without it.
    m_createGroupPanel = chatwindows::CreateGroupPanel::create(self<VMChatWindowController>());
    m_invitedContacts = m_createGroupPanel->invitedContacts();
    m_subscriptions.observe("kIM_JoinPublicRoom_back", nullptr,
                            [this](const base::Notification& n) { onJoinRoomBack(n); });
}

// The panel's page of the chats tab is made with the panel's row.
void VMChatWindowController::showCreateGroupPanel()
{
    if (!m_createGroupPanel)
        return;
    setTabItemView(m_createGroupPanel->view(), kAddGroup, false);
    // The layout follows the insertion and uses the size of the right-hand view; it is skipped
    // while that view is missing.
    relayoutCreateGroupView();
}

void VMChatWindowController::resetCreateGroupPanel()
{
    if (m_createGroupPanel)
        m_createGroupPanel->resetCreateGroupPanel();
}

void VMChatWindowController::relayoutCreateGroupView()
{
    if (m_createGroupPanel && m_rightView)
        m_createGroupPanel->relayoutCreateGroupView(m_rightView->bounds().size);
}

void VMChatWindowController::updateCreateButtonStatus()
{
    if (m_createGroupPanel)
        m_createGroupPanel->updateCreateButtonStatus();
}

void VMChatWindowController::onCreate()
{
    if (m_createGroupPanel)
        m_createGroupPanel->onCreate();
}

void VMChatWindowController::onJoin()
{
    if (m_createGroupPanel)
        m_createGroupPanel->onJoin();
}

void VMChatWindowController::onSwitchTab()
{
    if (m_createGroupPanel)
        m_createGroupPanel->onSwitchTab();
}

void VMChatWindowController::onMatrixChange()
{
    if (m_createGroupPanel)
        m_createGroupPanel->onMatrixChange();
}

void VMChatWindowController::onCloseCreate()
{
    if (m_createGroupPanel)
        m_createGroupPanel->onCloseCreate();
}

bool VMChatWindowController::isRoomSelected(const std::string& jid) const
{
    return m_createGroupPanel && m_createGroupPanel->isRoomSelected(jid);
}

std::vector<std::string> VMChatWindowController::getInvitedUserInfoFromView(const ui::TextView& textView)
{
    return chatwindows::CreateGroupPanel::getInvitedUserInfoFromView(textView);
}

void VMChatWindowController::onPublicRoomSearchBackWithCount(uint32_t count, uint32_t fromIndex)
{
    if (m_createGroupPanel)
        m_createGroupPanel->onPublicRoomSearchBackWithCount(count, fromIndex);
}

void VMChatWindowController::onJoinRoomBack(const base::Notification& notification)
{
    // A notification without user info is dropped, since the panel reads the result from it.
    if (m_createGroupPanel && notification.userInfo())
        m_createGroupPanel->onJoinRoomBack(*notification.userInfo());
}

// ---- The invitee field ----

std::optional<std::string> VMChatWindowController::getUserNameWhenSelectionChange()
{
    const auto range = m_invitedContacts ? m_invitedContacts->rangeTypedAfterLastToken() : std::nullopt;
    if (!range)
        return std::nullopt;
    // Kept for showSearchListWindowWithTextView, which places the popup under this range. When
    // there is nothing to read the previous range stays.
    m_keyRange = *range;
    return base::substringWithRange(m_invitedContacts->string(), *range);
}

void VMChatWindowController::inviteeSelectionDidChange()
{
    // Cleared before anything else, so an answer to the previous key no longer matches in
    // addInviteeSearchResult.
    m_inviteSearchKey.clear();
    // No range and a range of blanks both become an empty key, which closes the popup.
    const std::string key = base::stringByTrimmingCharactersInSet(getUserNameWhenSelectionChange().value_or(""),
                                                                  base::CharacterSet::whitespaceAndNewlineCharacterSet());
    if (key.empty()) {
        closeSearchListWindow();
        return;
    }
    m_inviteSearchKey = key;
    initSearchListWithString(key, m_invitedContacts);
    m_isInviteSearch = true;
    // Each change of the key restarts the half-second wait, so fast typing leads to one search. A
    // key shortened to under three units also cancels the search waiting for the longer one.
    cancelScheduled("startSearch");
    if (base::utf16Length(key) >= kInviteeServerKeyLength)
        schedule("startSearch", kInviteeSearchDelay, [this] { startSearch(); });
}

bool VMChatWindowController::inviteeCommand(std::string_view selector)
{
    VMChatSearchListWindowController* popup = VMChatSearchListWindowController::sharedWindowController();
    const bool visible = popup && popup->isVisible();
    // True means the command was dealt with here. Arrow commands are left to the caller while the
    // popup is hidden, so the caret can still move in the field.
    if (selector == "moveDown:" || selector == "moveUp:") {
        if (!visible)
            return false;
        selector == "moveDown:" ? popup->selectNextUser() : popup->selectPreviousUser();
        return true;
    }
    if (selector != "insertNewline:")
        return false;
    // Return is swallowed when no popup is open, which keeps line breaks out of the field. With a
    // popup open but no row selected it is passed back as not handled.
    if (!visible)
        return true;
    auto user = popup->getSelectedUserInfo();
    if (!user)
        return false;
    // The chosen user is copied into the task because the popup is closed straight away, before
    // the 0.1 seconds are over.
    schedule("selectUserInSearchList", kInviteeChoiceDelay, [this, chosen = *user] { selectUserInSearchList(chosen); });
    closeSearchListWindow();
    return true;
}

// ---- The contact search popup ----

// Each contact once: not a robot (when asked), with a name and a JID, not a
// meeting room, of the company when asked, not in the field already, with
// a picture.
base::Array VMChatWindowController::inviteeEntries(const std::vector<FriendRef>& friends, bool skipRobots,
                                                   bool companyOnly, VMChatSearchListWindowController& popup)
{
    base::Array entries;
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger)
        return entries;
    for (const auto& person : friends) {
        if (!person || (skipRobots && person->isRobot()))
            continue;
        const std::string name = person->friendName().value_or("");
        const std::string jid = person->JID().value_or("");
        // isUserExisted relies on the list given to setExistedUsers, so the popup must have
        // received the field's contacts before this runs.
        if (name.empty() || jid.empty() || messenger->isVelaRoomContact(jid)
            || (companyOnly && !messenger->isCompanyContact(jid)) || popup.isUserExisted(jid))
            continue;
        auto avatar = VMPTIMContentViewController::getUserAvatarByFriendInfo(person);
        if (!avatar)
            continue;
        // The "name" and "jid" keys are the ones replaceRangeWithInvitee reads when it makes a
        // token.
        entries.emplace_back(base::Dictionary {
            { "image", base::Value(avatar) },
            { "name", base::Value(name) },
            { "jid", base::Value(jid) },
            { "presence", base::Value(VMChatSearchListWindowController::presenceCodeOf(*person)) },
        });
    }
    return entries;
}

void VMChatWindowController::initSearchListWithString(const std::string& key, const std::shared_ptr<ui::TextView>& field)
{
    auto messenger = ptmanagers::messengerAdapter();
    VMChatSearchListWindowController* popup = VMChatSearchListWindowController::sharedWindowController();
    if (!messenger || !popup)
        return;
    const auto matched = messenger->getMatchedFriendsByKey(key);
    if (!matched || matched->empty()) {
        closeSearchListWindow();
        return;
    }
    // Must come before inviteeEntries, which asks the popup who is already invited. Without a
    // field the list is emptied, so nobody is left out for that reason.
    popup->setExistedUsers(field ? getInvitedUserInfoFromView(*field) : std::vector<std::string>());
    const bool companyOnly = m_createGroupPanel && m_createGroupPanel->isMemberInOrgOnly();
    base::Array entries = inviteeEntries(*matched, true, companyOnly, *popup);
    // Friends may match and still all be filtered out; the popup is then closed instead of being
    // shown empty.
    if (entries.empty()) {
        closeSearchListWindow();
        return;
    }
    popup->setData(entries);
    showSearchListWindowWithTextView(field);
}

// 15 points under the text typed, as a child window of the chat window.
void VMChatWindowController::showSearchListWindowWithTextView(const std::shared_ptr<ui::TextView>& field)
{
    VMChatSearchListWindowController* popup = VMChatSearchListWindowController::sharedWindowController();
    auto chatWindow = isWindowLoaded() ? window() : nullptr;
    if (!popup || !field || !chatWindow)
        return;
    base::Range range = m_keyRange;
    // m_keyRange belongs to the panel's invitee field. Another field is taken to be the new-chat
    // pane's, which keeps its own range.
    if (field != m_invitedContacts) {
        auto newChat = getChatController(kAddChat);
        if (!newChat)
            return;
        range = newChat->inviteRange();
    }
    ui::Rect rect;
    // Without a layout manager or a valid range the rectangle stays zero, and the popup is placed
    // from the text container's origin.
    if (auto layout = field->layoutManager(); layout && range.found()) {
        const base::Range glyphs = layout->glyphRangeForCharacterRange(range);
        rect = layout->boundingRectForGlyphRange(glyphs, field->textContainer().get());
    }
    const ui::Point origin = field->textContainerOrigin();
    rect.origin.x += origin.x;
    rect.origin.y += origin.y;
    auto superview = field->superview();
    // The rectangle goes from the field to its superview, then to window coordinates, and to the
    // screen on the next line.
    rect = superview ? superview->convertRectToView(field->convertRectToView(rect, superview.get()), nullptr) : rect;
    rect = chatWindow->convertRectToScreen(rect);
    auto popupWindow = popup->window();
    // A window's origin is its lower left corner, so the popup's height is subtracted as well as
    // the gap. Text at y 500 and a popup 200 high give 285.
    popupWindow->setFrameOrigin(ui::Point(rect.origin.x, rect.origin.y - popupWindow->frame().size.height - kPopupGap));
    // A popup already on screen is just moved; the delegate and the child-window link are set when
    // it is first shown.
    if (popupWindow->isVisible())
        return;
    popup->setDelegate(self<VMChatWindowController>());
    popup->showWindow();
    chatWindow->addChildWindow(popupWindow, ui::WindowOrderingMode::Above);
}

void VMChatWindowController::closeSearchListWindow() { VMChatSearchListWindowController::closeAndRemoveFromFatherWindow(); }

bool VMChatWindowController::addInviteeSearchResult(const std::vector<FriendRef>& rows, const std::string& key)
{
    std::shared_ptr<ui::TextView> field;
    bool forGroup = false;
    // Answers arrive late, so the key must still be the one in the field. If "ann" is answered
    // after the user has typed "anna", neither field claims it and the result is false.
    if (m_isInviteSearch && currentSessionID() == kAddGroup && m_inviteSearchKey == key) {
        field = m_invitedContacts;
        forGroup = true;
    } else if (auto newChat = currentSessionID() == kAddChat ? getChatController(kAddChat) : nullptr;
               newChat && newChat->inviteSearchKey().value_or("") == key) {
        field = newChat->inviteTextView();
    } else {
        return false;
    }
    VMChatSearchListWindowController* popup = VMChatSearchListWindowController::sharedWindowController();
    // True even without a popup, because the answer did belong to one of these fields.
    if (!popup)
        return true;
    // Robots are left out for a group but allowed in a new chat. The popup's list of invited users
    // is the one set by the earlier local search.
    const base::Array entries = inviteeEntries(rows, forGroup, false, *popup);
    // Server rows are added to those already shown. A hidden popup is opened for them just when at
    // least one row passed the filter.
    if (popup->isVisible()) {
        popup->addDataWithArray(entries);
    } else if (!entries.empty()) {
        popup->setData(entries);
        showSearchListWindowWithTextView(field);
    }
    return true;
}

// ---- The new-chat pane becoming a real session ----

void VMChatWindowController::sendPending(VMChatViewController& pane)
{
    // One kind of content is sent, in this order: files, then the stored dictionary, then the
    // typed message.
    if (!pane.sendFiles().empty())
        pane.sendFiles(pane.sendFiles());
    else if (!pane.paraDictOfCreateChat().empty())
        pane.sendParaDictOfCreateView(pane.paraDictOfCreateChat());
    else
        pane.onSendMessage();
}

void VMChatWindowController::handOver(VMChatViewController& from, VMChatViewController& to)
{
    // The typed text is copied before anything is sent, since onSendMessage in the last branch has
    // to find it in the target pane. With files or a dictionary it stays in the target's input.
    if (auto content = from.getInputContent(); content && content->length() > 0)
        to.setInputContent(content->attributedString());
    if (!from.sendFiles().empty()) {
        for (const auto& file : from.sendFiles()) {
            const base::Value* path = file.find("path");
            const base::Value* isImage = file.find("isImage");
            // An entry without "path" passes an empty path, and one without "isImage" counts as
            // not an image.
            to.sendFileWithPath(path ? path->stringValue() : std::string(), isImage && isImage->boolValue());
        }
    } else if (!from.paraDictOfCreateChat().empty()) {
        to.sendParaDictOfCreateView(from.paraDictOfCreateChat());
    } else {
        to.onSendMessage();
    }
}

// The row's session pane, made and set up when it has none yet.
VMChatWindowController::ViewControllerRef VMChatWindowController::shownControllerForRow(const NodeRef& row)
{
    const std::string sessionID = chatwindows::sessionOf(row);
    if (auto existing = getChatController(sessionID))
        return existing;
    auto made = createViewControllerWithSessionID(sessionID, false);
    if (!made)
        return nullptr;
    // The new pane's view is put into its tab before the pane is updated. Callers must allow for
    // null, which comes back when no pane could be made.
    setTabItemView(made->view(), sessionID, false);
    updateViewController(made, false, true);
    return made;
}

void VMChatWindowController::updateNewChatWithSessionID(const std::string& jid)
{
    auto newChat = getChatController(kAddChat);
    // A chat with this person is already listed, so the content moves to that row's pane and the
    // row is selected. The new-chat row is not converted in this case.
    if (auto row = getNodeFromChatList(jid)) {
        if (auto target = shownControllerForRow(row); target && newChat)
            handOver(*newChat, *target);
        selectNode(row);
        return;
    }
    auto row = getNodeFromChatList(kAddChat);
    const long tab = m_chatsTab ? m_chatsTab->indexOfTabViewItemWithIdentifier(base::Value(std::string(kAddChat))) : -1;
    if (!row || !newChat || tab < 0)
        return;
    m_chatsTab->tabViewItemAtIndex(tab)->setIdentifier(base::Value(jid));
    auto messenger = ptmanagers::messengerAdapter();
    auto buddy = messenger ? messenger->getBuddyByJID(jid) : nullptr;
    if (!buddy)
        return;
    auto item = itemOf(row);
    // The same row is reused: its friend, session ID and types change, and its view is then
    // refreshed. Group type 0 marks a one-to-one chat here, where the group path below sets 2.
    item->setFriendInfo(VPFriend::initWithBuddy(buddy));
    item->setSessionID(jid);
    item->setTabType(0);
    item->setGroupType(0);
    updateViewByNode(row);
    // The session ID and the create flag are set before initUI and the update, and sending comes
    // last, so the pending content goes out from a pane that already belongs to this chat.
    newChat->setSessionId(jid);
    newChat->setIsCreateView(false);
    newChat->initUI();
    updateViewController(newChat, true, true);
    sendPending(*newChat);
    if (auto chats = ptmanagers::chatMgr())
        chats->removeSingleChatWithID(jid);
}

void VMChatWindowController::updateExistedMUCWithSessionID(const std::string& groupID)
{
    auto row = getNodeFromChatList(groupID);
    if (!row) {
        // Without a row the group ID also serves as request ID, with result 0 for success. The
        // new-chat pane is therefore converted just if its stored request ID equals the group ID.
        // The chat manager's entry is removed whatever the outcome.
        updateMucChatWithSessionID(groupID, groupID, 0);
        if (auto chats = ptmanagers::chatMgr())
            chats->removeSingleChatWithID(groupID);
        return;
    }
    auto target = shownControllerForRow(row);
    if (auto newChat = getChatController(kAddChat); newChat && target)
        handOver(*newChat, *target);
    selectNode(row);
}

bool VMChatWindowController::updateMucChatWithSessionID(const std::string& groupID, const std::string& requestID,
                                                        int32_t result)
{
    auto messenger = ptmanagers::messengerAdapter();
    auto session = messenger ? messenger->getSessionByID(groupID) : nullptr;
    // An unknown group ends here, before the new-chat pane is looked at or changed.
    if (!session)
        return false;
    auto newChat = getChatController(kAddChat);
    // Other groups can report here as well, so the pane's stored request ID decides whether this
    // answer is its own. A pane without one compares as an empty string.
    const bool ownRequest = newChat && newChat->createMUCRequestID().value_or("") == requestID;
    if (result != 0) {
        // A failed request ends the pane's creating state but leaves its row, tab and content in
        // place. A failure of some other request doesn't touch the pane.
        if (ownRequest)
            newChat->setIsCreating(false);
        return false;
    }
    auto row = getNodeFromChatList(kAddChat);
    const long tab = m_chatsTab ? m_chatsTab->indexOfTabViewItemWithIdentifier(base::Value(std::string(kAddChat))) : -1;
    if (!ownRequest || !row || tab < 0)
        return false;
    // The tab page is kept and renamed from the new-chat identifier to the group's, so later
    // lookups by group ID find it.
    m_chatsTab->tabViewItemAtIndex(tab)->setIdentifier(base::Value(groupID));
    // A group has no buddy to build from, so the friend record is filled from the session, whose
    // ID serves as both JID and friend ID.
    auto group = VPFriend::init();
    group->setJID(session->getSessionID());
    group->setFriendId(session->getSessionID());
    group->setFriendName(session->getSessionTitle());
    auto item = itemOf(row);
    item->setFriendInfo(group);
    item->setSessionID(session->getSessionID());
    item->setTabType(0);
    item->setGroupType(2);
    updateViewByNode(row);
    newChat->setSessionId(groupID);
    newChat->setIsCreateView(false);
    newChat->initUI();
    updateViewController(newChat, true, true);
    // The pane may be closed during the 0.3 seconds, so it is held weakly and nothing is sent if
    // it has gone. A one-to-one chat sends at once instead.
    std::weak_ptr<VMChatViewController> weakPane = newChat;
    schedule("sendPendingOfNewGroup", kNewGroupHandOverDelay, [this, weakPane] {
        if (auto pane = weakPane.lock())
            sendPending(*pane);
    });
    return true;
}
