// Filling the create-group window for either mode, picking and removing
// people, and the Create button's state with the list's height.
#include "chatwindows/VMChatCreateGroupWindowController.h"

#include <algorithm>
#include <map>

#include "VCommonUI/VMMaxLengthTextField.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "base/TextCompare.h"
#include "chatlists/VMChatGroupEditNormalView.h"
#include "chatwindows/VMChatCreateGroupWindowViews.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "chatwindows/VMPTUserTableView.h"
#include "chatwindows/imcontent/IMContentAccess.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "mainwindow/VPMainWindowController.h"
#include "messaging/VMChatContactItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/IndexSet.h"
#include "ui/Window.h"


namespace {

constexpr uint32_t kGroupFillFadeAnimation = 1;
// What the candidate list leaves of its pane: the bands above and below it,
// and 36 points more for the maximum-members notice.
constexpr double kGroupFillGroupBands = 122;
constexpr double kGroupFillChatBands = 74;
constexpr double kGroupFillNoticeHeight = 36;
constexpr double kGroupFillListBottom = 40;

std::string groupFillLocalized(const char* key) { return VPBundleHelper::localizedString(key); }

// A null item, a missing friend or a missing JID all give an empty string, so comparisons need no
// null checks of their own.
std::string groupFillJidOf(const VMChatCreateGroupWindowController::Item& item)
{
    return item && item->friendInfo() ? item->friendInfo()->JID().value_or("") : std::string();
}

// Empty when there is no messenger, no such buddy or no screen name; the callers then choose a
// title without a name in it.
std::string groupFillScreenNameOf(const std::string& jid)
{
    VMMessengerAdapter* im = imcontent::messenger();
    auto buddy = im ? im->getBuddyByJID(jid) : nullptr;
    return buddy ? buddy->m_screenName.value_or("") : std::string();
}

// The user's JID as the contacts-and-chats panel of the main window has it.
std::string groupFillPanelJID()
{
    auto main = ptmanagers::mainWindowController();
    VMPTIMContentViewController* panel = main ? main->IMContentViewController() : nullptr;
    return panel ? panel->getMyJID() : std::string();
}

} // namespace

// ---- Shared steps ----

VMChatCreateGroupWindowController::Item VMChatCreateGroupWindowController::makeItem(const FriendRef& person, uint64_t status,
                                                                                 bool isListType) const
{
    // A new item is made on every call, so a person shown in both panes has two separate items. A
    // status changed on one has to be carried over to the other, as onMemberRemoved does.
    auto item = VMChatContactItemInfo::init();
    item->setFriendInfo(person);
    item->setStatus(status);
    item->setIsListType(isListType);
    return item;
}

std::string VMChatCreateGroupWindowController::myJID() const
{
    return m_myInfo ? m_myInfo->JID().value_or("") : std::string();
}

// The test for an empty creator keeps two unknown JIDs from counting as a match.
bool VMChatCreateGroupWindowController::iAmCreator() const { return !m_creatorId.empty() && m_creatorId == myJID(); }

void VMChatCreateGroupWindowController::setGroupTypeOfPanes(uint64_t type)
{
    // The mode is held in three places, here and in both panes. Change it through this method so
    // that they agree.
    m_groupType = type;
    m_leftView->setGroupType(type);
    m_rightView->setGroupType(type);
}

void VMChatCreateGroupWindowController::emptyLists()
{
    // Both lists are cleared before either table reloads, so neither table draws rows from the
    // previous filling.
    m_allContacts.clear();
    m_listContacts.clear();
    m_allUsersView->reloadData();
    m_groupUsersView->reloadData();
}

// ---- Group mode ----

