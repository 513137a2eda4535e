// The chat window's recipient list: which rows a meeting and a webinar list
// for each role, the rebuild after every roster or privilege change (a new
// tree, then the swap), the attendees a panelist chats with, and how the
// current recipient is found again and kept when its row goes.
#include "chat/window/VPChatInMeetingWindowCtrl.h"

#include <utility>

#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorUser.h"
#include "business/IVelaChatInWebinar.h"
#include "business/IVelaQABuddy.h"
#include "business/IVelaQAComponent.h"
#include "chat/VPChatInMeeting.h"
#include "chat/VPChatInMeetingTextView.h"
#include "chat/recipients/VMChatListUserInfo.h"
#include "chat/recipients/VPChatUserOutlineView.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "ui/IndexSet.h"
#include "ui/TreeNode.h"
#include "ui/Window.h"
#include "VCommonUI/VMBOLeftIconButton.h"

namespace {

using QorString = Qor::CStringT<char>;
using Info = VMChatListUserInfo;

// These two privilege values matter in different places: 2 is tested for a webinar attendee in
// buildAttendeeList, 3 for a participant who is not the host in a plain meeting.
constexpr uint8_t kPrivilegeAllPanelists = 2;
constexpr uint8_t kPrivilegeHostOnly = 3;
constexpr int32_t kMeetingParticipantRole = 0;
constexpr int32_t kEveryoneRole = 1;
constexpr int32_t kAllPanelistsRole = 2;

ui::TreeNodeRef recipientNode(int32_t userId, int32_t role)
{
    return ui::TreeNode::treeNodeWithRepresentedObject(base::Value(Info::create(userId, role)));
}

void appendRecipient(const ui::TreeNodeRef& root, int32_t userId, int32_t role)
{
    root->appendChild(recipientNode(userId, role));
}

void appendSeparator(const ui::TreeNodeRef& root)
{
    appendRecipient(root, Info::kSeparatorID, 0);
}

std::shared_ptr<Info> entryOf(const ui::TreeNode& node) { return node.representedAs<Info>(); }

// Gives an empty vector when the helper or its list is missing, so a rebuild then goes on without
// participant rows instead of stopping.
std::vector<uint32_t> otherParticipantIds()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    auto ids = helper ? helper->getUserIDListWithoutMyself() : std::nullopt;
    return ids.value_or(std::vector<uint32_t> {});
}

IQorUser* conferenceUser(uint32_t userId)
{
    auto* users = VMUserHelper::sharedHelper();
    return users ? users->getQorUserById(userId) : nullptr;
}

// The attendee the Q&A component knows under that JID, when it may be listed.
IVelaQABuddy* listableAttendee(const std::string& jid)
{
    IVelaQAComponent* qa = VMConfHelper::getQAComponent();
    // An empty JID is never looked up, so a panelist who has chosen nobody gets null here and no
    // extra row.
    IVelaQABuddy* attendee = qa && !jid.empty() ? qa->GetAttendeeByJID(QorString(jid.c_str())) : nullptr;
    return attendee && attendee->IsExcludedFromChat() == 0 ? attendee : nullptr;
}

int32_t chattedAttendeeCount()
{
    IVelaChatInWebinar* webinarChat = VMConfHelper::getWebinarChatComponent();
    return webinarChat ? webinarChat->GetChattedAttendeeCount() : 0;
}

} // namespace

