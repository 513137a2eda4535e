/*
 * Keeps the contact groups of the content panel in line with the messenger's buddy groups. A list
 * update schedules a full rebuild, which clears the panel, adds the groups in a fixed order and
 * then reports the end; the other events change single groups in place. Messenger groups do not
 * map one to one to panel groups: favorites, rooms and company contacts have fixed panel IDs, and
 * isDirectoryMode decides whether groups appear singly or are gathered under company contacts.
 * That mapping is made separately for adding, reloading and removing, so a change to one has to be
 * checked against the others.
 */
#include "messaging/VMIMUserListEvents.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/Strings.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMBuddyGroupAdapter.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "messaging/events/ContactEventsAccess.h"
#include "ui/OutlineView.h"

using namespace contact_events;

namespace {

// Buddy-group types the contacts panel tells apart.
constexpr int32_t kOtherContacts = 0;
constexpr int32_t kCompanyList = 1;
constexpr int32_t kCompanyList2 = 2;
constexpr int32_t kGroupType = 3;
constexpr int32_t kFavorites = 4;
constexpr int32_t kPhoneContacts = 5;
constexpr int32_t kAutoAnswer = 50;
constexpr int32_t kRooms = 60;
// Left out of the panel in directory mode, both in the rebuild and when members arrive or the
// group is reloaded.
constexpr int32_t kHidden = 61;

// The English text is the lookup key of the localized string, so editing a literal at a call also
// changes which entry is looked up.
std::string panelName(const char* english) { return VPBundleHelper::localizedString(english); }

// A group of type 3 whose XMPP ID begins with "vm." (any case) holds meeting rooms.
bool isMeetingRoomGroup(const VMBuddyGroupAdapter& group)
{
    const std::string xmpp = group.xmppID.value_or("");
    // The size test asks for at least three characters: "VM.12" is cut to "VM.", lowercased and
    // matched, while "vm" fails. The type must match too, so a group of type 60 is recognized only
    // by isRoomsGroup.
    return group.m_type == kGroupType && xmpp.size() > 2 && base::asciiLowercase(xmpp.substr(0, 3)) == "vm.";
}

bool isRoomsGroup(const VMBuddyGroupAdapter& group) { return group.m_type == kRooms || isMeetingRoomGroup(group); }

bool isCompanyType(int32_t type) { return type == kCompanyList || type == kCompanyList2; }

// A null group counts as empty, so callers can pass a lookup result straight in.
bool hasMembers(const VMIMUserListEvents::BuddyGroupRef& group) { return group && group->getBuddyCount() > 0; }

VMIMUserListEvents::FriendList rowsOf(VMMessengerAdapter& adapter, const VMIMUserListEvents::BuddyList& members)
{
    VMIMUserListEvents::FriendList rows;
    for (const auto& buddy : members) {
        // Null entries are dropped here, which lets callers pass the results of JID lookups
        // without testing each one. The user's own record is never listed.
        if (buddy && !adapter.isMyJID(buddy->m_jID))
            rows.push_back(VPFriend::initWithBuddy(buddy));
    }
    return rows;
}

// Where a group goes in the panel when members arrive or it is reloaded.
struct Placement {
    std::optional<std::string> groupID;
    std::string name;
    bool isLargeGroup { false };
    // The position handed to the panel: 0 for the auto-answer group when members arrive, -1 in the
    // other cases.
    int64_t index { -1 };
};

} // namespace

// Shares the delay of schedule, so many list events in a row cost one rebuild.
void VMIMUserListEvents::onBuddyListUpdated() { schedule("updateBuddyList", &VMIMUserListEvents::updateBuddyList); }

// ---- The full rebuild ----

void VMIMUserListEvents::updateBuddyList()
{
    if (!hasSink())
        return;
    // Clearing has to come before the first addGroup and the finishing call after the last, so
    // that the panel ends up with just the groups added in between.
    if (auto* content = panel())
        content->cleanUpAllUesrContacts();
    addListedGroups();
    auto adapter = ptmanagers::messengerAdapter();
    auto other = adapter ? adapter->getBuddyGroupByType(kOtherContacts) : nullptr;
    // Added after the listed groups and only if it has members, so an empty one leaves no heading.
    if (hasMembers(other))
        addGroup(other, other->m_gID, panelName("Other Contacts"), other->isDirectoryGroup, -1);
    if (auto* content = panel())
        content->fininshUpdateAllUserContacts();
}