void VMChatCreateGroupWindowController::initDataWithGroupContacts(const FriendList& contacts,
                                                                  const std::optional<std::string>& groupName,
                                                                  const std::string& groupID, const std::string& creatorID,
                                                                  bool isCreate)
{
    setGroupTypeOfPanes(kGroupMode);
    m_isCreate = isCreate;
    // The name field takes the given name first, then one built from the creator's screen name,
    // and stays empty when neither is known. A creator called Ann gives "Ann's group chat" in
    // English.
    const std::string creatorName = groupFillScreenNameOf(creatorID);
    const std::string name = groupName && !groupName->empty() ? *groupName
        : creatorName.empty()                                ? std::string()
                                                             : base::stringWithFormat(groupFillLocalized("%@'s group chat"), { creatorName });
    m_groupName->setStringValue(name);
    // The window shows the group's own name only when an existing group is edited; a new group
    // gets the general title even if a name was passed in.
    window()->setTitle(!isCreate && groupName && !groupName->empty() ? *groupName : groupFillLocalized("New Group Chat"));
    VMMessengerAdapter* im = imcontent::messenger();
    auto session = im ? im->getSessionByID(groupID) : nullptr;
    auto group = session ? session->getSessionGroup() : nullptr;
    // The name is locked in one case only: the session is a known room and the user is not its
    // admin. An unknown session leaves the field editable.
    m_groupName->setEditable(!(group && group->isRoom() && !group->amIAdmin()));
    const char* title = isCreate ? "Create Group" : creatorID == groupFillPanelJID() ? "Save Changes" : "Invite";
    m_createButton->setTitle(groupFillLocalized(title));
    m_createButton->sizeToFit();
    placeCancelAfterCreate();
    checkButtonStatus();
    m_groupId = groupID;
    // The creator must be stored before the two fill calls below, because they decide through
    // iAmCreator who can be unchecked.
    m_creatorId = creatorID;
    m_friendInfo = contacts;
    emptyLists();
    fillGroupCandidates(contacts);
    fillGroupMembers(contacts);
}

// The user's first 1000 contacts that are not robots, merged by JID with the
// group's members, in name order.
void VMChatCreateGroupWindowController::fillGroupCandidates(const FriendList& members)
{
    // Keying by JID gives one row per person. Contacts go in first and members second, so a member
    // who is also a contact ends up with the member's status rather than kUnchecked.
    std::map<std::string, Item> byJID;
    size_t taken = 0;
    if (VMMessengerAdapter* im = imcontent::messenger())
        for (const auto& person : im->getAllFriends()) {
            // The limit counts accepted contacts only: null entries and robots are skipped without
            // using it up. Group members are added afterwards whatever the count.
            if (taken == kMostCandidates)
                break;
            if (!person || person->isRobot())
                continue;
            byJID[person->JID().value_or("")] = makeItem(person, kUnchecked, false);
            ++taken;
        }
    // Members are fixed when they are robots or when the user did not create the group. Otherwise
    // they start checked and can be unchecked.
    for (const auto& member : members)
        if (member)
            byJID[member->JID().value_or("")] = makeItem(member, member->isRobot() || !iAmCreator() ? kFixed : kChecked, false);
    for (auto& entry : byJID)
        m_allContacts.push_back(entry.second);
    // The sort reads friendInfo without a check, which holds because both loops above skip null
    // people. Being stable, it leaves equal names in the JID order of the map.
    std::stable_sort(m_allContacts.begin(), m_allContacts.end(), [](const Item& a, const Item& b) {
        return base::localizedCaseInsensitiveCompare(a->friendInfo()->friendName().value_or(""),
                                                     b->friendInfo()->friendName().value_or(""))
            < 0;
    });
    m_allUsersView->reloadData();
}

void VMChatCreateGroupWindowController::fillGroupMembers(const FriendList& members)
{
    for (const auto& member : members) {
        if (!member)
            continue;
        const std::string jid = member->JID().value_or("");
        auto item = makeItem(member, kChecked, true);
        // The creator's row is marked as admin and cannot be removed. The user's own row and
        // robots are fixed too, and so is everybody when the user is not the creator.
        if (jid == m_creatorId) {
            item->setIsAdmin(true);
            item->setStatus(kFixed);
        } else if (jid == myJID() || member->isRobot() || !iAmCreator()) {
            item->setStatus(kFixed);
        }
        m_listContacts.push_back(item);
    }
    m_groupUsersView->reloadData();
    // Runs after the members are in, since the Create button, the count label and the right pane's
    // visibility all depend on the length of m_listContacts.
    checkButtonStatus();
    getVisableContactsPresenceForView(*m_groupUsersView);
    getVisableContactsPresenceForView(*m_allUsersView);
}

// ---- New-chat mode ----