// Builds a complete new tree in a local root and hands it to installUserNodes at the end. Every
// early return happens before that call, so the rows on screen stay as they were. The branches run
// from webinar attendee, to other webinar roles, to a meeting without private chat, to a normal
// meeting.
void VPChatInMeetingWindowCtrl::updateUserList()
{
    IQorConfMgrAPI* conference = VMConfHelper::getConfApi();
    IQorConfStatus* status = VMConfHelper::getConfStatusObject();
    if (!conference || !status)
        return;
    const bool allowed = conference->IsAllowAttendeeChat();
    const uint8_t privilege = status->GetAttendeeChatPriviledge();
    auto root = ui::TreeNode::treeNodeWithRepresentedObject(base::Value("Root"));
    // The branches that list a single row set this to false; no row is then looked up again and
    // m_selectID keeps its value.
    bool reselect = true;
    if (m_isWebinar && m_isAttendee) {
        if (!buildAttendeeList(root, privilege, allowed, reselect))
            return;
    } else if (m_isWebinar) {
        appendRecipient(root, Info::kAllPanelistsID, kAllPanelistsRole);
        appendRecipient(root, Info::kEveryoneID, Info::kPanelistsAndAttendeesRole);
        if (!m_isPrivateOff)
            addParticipantsForWebinar(root);
        // The argument is evaluated first, so the chatted attendees are appended before the chosen
        // one, and the result tells addChosenAttendee whether their separator is already there.
        addChosenAttendee(root, addChattedAttendees(root));
    } else if (m_isPrivateOff) {
        appendRecipient(root, Info::kEveryoneID, kEveryoneRole);
        reselect = false;
    } else {
        // The host is never limited to the host-only list, even while that privilege is in force.
        addParticipantsForMeeting(root, privilege == kPrivilegeHostOnly && !m_isHost);
    }
    installUserNodes(std::move(root), reselect);
}

// A webinar attendee writes to all panelists, and to everyone too unless the
// privilege keeps attendees to the panelists; NO leaves the list untouched.
bool VPChatInMeetingWindowCtrl::buildAttendeeList(const ui::TreeNodeRef& root, uint8_t privilege, bool allowed, bool& reselect)
{
    // Tested before the allowed flag: under this privilege the All Panelists row is listed even
    // when attendee chat is reported as not allowed.
    if (privilege == kPrivilegeAllPanelists) {
        appendRecipient(root, Info::kAllPanelistsID, kAllPanelistsRole);
        reselect = false;
        return true;
    }
    if (!allowed)
        return false;
    appendRecipient(root, Info::kAllPanelistsID, kAllPanelistsRole);
    // This row shares kEveryoneID with the Everyone row a panelist gets and differs in its role,
    // so a search by id treats both alike.
    appendRecipient(root, Info::kEveryoneID, Info::kPanelistsAndAttendeesRole2);
    return true;
}

// The panelists (hosts and co-hosts among them), after a separator; view-only
// users are attendees and are not listed here.
void VPChatInMeetingWindowCtrl::addParticipantsForWebinar(const ui::TreeNodeRef& root)
{
    bool first = true;
    for (uint32_t userId : otherParticipantIds()) {
        IQorUser* user = conferenceUser(userId);
        if (!user || user->IsViewOnlyAttendee())
            continue;
        // The separator is added with the first row that is really listed. With ids 7 (view-only),
        // 8 and 9, user 7 is skipped, 8 brings the separator and its own row, and 9 adds just a
        // row. If nobody qualifies, no separator is left dangling.
        if (std::exchange(first, false))
            appendSeparator(root);
        auto node = recipientNode(static_cast<int32_t>(userId), Info::kPanelistRole);
        markHostOrCoHost(*entryOf(*node), userId);
        root->appendChild(node);
    }
}

bool VPChatInMeetingWindowCtrl::addChattedAttendees(const ui::TreeNodeRef& root)
{
    IVelaChatInWebinar* webinarChat = VMConfHelper::getWebinarChatComponent();
    if (!webinarChat || webinarChat->GetChattedAttendeeCount() <= 0)
        return false;
    std::vector<QorWebinarChatAttendee_s> attendees;
    webinarChat->GetChattedAttendees(attendees);
    bool added = false;
    for (const auto& attendee : attendees) {
        // The flag turns true at the first attendee, which also adds the separator. If the
        // component reports a count but fills in no attendees, the result stays false and
        // addChosenAttendee adds the separator itself.
        if (!std::exchange(added, true))
            appendSeparator(root);
        appendRecipient(root, static_cast<int32_t>(attendee.userId), Info::kWebinarAttendeeRole);
    }
    return added;
}

// The attendee a host or panelist chose from the participants list stays
// listed for the rest of the meeting.
void VPChatInMeetingWindowCtrl::addChosenAttendee(const ui::TreeNodeRef& root, bool attendeesAdded)
{
    IVelaQABuddy* attendee = listableAttendee(m_webinarAttendeeJIDWhichPanelistWantoTalk);
    if (!attendee)
        return;
    if (!attendeesAdded)
        appendSeparator(root);
    appendRecipient(root, static_cast<int32_t>(attendee->GetUserId()), Info::kWebinarAttendeeRole);
}