void VMIMUserListEvents::addListedGroups()
{
    auto adapter = ptmanagers::messengerAdapter();
    if (isAutoResponseON()) {
        auto answer = adapter ? adapter->getBuddyGroupByType(kAutoAnswer) : nullptr;
        if (hasMembers(answer))
            addGroup(answer, answer->getGroupID(), panelName("Auto Answer Group"), false, -1);
    }
    auto favorites = adapter ? adapter->getBuddyGroupByType(kFavorites) : nullptr;
    // Favorites are added even when the group is missing or empty. addGroup then sends no rows,
    // and the tip below takes their place.
    addGroup(favorites, std::string(kFavoritesGroupID), panelName("Favorites"), false, -1);
    if (!hasMembers(favorites)) {
        if (auto* content = panel())
            content->addTipToGroup(kFavoritesGroupID);
    }
    // Every rooms group is sent under the same panel ID, so two of them lead to two calls for one
    // panel group.
    for (const auto& rooms : adapter ? adapter->getRoomsGroups().value_or(std::vector<BuddyGroupRef> {})
                                     : std::vector<BuddyGroupRef> {})
        addGroup(rooms, std::string(kRoomsGroupID), panelName("Vela Rooms"), false, -1);
    if (isDirectoryMode()) {
        addDirectoryGroups();
        return;
    }
    const bool large = adapter && adapter->isLargeGroup();
    if (auto* content = panel())
        content->setHasLargeGroup(large);
    // No group is passed because addGroup recognizes the contacts ID and collects the company
    // buddies itself. The large-group flag has been set on the panel before this.
    addGroup(nullptr, std::string(kContactsGroupID), panelName("Company Contacts"), large, -1);
}

void VMIMUserListEvents::addDirectoryGroups()
{
    auto adapter = ptmanagers::messengerAdapter();
    if (!adapter)
        return;
    const uint32_t count = adapter->getBuddyGroupCount();
    for (uint32_t i = 0; i < count; ++i) {
        auto group = adapter->getBuddyGroupAt(i);
        if (!group)
            continue;
        const int32_t type = group->m_type;
        // Other contacts are added by updateBuddyList, and favorites, the auto-answer group and
        // rooms by addListedGroups. Hidden groups are not added by the rebuild in this mode.
        if (type == kOtherContacts || type == kFavorites || type == kAutoAnswer || type == kRooms || type == kHidden)
            continue;
        if (isCompanyType(type)) {
            // Not listed: their members are refreshed in the chat windows instead.
            for (const auto& buddy : group->getBuddies().value_or(BuddyList {})) {
                auto chat = ptmanagers::chatMgr();
                if (buddy && chat && !adapter->isMyJID(buddy->m_jID))
                    chat->updateUserInfoById(buddy->m_jID.value_or(""), false);
            }
            continue;
        }
        if (isMeetingRoomGroup(*group))
            continue;
        addGroup(group, group->getGroupID(), group->getGroupName().value_or(""), group->isDirectoryGroup, -1);
    }
    // Looked up by type instead of by position, and added only with members, under the localized
    // name.
    auto phone = adapter->getBuddyGroupByType(kPhoneContacts);
    if (hasMembers(phone))
        addGroup(phone, phone->getGroupID(), panelName("Phone Contacts"), phone->isDirectoryGroup, -1);
}

void VMIMUserListEvents::addGroup(const BuddyGroupRef& group, const std::optional<std::string>& groupID,
                                  const std::string& groupName, bool isLargeGroup, int64_t index)
{
    auto adapter = ptmanagers::messengerAdapter();
    FriendList rows;
    // The contacts ID takes precedence over the group argument. When a type 2 group is reloaded
    // outside directory mode, the rows come from the whole company list and not from that group
    // alone.
    if (adapter && groupID == kContactsGroupID) {
        BuddyList members;
        // A JID without a buddy becomes a null entry, which rowsOf drops.
        for (const std::string& jid : adapter->getCompanyBuddies().value_or(IDs {}))
            members.push_back(adapter->getBuddyByJID(jid));
        rows = rowsOf(*adapter, members);
    } else if (adapter && group) {
        rows = rowsOf(*adapter, group->getBuddies().value_or(BuddyList {}));
    }
    // The panel is called even without rows, so a heading can appear for an empty group. Callers
    // that do not want this test hasMembers first.
    if (auto* content = panel())
        content->addGroupWithGroupID(groupID, groupName, rows, false, isLargeGroup, index);
}