void VMChatCreateGroupWindowController::initDataWithGroupID(const std::string& groupID, const std::string& creatorID)
{
    m_isCreate = true;
    setGroupTypeOfPanes(kNewChatMode);
    const std::string creatorName = groupFillScreenNameOf(creatorID);
    m_groupName->setStringValue(creatorName.empty() ? groupFillLocalized("New Chat")
                                                    : base::stringWithFormat(groupFillLocalized("%@'s group chat"), { creatorName }));
    window()->setTitle(groupFillLocalized("New Chat"));
    m_createButton->setTitle(groupFillLocalized("Start Chat"));
    m_createButton->sizeToFit();
    placeCancelAfterCreate();
    checkButtonStatus();
    // Both IDs are set before fillChatCandidates, which compares each contact with m_groupId. The
    // member list starts out empty in this mode.
    m_groupId = groupID;
    m_creatorId = creatorID;
    emptyLists();
    fillChatCandidates();
}

void VMChatCreateGroupWindowController::fillChatCandidates()
{
    // Unlike group mode, this has no upper limit and no sort of its own; rows keep the order in
    // which the messenger returns them.
    if (VMMessengerAdapter* im = imcontent::messenger())
        for (const auto& person : im->getAllFriendsSortWithAlphabet()) {
            if (!person || person->isRobot())
                continue;
            const std::string jid = person->JID().value_or("");
            // The contact whose JID equals m_groupId and the user's own contact are listed but
            // fixed, so neither can be picked.
            m_allContacts.push_back(makeItem(person, jid == m_groupId || jid == myJID() ? kFixed : kUnchecked, false));
        }
    m_allUsersView->reloadData();
    getVisableContactsPresenceForView(*m_groupUsersView);
    getVisableContactsPresenceForView(*m_allUsersView);
}

// ---- Picking and removing ----

void VMChatCreateGroupWindowController::cellCliecked(ui::TableView& table)
{
    // Without a clicked row, as with the keyboard, the selected row is used. If that is negative
    // too, the check below returns.
    const long row = table.clickedRow() >= 0 ? table.clickedRow() : table.selectedRow();
    const Items& shown = shownCandidates();
    if (row < 0 || static_cast<size_t>(row) >= shown.size())
        return;
    auto view = std::dynamic_pointer_cast<VMChatGroupEditNormalView>(table.viewAtColumn(0, row, false));
    if (!view)
        return;
    // The view is toggled before the status is read, so the branches below act on the state after
    // the click: unchecked removes the member, checked adds one. A fixed item matches neither and
    // leaves the member list alone.
    view->checkOrUncheckView();
    const Item item = shown[static_cast<size_t>(row)];
    if (item->status() == kUnchecked)
        removeGroupUser(item->friendInfo()->JID());
    else if (item->status() == kChecked)
        addGroupUser(item->friendInfo(), false);
    checkButtonStatus();
}

void VMChatCreateGroupWindowController::addGroupUser(const FriendRef& user, bool isAlwaysCheck)
{
    // The item goes into the list before the table is told. With three members already there, the
    // new one is inserted as row 3, the last index.
    m_listContacts.push_back(makeItem(user, isAlwaysCheck ? kFixed : kChecked, true));
    m_groupUsersView->insertRowsAtIndexes(ui::IndexSet { static_cast<long>(m_listContacts.size() - 1) }, kGroupFillFadeAnimation);
    checkButtonStatus();
}

void VMChatCreateGroupWindowController::removeGroupUser(const std::optional<std::string>& jid)
{
    if (!jid)
        return;
    auto found = std::find_if(m_listContacts.begin(), m_listContacts.end(), [&](const Item& item) { return groupFillJidOf(item) == *jid; });
    if (found != m_listContacts.end()) {
        // The row number is worked out before the erase, which invalidates the iterator. The table
        // then drops that one row instead of reloading.
        const long row = static_cast<long>(found - m_listContacts.begin());
        m_listContacts.erase(found);
        m_groupUsersView->removeRowsAtIndexes(ui::IndexSet { row }, kGroupFillFadeAnimation);
    }
    checkButtonStatus();
}