// Everyone and every other participant; where only the host may be chatted
// with, only the host and co-hosts, and the host replaces Everyone as the
// recipient at once.
void VPChatInMeetingWindowCtrl::addParticipantsForMeeting(const ui::TreeNodeRef& root, bool hostOnly)
{
    if (!hostOnly)
        appendRecipient(root, Info::kEveryoneID, kEveryoneRole);
    for (uint32_t userId : otherParticipantIds()) {
        if (!conferenceUser(userId))
            continue;
        auto node = recipientNode(static_cast<int32_t>(userId), kMeetingParticipantRole);
        auto entry = entryOf(*node);
        markHostOrCoHost(*entry, userId);
        // This needs just the entry, not its place in the tree, so it can run before the row is
        // appended. If m_selectID is Everyone and the host has id 16, m_selectID becomes 16 here,
        // and the reselect in installUserNodes then finds the host's row. Once changed, the
        // condition no longer holds for later users.
        if (hostOnly && entry->isHost() && m_selectID == Info::kEveryoneID)
            updateUIForSelectedCtroller(entry);
        if (!hostOnly || entry->isHost() || entry->isCoHost())
            root->appendChild(node);
    }
}

// Sets at most one of the two flags, with host winning over co-host. A user who can't be found
// leaves the entry unmarked.
void VPChatInMeetingWindowCtrl::markHostOrCoHost(VMChatListUserInfo& entry, uint32_t userId) const
{
    IQorUser* user = conferenceUser(userId);
    if (!user)
        return;
    auto breakout = managers::BOMgr();
    // In a breakout session a user may be displayed as host without being the meeting's host, so
    // the breakout manager is asked as well; outside one, IsHost alone decides.
    const bool inBreakout = breakout && breakout->isBOSession();
    if (user->IsHost() || (inBreakout && breakout->IsDisplayAsHost(userId)))
        entry.setIsHost(true);
    else if (user->IsCoHost() || user->IsBOCoHost())
        entry.setIsCoHost(true);
}

// The old tree goes only once the new one is whole.
void VPChatInMeetingWindowCtrl::installUserNodes(ui::TreeNodeRef root, bool reselect)
{
    // The order matters: the outline must reload from the new tree before selectFriendById, which
    // finds a node in m_userNodes and then asks the outline for that node's row.
    m_userNodes = std::move(root);
    m_listOutlineView->reloadData();
    if (reselect)
        selectFriendById(m_selectID, std::nullopt, true);
}

// Adds the chosen attendee to the live tree without a rebuild, for webinar users who are not
// attendees.
void VPChatInMeetingWindowCtrl::setCanChat2WebinarAttendee(const std::string& jid)
{
    if (!m_isWebinar || m_isAttendee || jid.empty())
        return;
    // Stored before the lookup, so an attendee who can't be listed yet is tried again by
    // addChosenAttendee at each later rebuild.
    m_webinarAttendeeJIDWhichPanelistWantoTalk = jid;
    IVelaQAComponent* qa = VMConfHelper::getQAComponent();
    IVelaQABuddy* attendee = listableAttendee(jid);
    if (!qa || !attendee || !m_userNodes)
        return;
    // With chatted attendees present, addChattedAttendees has normally put a separator above them
    // already, and the new row joins that group.
    if (chattedAttendeeCount() <= 0)
        appendSeparator(m_userNodes);
    appendRecipient(m_userNodes, static_cast<int32_t>(attendee->GetUserId()), Info::kWebinarAttendeeRole);
    m_listOutlineView->reloadData();
}

void VPChatInMeetingWindowCtrl::attendeeRemovedWithNodeID(uint32_t userId)
{
    if (!m_isWebinar || userId == 0 || m_isAttendee)
        return;
    // At a count of 0 or 1 the attendee group may vanish, so the list is rebuilt and the need for
    // its separator decided afresh. At 2 or more, one row is taken out and the separator stays.
    if (chattedAttendeeCount() <= 1 || !m_userNodes) {
        updateUserList();
        return;
    }
    removeNodeWithNodeID(userId, m_userNodes);
    // If the removed row was the recipient, nothing is found and the outline is left without a
    // selection. m_selectID still holds the old id, so a later send is refused with a message
    // naming that user.
    selectFriendById(m_selectID, std::nullopt, true);
}