// ---- Changes to single groups ----

std::string VMIMUserListEvents::panelGroupIDForRemoval(const BuddyGroupRef& group, const std::string& groupID) const
{
    // A group that has been removed may no longer be found by the messenger. Its ID is then used
    // unchanged, since there is no type to map it by.
    if (!group)
        return groupID;
    if (group->m_type == kFavorites)
        return kFavoritesGroupID;
    if (isRoomsGroup(*group))
        return kRoomsGroupID;
    // Outside directory mode these types are shown inside company contacts. A type 5 group with ID
    // "g7" maps to kContactsGroupID there, but stays "g7" in directory mode.
    if ((isCompanyType(group->m_type) || group->m_type == kPhoneContacts) && !isDirectoryMode())
        return kContactsGroupID;
    return groupID;
}

void VMIMUserListEvents::onBuddyGroupsRemoved(const IDs& groupIDs)
{
    if (groupIDs.empty() || !hasSink())
        return;
    auto adapter = ptmanagers::messengerAdapter();
    IDs panelIDs;
    // Each ID is mapped on its own and duplicates are kept: two company groups outside directory
    // mode put the contacts ID into the list twice.
    for (const std::string& groupID : groupIDs)
        panelIDs.push_back(panelGroupIDForRemoval(adapter ? adapter->getBuddyGroupWithID(groupID) : nullptr, groupID));
    if (auto* content = panel())
        content->removeBuddyGroups(panelIDs);
}

void VMIMUserListEvents::onBuddyGroupAdded(const std::string& groupID)
{
    auto adapter = ptmanagers::messengerAdapter();
    auto group = adapter ? adapter->getBuddyGroupWithID(groupID) : nullptr;
    // A group without a name is not shown yet.
    if (!group || group->m_gName.value_or("").empty())
        return;
    // The buddies are wrapped as they are, so the shared path below needs no second lookup by JID.
    std::vector<MemberItem> members;
    for (const auto& buddy : group->getBuddies().value_or(BuddyList {}))
        members.emplace_back(buddy);
    onBuddyGroupMembersAdded(groupID, members);
}

void VMIMUserListEvents::onBuddyGroupInfoUpdated(const std::string& groupID)
{
    auto adapter = ptmanagers::messengerAdapter();
    auto group = adapter ? adapter->getBuddyGroupWithID(groupID) : nullptr;
    const std::string name = group ? group->getGroupName().value_or("") : std::string();
    if (name.empty())
        return;
    if (auto* content = panel())
        content->updateBuddyGroupNameWith(groupID, name);
}

void VMIMUserListEvents::onBuddyGroupMembersAdded(const std::string& groupID, const IDs& jidsList)
{
    // Wrapping the JIDs as MemberItem selects the other overload, which does the work for both
    // forms.
    onBuddyGroupMembersAdded(groupID, std::vector<MemberItem>(jidsList.begin(), jidsList.end()));
}

void VMIMUserListEvents::onBuddyGroupMembersAdded(const std::string& groupID, const std::vector<MemberItem>& jidsList)
{
    auto adapter = ptmanagers::messengerAdapter();
    auto group = adapter && !groupID.empty() ? adapter->getBuddyGroupWithID(groupID) : nullptr;
    if (!group || !hasSink())
        return;
    VMPTIMContentViewController* content = panel();
    Placement place;
    const int32_t type = group->m_type;
    // The order of the tests matters. A meeting room group has type 3, so the rooms test has to
    // come before the directory branch, which would otherwise list it under its own ID.
    if (type == kAutoAnswer) {
        place = { groupID, panelName("Auto Answer Group"), false, 0 };
    } else if (type == kFavorites) {
        // The tip stands in for an empty favorites group, so it goes before the members are added.
        // onBuddyGroupMembersRemoved puts it back when the last one leaves.
        if (content)
            content->removeTipToGroup(kFavoritesGroupID);
        place = { std::string(kFavoritesGroupID), panelName("Favorites"), false, -1 };
    } else if (type == kOtherContacts) {
        place = { group->m_gID, panelName("Other Contacts"), false, -1 };
    } else if (isRoomsGroup(*group)) {
        place = { std::string(kRoomsGroupID), panelName("Vela Rooms"), false, -1 };
    } else if (isDirectoryMode()) {
        if (isCompanyType(type) || type == kHidden)
            return;
        place = { groupID, type == kPhoneContacts ? panelName("Phone Contacts") : group->m_gName.value_or(""),
                  group->isDirectoryGroup, -1 };
    } else {
        const bool large = adapter->isLargeGroup();
        if (content)
            content->setHasLargeGroup(large);
        place = { std::string(kContactsGroupID), panelName("Company Contacts"), large, -1 };
    }
    BuddyList members;
    // An item holds either a JID, which is looked up, or a buddy, which is used directly. Unknown
    // JIDs become null entries and are dropped by rowsOf.
    for (const MemberItem& item : jidsList) {
        if (const auto* jid = std::get_if<std::string>(&item))
            members.push_back(adapter->getBuddyByJID(*jid));
        else
            members.push_back(std::get<BuddyRef>(item));
    }
    if (content)
        content->addGroupWithGroupID(place.groupID, place.name, rowsOf(*adapter, members), false, place.isLargeGroup,
                                     place.index);
}