// A member row's Remove: the member goes and its candidate is unchecked.
void VMChatCreateGroupWindowController::onMemberRemoved(const base::Object* rowView)
{
    const auto* view = dynamic_cast<const VMChatGroupEditNormalView*>(rowView);
    // The row is found by its item itself, not by JID. A view of another type, or an item no
    // longer in the list, removes nothing.
    auto found = view ? std::find(m_listContacts.begin(), m_listContacts.end(), view->itemInfo()) : m_listContacts.end();
    if (found != m_listContacts.end()) {
        // The JID is copied while the member is still in the list; it is the link to the
        // candidate's separate item in the other pane.
        const std::string jid = groupFillJidOf(*found);
        const Items& shown = shownCandidates();
        auto candidate = std::find_if(shown.begin(), shown.end(), [&](const Item& item) { return groupFillJidOf(item) == jid; });
        if (candidate != shown.end()) {
            (*candidate)->setStatus(kUnchecked);
            refreshRow(*m_allUsersView, static_cast<long>(candidate - shown.begin()));
        }
        const long row = static_cast<long>(found - m_listContacts.begin());
        m_listContacts.erase(found);
        m_groupUsersView->removeRowsAtIndexes(ui::IndexSet { row }, kGroupFillFadeAnimation);
    }
    checkButtonStatus();
}

// Only the keyboard removes here; a click goes through the row's own Remove.
void VMChatCreateGroupWindowController::onGroupUsersCellClicked(ui::TableView& table)
{
    if (table.clickedRow() >= 0)
        return;
    const long row = table.selectedRow();
    // An invalid row and a fixed member are both ignored, so the keyboard cannot remove the
    // creator or others who have to stay.
    if (row < 0 || static_cast<size_t>(row) >= m_listContacts.size() || m_listContacts[static_cast<size_t>(row)]->status() == kFixed)
        return;
    if (auto view = std::dynamic_pointer_cast<VMChatGroupEditNormalView>(table.viewAtColumn(0, row, false)))
        view->remove(this);
}

void VMChatCreateGroupWindowController::refreshRow(ui::TableView& table, long row)
{
    if (auto view = std::dynamic_pointer_cast<VMChatGroupEditNormalView>(table.viewAtColumn(0, row, false)))
        view->updateUI();
}

// ---- Button state, list height and the member pane ----

void VMChatCreateGroupWindowController::checkButtonStatus()
{
    // Create is enabled from one member up to kMostChatMembers in a new chat, and from two up to
    // kMostGroupMembers in a group.
    const uint64_t count = m_listContacts.size();
    const bool chat = m_groupType == kNewChatMode;
    const uint64_t most = chat ? kMostChatMembers : kMostGroupMembers;
    m_createButton->setEnabled(count >= (chat ? 1u : 2u) && count <= most);
    // In a pane 400 points high, a group's list gets 400 - 122 = 278 points, or 242 when the
    // notice for too many members needs its 36. For a new chat the figures are 326 and 290.
    const double bands = (chat ? kGroupFillChatBands : kGroupFillGroupBands) + (count > most ? kGroupFillNoticeHeight : 0);
    const ui::Size pane = m_leftView->frame().size;
    m_allUsersScroll->setFrame(ui::Rect(0, kGroupFillListBottom, pane.width, pane.height - bands));
    // The member pane is shown exactly while there are members. Comparing with the current state
    // first avoids resizing the window on every pick.
    if (count == 0 && !m_rightView->isHidden())
        hideList(true);
    else if (count != 0 && m_rightView->isHidden())
        hideList(false);
    m_groupNumber->setStringValue(std::to_string(count));
}

void VMChatCreateGroupWindowController::hideList(bool hide)
{
    auto shown = window();
    ui::Rect frame = shown->frame();
    if (hide) {
        if (m_rightView->isHidden())
            return;
        // The width is read before the pane is set to zero, because the window has to shrink by
        // what the pane really took. A 600-point window with a 240-point pane becomes 360.
        const double width = m_rightView->frame().size.width;
        ui::Rect pane = m_rightView->frame();
        pane.size.width = 0;
        m_rightView->setFrame(pane);
        frame.size.width -= width;
        m_rightView->setHidden(true);
        shown->setFrame(frame, false, false);
        // The left pane takes the whole width the window kept.
        m_splitView->adjustSubviews();
        return;
    }
    if (!m_rightView->isHidden())
        return;
    // The window grows before the pane is shown, so the added width goes to the members and the
    // candidate list need not give up space.
    frame.size.width += kRightPaneWidth;
    shown->setFrame(frame, false, false);
    ui::Rect pane = m_rightView->frame();
    pane.size.width = kRightPaneWidth;
    m_rightView->setFrame(pane);
    m_rightView->setHidden(false);
    // The divider's position is measured from the left. With a split view of 600, a pane of 240
    // and a divider of 1, it goes to 359.
    m_splitView->setPosition(m_splitView->frame().size.width - kRightPaneWidth - m_splitView->dividerThickness(), 0);
}