// Searches depth first and removes the first match only. It returns right after the removal, so
// the loop never goes on with an index that has shifted.
bool VPChatInMeetingWindowCtrl::removeNodeWithNodeID(uint32_t userId, const ui::TreeNodeRef& node)
{
    if (!node)
        return false;
    for (size_t index = 0; index < node->count(); ++index) {
        const auto child = node->childAt(index);
        auto entry = entryOf(*child);
        if (entry && entry->userID() == static_cast<int32_t>(userId)) {
            node->removeChildAtIndex(index);
            m_listOutlineView->reloadData();
            return true;
        }
        if (!child->isLeaf() && removeNodeWithNodeID(userId, child))
            return true;
    }
    return false;
}

// The user id is ignored: any attendee change rebuilds the whole list, and webinar attendees and
// plain meetings are left alone.
void VPChatInMeetingWindowCtrl::refreshAttendeeList(uint32_t)
{
    if (m_isWebinar && !m_isAttendee)
        updateUserList();
}

// Makes an entry the current recipient. Its id and name are kept apart from the tree, so they
// outlive the row and can still be used in error messages.
void VPChatInMeetingWindowCtrl::updateUIForSelectedCtroller(const std::shared_ptr<VMChatListUserInfo>& entry)
{
    if (!entry)
        return;
    m_selectID = entry->userID();
    m_lastUserName = entry->userName();
    // The old entry is unchecked before the new one is checked; in the reverse order, choosing the
    // same entry again would leave it unchecked.
    if (m_theOldCheckedUser)
        m_theOldCheckedUser->setIsListItemChecked(false);
    m_theOldCheckedUser = entry;
    entry->setIsListItemChecked(true);
    // True when a webinar host or panelist has picked an individual attendee, the case in which
    // sendToWebinarAttendee also copies the message to all panelists. Everyone, All Panelists and
    // panelist rows turn it off.
    m_isCCToAllString = m_isWebinar && !m_isAttendee && m_selectID != Info::kEveryoneID && m_selectID != Info::kAllPanelistsID
        && entry->userChatRole() != Info::kPanelistRole;
    updateSelectedString();
}

// Looks for the id first, then for the user id behind the JID, and returns whether a row was
// found. A miss never changes m_selectID, so the recipient is picked up again if a later rebuild
// lists it.
bool VPChatInMeetingWindowCtrl::selectFriendById(int32_t userId, const std::optional<std::string>& jid, bool shouldDeselect)
{
    // A negative id is refused before anything changes: the selection stays and a pending focus
    // request is kept.
    if (userId < 0)
        return false;
    auto node = findNode(userId);
    IVelaChatInWebinar* webinarChat = VMConfHelper::getWebinarChatComponent();
    if (!node && jid && !jid->empty() && m_isWebinar && webinarChat)
        node = findNode(static_cast<int32_t>(webinarChat->GetUserIdByJID(QorString(jid->c_str()))));
    if (node) {
        selectNode(node);
    } else {
        if (shouldDeselect)
            deselectAllRecipients();
        if (m_sendtoUserSelectButton && m_sendtoUserSelectButton->isHidden() && m_userNodes && m_userNodes->count() > 0) {
            showChattoWithSelectionButton();
            m_listOutlineView->reloadData();
        }
    }
    // Focus goes to the input only if needSelectedUser asked for it and a row was found. The
    // request is cleared below in either case, so it serves one selection.
    if (m_shouldMakeselfFirstResponder && node)
        if (auto window = m_inputTextView->window())
            window->makeFirstResponder(m_inputTextView);
    m_shouldMakeselfFirstResponder = false;
    return node != nullptr;
}

// The list keeps a row selected while the user works in it; a recipient
// that is no longer listed leaves none selected.
void VPChatInMeetingWindowCtrl::deselectAllRecipients()
{
    // Empty selection is allowed just for the duration of deselectAll, which would otherwise
    // conflict with the rule that a row stays selected.
    m_listOutlineView->setAllowsEmptySelection(true);
    m_listOutlineView->deselectAll();
    m_listOutlineView->setAllowsEmptySelection(false);
}