void VMIMUserListEvents::onBuddyGroupReload(const std::string& groupID)
{
    auto adapter = ptmanagers::messengerAdapter();
    auto group = adapter && !groupID.empty() ? adapter->getBuddyGroupWithID(groupID) : nullptr;
    // A reload without a messenger group or a name is ignored, so the panel's rows are not cleared
    // when there is nothing to refill them from.
    if (!group || group->getGroupName().value_or("").empty() || !hasSink())
        return;
    const int32_t type = group->m_type;
    Placement place;
    if (type == kFavorites) {
        // Only the panel ID and name are used from this placement. The size flag and index are
        // passed to addGroup separately at the end.
        place = { std::string(kFavoritesGroupID), panelName("Favorites") };
    } else if (type == kAutoAnswer) {
        place = { groupID, panelName("Auto Answer Group") };
    } else if (isRoomsGroup(*group)) {
        place = { std::string(kRoomsGroupID), panelName("Vela Rooms") };
    } else if (type == kOtherContacts) {
        place = { group->m_gID, panelName("Other Contacts") };
    } else if (isDirectoryMode()) {
        if (isCompanyType(type) || type == kHidden)
            return;
        place = { groupID, group->m_gName.value_or("") };
    } else {
        // Outside directory mode only company and phone groups cause company contacts to be
        // refilled. A plain type 3 group changes nothing here.
        if (!isCompanyType(type) && type != kPhoneContacts)
            return;
        place = { std::string(kContactsGroupID), panelName("Company Contacts") };
    }
    // The old rows go first, because a contact that has left the group would otherwise stay listed
    // beside the new rows.
    if (auto* content = panel())
        content->removeAllGroupUsers(place.groupID.value_or(""));
    addGroup(group, place.groupID, place.name, group->isDirectoryGroup, -1);
}

void VMIMUserListEvents::onBuddyGroupMembersRemoved(const std::string& groupID, const IDs& jidsList)
{
    if (groupID.empty())
        return;
    auto adapter = ptmanagers::messengerAdapter();
    auto group = adapter ? adapter->getBuddyGroupWithID(groupID) : nullptr;
    // If the messenger no longer has the group, the whole panel group is removed instead of single
    // members, even when jidsList is empty.
    if (!group) {
        onBuddyGroupsRemoved({ groupID });
        return;
    }
    if (jidsList.empty() || !hasSink())
        return;
    VMPTIMContentViewController* content = panel();
    if (content)
        content->removeuserFromBuddyGroup(panelGroupIDForRemoval(group, groupID), jidsList);
    // The count comes from the messenger's group, not from the panel's rows. At zero the tip
    // returns and the outline is reloaded to show it.
    if (group->m_type == kFavorites && group->getBuddyCount() == 0 && content) {
        content->addTipToGroup(kFavoritesGroupID);
        if (auto outline = content->oulineView())
            outline->reloadData();
    }
}

void VMIMUserListEvents::onRemoveContact(const std::string& jid)
{
    auto adapter = ptmanagers::messengerAdapter();
    if (jid.empty() || !adapter)
        return;
    // Only these three groups are searched for the contact. A missing one gives an empty ID, at
    // which onBuddyGroupMembersRemoved returns at once, so the loop simply goes on to the next
    // type.
    for (int32_t type : { kAutoAnswer, kFavorites, kOtherContacts }) {
        auto group = adapter->getBuddyGroupByType(type);
        onBuddyGroupMembersRemoved(group ? group->m_gID.value_or("") : std::string(), { jid });
    }
}