// The first listed row of that code, searched through the whole tree.
std::shared_ptr<ui::TreeNode> VPChatInMeetingWindowCtrl::findNode(int32_t userId) const
{
    if (!m_userNodes)
        return nullptr;
    // A stack filled in reverse gives the order on screen, parents before children. For A with
    // child B, followed by C, it holds C, A; A is popped and B pushed, so B is visited before C.
    std::vector<ui::TreeNodeRef> pending(m_userNodes->childNodes().rbegin(), m_userNodes->childNodes().rend());
    while (!pending.empty()) {
        auto node = pending.back();
        pending.pop_back();
        if (auto entry = entryOf(*node); entry && entry->userID() == userId)
            return node;
        pending.insert(pending.end(), node->childNodes().rbegin(), node->childNodes().rend());
    }
    return nullptr;
}

// The recipient is updated first, so it changes even when the outline has no row for the node, as
// under a collapsed parent.
void VPChatInMeetingWindowCtrl::selectNode(const ui::TreeNodeRef& node)
{
    updateUIForSelectedCtroller(entryOf(*node));
    const long row = m_listOutlineView->rowForItem(node);
    if (row < 0)
        return;
    m_listOutlineView->selectRowIndexes(ui::IndexSet { row }, false);
    // The list is scrolled only while its window is hidden or absent, so it doesn't jump under a
    // user who has it open.
    auto listWindow = m_listOutlineView->window();
    if (!listWindow || !listWindow->isVisible())
        m_listOutlineView->scrollRowToVisible(row);
}

// Leaves a request that the next selectFriendById with a non-negative id consumes.
bool VPChatInMeetingWindowCtrl::needSelectedUser()
{
    m_shouldMakeselfFirstResponder = true;
    return true;
}

std::shared_ptr<VMChatListUserInfo> VPChatInMeetingWindowCtrl::getItemByID(int32_t userId) const
{
    auto node = findNode(userId);
    return node ? entryOf(*node) : nullptr;
}

// Searches below the given node in the same order as findNode; the node itself is not tested.
std::shared_ptr<VMChatListUserInfo> VPChatInMeetingWindowCtrl::getItemByID(int32_t userId, const ui::TreeNode& node) const
{
    for (const auto& child : node.childNodes()) {
        if (auto entry = entryOf(*child); entry && entry->userID() == userId)
            return entry;
        if (!child->isLeaf())
            if (auto found = getItemByID(userId, *child))
                return found;
    }
    return nullptr;
}

// All panelists of a webinar, anyone listed, or a webinar attendee known by
// messaging id.
bool VPChatInMeetingWindowCtrl::canSendToUser(int32_t userId, const std::optional<std::string>& jid) const
{
    // Accepted without a row, so a webinar's All Panelists passes even before the list has been
    // built.
    if (m_isWebinar && userId == VPChatInMeeting::kToAllPanelists)
        return true;
    if (getItemByID(userId))
        return true;
    IVelaChatInWebinar* webinarChat = VMConfHelper::getWebinarChatComponent();
    if (!jid || jid->empty() || !m_isWebinar || !webinarChat)
        return false;
    return getItemByID(static_cast<int32_t>(webinarChat->GetUserIdByJID(QorString(jid->c_str())))) != nullptr;
}

// Asks whether the user is present at all, not whether they are listed; showNotInSessionError uses
// the difference to pick its wording.
bool VPChatInMeetingWindowCtrl::isUserInSession(int32_t userId) const
{
    if (userId == VPChatInMeeting::kToEveryone)
        return true;
    if (conferenceUser(static_cast<uint32_t>(userId)))
        return true;
    if (!m_isWebinar)
        return false;
    if (userId == VPChatInMeeting::kToAllPanelists)
        return true;
    // Webinar attendees may be missing from the conference's user list, so the Q&A component is
    // asked last.
    IVelaQAComponent* qa = VMConfHelper::getQAComponent();
    return qa && qa->GetAttendeeByUserId(static_cast<uint32_t>(userId)) != nullptr;
}
