// Group chats of the messenger facade: lookup, creation and administration,
// the options the user can change and the display state the messenger keeps.
#include <algorithm>

#include "base/TextCompare.h"
#include "business/GroupMemberReader.h"
#include "business/ITNPTAppAPI.h"
#include "business/IVelaGroup.h"
#include "business/IVelaMessenger.h"
#include "core/VMBuddyAdapter.h"
#include "core/VPAppAdapterBase.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "messaging/VPFriend.h"
#include "messaging/facade/MessengerText.h"
#include "ui/Alert.h"
#include "VCommonUI/VPBundleHelper.h"

using messenger_text::fromQorList;
using messenger_text::isEmpty;
using messenger_text::QorText;
using messenger_text::toQor;
using messenger_text::toQorList;

namespace {

// These two bits sit in the option word that groupOptions reads and writeGroupOption rewrites.
// They have opposite senses: 0x04 set permits something, while 0x20 set withholds something. A
// word of 0x24 therefore means that outsiders may join and that newcomers do not see the history.
constexpr uint32_t kOutsideOrgMayJoin = 0x04;
constexpr uint32_t kHistoryHiddenFromNewcomers = 0x20;
// Compared with the reason that CreateGroupChat hands back, not with the code it returns.
constexpr int32_t kReasonNameTaken = 1;

// Null stays null, so the lookups can pass on a missing group without a test of their own.
VMMessengerAdapter::GroupRef wrapGroup(IVelaGroup* group)
{
    return group ? VMSessionGroupAdapter::initWithSessionGroup(group) : nullptr;
}

// Null while there is no app API or it has no reader, so each caller tests the result before
// asking about members.
GroupMemberReader* groupMemberReader()
{
    ITNPTAppAPI* app = VPAppAdapterBase::currentPTAppAPI();
    return app ? app->GetGroupMemberReader() : nullptr;
}

} // namespace

// ---- Identification and lookup ----

uint32_t VMMessengerAdapter::getGroupCount()
{
    IVelaMessenger* messenger = getMessenger();
    // Zero without a messenger also keeps the loop in readGroupChats from running.
    return messenger ? messenger->GetGroupCount() : 0;
}

VMMessengerAdapter::GroupRef VMMessengerAdapter::getGroupAt(uint32_t index)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger ? wrapGroup(messenger->GetGroupAt(index)) : nullptr;
}

// Nil covers a missing messenger, an empty ID and an unknown group alike; callers cannot tell
// these apart.
VMMessengerAdapter::GroupRef VMMessengerAdapter::getGroupByID(const Text& groupID)
{
    IVelaMessenger* messenger = getMessenger();
    if (!messenger || isEmpty(groupID))
        return nullptr;
    return wrapGroup(messenger->GetGroupByID(toQor(groupID)));
}

bool VMMessengerAdapter::amIInGroup(const Text& groupID)
{
    // The test here is for nil only; an ID that is present but empty is turned away inside
    // getGroupByID.
    GroupRef group = groupID ? getGroupByID(groupID) : nullptr;
    return group && group->amIInGroup();
}

bool VMMessengerAdapter::amIGroupOwner(const Text& groupID)
{
    GroupRef group = groupID ? getGroupByID(groupID) : nullptr;
    // Without the test for an empty own JID, a group whose owner reads as an empty string would
    // count as the user's own.
    return group && !m_myJID.empty() && group->getGroupOwner() == m_myJID;
}

VMMessengerAdapter::Text VMMessengerAdapter::getSessionTitle(const Text& sessionID)
{
    // The form of the ID decides where the title comes from: a group's name, or the screen name of
    // the buddy with that JID. A group ID that finds no group gives nil and is not tried as a
    // buddy.
    if (isGroupID(sessionID)) {
        GroupRef group = getGroupByID(sessionID);
        return group ? group->getGroupName() : std::nullopt;
    }
    BuddyRef buddy = getBuddyByJID(sessionID);
    return buddy ? buddy->m_screenName : std::nullopt;
}

// Kept only when no group waits for its member read, so that one that waits
// is asked again next time.
VMMessengerAdapter::FriendList VMMessengerAdapter::getAllGroups()
{
    // A kept list is handed out only while there is a messenger; without one the read below yields
    // an empty list.
    if (m_groupChats && getMessenger())
        return *m_groupChats;
    // Starts as true because readGroupChats only ever lowers it.
    bool complete = true;
    FriendList groups = readGroupChats(&complete);
    // The messenger is tested again because a read without one finds no groups and still counts as
    // complete. Keeping that empty list would hide the real groups once the messenger is there.
    if (complete && getMessenger())
        m_groupChats = groups;
    return groups;
}

// Nothing is read here; the next getAllGroups does that.
void VMMessengerAdapter::groupChatsChanged() { m_groupChats.reset(); }

// Updates one entry of the kept list in place of a full read. If the entry cannot be placed with
// certainty, the whole list is dropped and the next getAllGroups rebuilds it.
void VMMessengerAdapter::groupChatChanged(const std::string& groupID)
{
    // With no list kept there is nothing to correct, and the next full read will see the change
    // anyway.
    if (!m_groupChats)
        return;
    auto& kept = *m_groupChats;
    // The old entry goes first, because a new name may belong at another place. For a group that
    // is gone, or that the user has left, this removal is the whole update.
    std::erase_if(kept, [&groupID](const FriendRef& entry) { return entry->JID() == groupID; });
    GroupRef group = getGroupByID(groupID);
    bool waits = false;
    FriendRef entry = group ? readGroupChat(group, &waits) : nullptr;
    // A waiting group would be missing from a list that counts as complete, and a namesake leaves
    // the order open, so both cases drop the list. A null entry that does not wait keeps it.
    if (waits || (entry && !placeGroupChat(std::move(entry))))
        groupChatsChanged();
}

void VMMessengerAdapter::keptListsOutdated()
{
    contactListChanged();
    groupChatsChanged();
}

namespace {

// Group chats by name, case aside, from the last letter to the first.
bool groupChatBefore(const VMMessengerAdapter::FriendRef& a, const VMMessengerAdapter::FriendRef& b)
{
    using messenger_text::viewOf;
    // The arguments are swapped to turn the order round: for "Zeta" and "alpha" it compares
    // "alpha" with "Zeta", gets a negative result, and so puts "Zeta" first. "Team" and "team"
    // compare as equal, so neither is before the other.
    return base::compare(viewOf(b->friendName()), viewOf(a->friendName()), base::CompareOptions::CaseInsensitive) < 0;
}

} // namespace

// Null has two meanings that waits tells apart: the member read is still to come, or the group
// does not belong in the list. The call can start a member read, so it is more than a plain query.
VMMessengerAdapter::FriendRef VMMessengerAdapter::readGroupChat(const GroupRef& group, bool* waits)
{
    // A group without members whose member read was just started waits for it.
    *waits = group->getBuddyCount() == 0 && checkIfNeedSyncGroupInfo(group);
    // Waiting is tested first, since membership is not judged for a group whose members are still
    // being read.
    if (*waits || !group->isRoom() || !group->amIInGroup())
        return nullptr;
    auto entry = VPFriend::init();
    // groupChatChanged finds the entry again by this JID, so it has to be the group ID.
    entry->setJID(group->getGroupID());
    entry->setFriendId(group->getGroupID());
    entry->setFriendName(group->getGroupName());
    entry->setIsPublicRoom(group->isPublicRoom());
    return entry;
}

// Needs a kept list that is sorted by groupChatBefore; the caller has checked that there is one.
// On false nothing was inserted.
bool VMMessengerAdapter::placeGroupChat(FriendRef entry)
{
    auto& kept = *m_groupChats;
    // Finds the first kept entry that does not come before the new one. In "Zeta", "Mail",
    // "alpha", the name "News" stops at "Mail" and goes in ahead of it. The name "mail" stops
    // there too, but neither is before the other, so it is refused.
    auto place = std::lower_bound(kept.begin(), kept.end(), entry, groupChatBefore);
    // Not before the entry: a namesake unless the entry is before it.
    if (place != kept.end() && !groupChatBefore(entry, *place))
        return false;
    kept.insert(place, std::move(entry));
    return true;
}

VMMessengerAdapter::FriendList VMMessengerAdapter::readGroupChats(bool* complete)
{
    FriendList groups;
    // The count is asked for on every pass, so the loop follows a group list that grows or shrinks
    // meanwhile.
    for (uint32_t index = 0; index < getGroupCount(); ++index) {
        GroupRef group = getGroupAt(index);
        if (!group)
            continue;
        // One waiting group makes the result incomplete, yet the loop goes on, so later groups are
        // still read or have their own member read started.
        bool waits = false;
        FriendRef entry = readGroupChat(group, &waits);
        *complete = *complete && !waits;
        if (entry)
            groups.push_back(std::move(entry));
    }
    // Stable, so namesakes stay in the messenger's index order. A single insertion does not know
    // that order, which is why placeGroupChat refuses them.
    std::stable_sort(groups.begin(), groups.end(), groupChatBefore);
    return groups;
}

std::optional<VMMessengerAdapter::JIDs> VMMessengerAdapter::sortGroupByIDs(const std::optional<JIDs>& groupIDs)
{
    IVelaMessenger* messenger = getMessenger();
    if (!messenger)
        return std::nullopt;
    IVelaMessenger::JIDList sorted;
    bool sortedFlag = false;
    // A nil list is sent as an empty one. If the messenger reports that it did not sort, the
    // caller gets its own argument back, nil included.
    messenger->SortGroupIDs(toQorList(groupIDs.value_or(JIDs {})), sorted, sortedFlag);
    if (!sortedFlag)
        return groupIDs;
    return fromQorList(sorted, true);
}

// ---- Creating, editing and leaving ----

bool VMMessengerAdapter::createGroup(const std::optional<JIDs>& jids, const Text& name)
{
    IVelaMessenger* messenger = getMessenger();
    if (!messenger || !jids || jids->empty())
        return false;
    // CreateGroup needs places for these three results, but callers learn only whether it
    // succeeded.
    QorText first;
    QorText second;
    int32_t number = 0;
    return messenger->CreateGroup(toQorList(*jids), toQor(name), first, second, number);
}

// The keys of the answer depend on the path taken. Editing gives "result" as a boolean; creating
// gives "groupID" alone, "requestID" with "result", or "result" alone, where "result" is a numeric
// code. The group ID must not be nil even when creating, though its value is then not read.
std::optional<base::Dictionary> VMMessengerAdapter::createEditGroupChatWithId(const Text& groupID, const Text& name,
                                                                              const std::optional<JIDs>& buddies,
                                                                              bool isCreate, int32_t groupType)
{
    IVelaMessenger* messenger = getMessenger();
    if (!groupID || !name || !buddies || !messenger || buddies->empty())
        return std::nullopt;
    const IVelaMessenger::JIDList members = toQorList(*buddies);
    if (!isCreate) {
        int32_t ignored = 0;
        // The group type travels in the argument that writeGroupOption fills with the complete
        // option word.
        const bool edited = messenger->EditGroup(toQor(groupID), toQor(name), members, ignored, groupType);
        return base::Dictionary { { "result", base::Value(edited) } };
    }
    GroupChatCreate_s parameters;
    parameters.members = members;
    parameters.name = toQor(name);
    parameters.groupType = groupType;
    QorText requestId;
    QorText newGroupId;
    int32_t reason = 0;
    const uint32_t code = messenger->CreateGroupChat(parameters, requestId, newGroupId, reason);
    // Tested before the IDs, so a taken name is reported as such whatever else came back. The
    // alert has been dismissed by the time the caller gets the code.
    if (reason == kReasonNameTaken) {
        showDuplicateGroupNameAlert();
        return base::Dictionary { { "result", base::Value(code) } };
    }
    // A group ID means the group is already known, so it takes precedence over a request ID, with
    // which the caller has to wait for the outcome.
    if (!newGroupId.str().empty())
        return base::Dictionary { { "groupID", base::Value(newGroupId.str()) } };
    if (!requestId.str().empty())
        return base::Dictionary { { "requestID", base::Value(requestId.str()) }, { "result", base::Value(code) } };
    return base::Dictionary { { "result", base::Value(code) } };
}

// Modal on the calling thread; what the user answers does not matter.
void VMMessengerAdapter::showDuplicateGroupNameAlert()
{
    auto alert = ui::Alert::create();
    alert->setMessageText(VPBundleHelper::localizedString("LN_Create_Duplicate_Name_Group_22373"));
    alert->addButtonWithTitle(VPBundleHelper::localizedString("OK"));
    alert->setInformativeText("");
    alert->runModal();
}

// Does not ask whether the name is taken and shows no alert, unlike renameGroup; a nil name is not
// stopped here either.
bool VMMessengerAdapter::modifyGroupName(const Text& groupID, const Text& name)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && groupID && messenger->RenameGroup(toQor(groupID), toQor(name));
}

bool VMMessengerAdapter::renameGroup(const Text& groupID, const Text& name)
{
    IVelaMessenger* messenger = getMessenger();
    if (!messenger || !groupID || !name)
        return false;
    // Asked before renaming, so on a clash the messenger is not told to rename. The false that
    // follows looks the same to the caller as a refused rename.
    if (messenger->IsGroupNameTaken(toQor(name))) {
        showDuplicateGroupNameAlert();
        return false;
    }
    return messenger->RenameGroup(toQor(groupID), toQor(name));
}

bool VMMessengerAdapter::deleteGroup(const Text& groupID)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && groupID && messenger->DeleteGroup(toQor(groupID));
}

bool VMMessengerAdapter::adminDisbandGroup(const Text& groupID)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && groupID && messenger->DisbandGroup(toQor(groupID));
}

bool VMMessengerAdapter::adminOfGroup(const Text& groupID, const JIDs& jids)
{
    IVelaMessenger* messenger = getMessenger();
    // An empty list is refused here and does not reach the messenger.
    return messenger && groupID && !jids.empty() && messenger->AssignGroupAdmins(toQor(groupID), toQorList(jids));
}

bool VMMessengerAdapter::adminOfGroupV2(const Text& groupID, const JIDs& jids)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && groupID && !jids.empty() && messenger->AssignGroupAdminsV2(toQor(groupID), toQorList(jids));
}

bool VMMessengerAdapter::addBuddyToGroup(const Text& groupID, const std::optional<JIDs>& jids)
{
    IVelaMessenger* messenger = getMessenger();
    // The list is tested for nil before it is dereferenced; nil and empty both give false.
    return messenger && groupID && jids && !jids->empty()
           && messenger->AddBuddiesToGroup(toQor(groupID), toQorList(*jids));
}

bool VMMessengerAdapter::removeBuddyFromGroup(const Text& groupID, const Text& jid)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && groupID && jid && messenger->RemoveBuddyFromGroupChat(toQor(groupID), toQor(jid));
}

bool VMMessengerAdapter::refreshGroupInfo(const Text& groupID)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && !isEmpty(groupID) && messenger->RefreshGroupInfo(toQor(groupID));
}

// ---- Options ----

std::optional<uint32_t> VMMessengerAdapter::groupOptions(const Text& groupID)
{
    IVelaMessenger* messenger = getMessenger();
    IVelaGroup* group = messenger && groupID ? messenger->GetGroupByID(toQor(groupID)) : nullptr;
    // Nil means that the group could not be read, which differs from a group whose options are all
    // off and read as 0.
    return group ? std::optional<uint32_t>(group->GetOptionFlags()) : std::nullopt;
}

bool VMMessengerAdapter::groupAllowOutsideOrgJoin(const Text& groupID)
{
    const auto options = groupOptions(groupID);
    return options && (*options & kOutsideOrgMayJoin);
}

// The bit is stored in the negative, so a clear bit means yes. With options 0x04 this is true,
// with 0x24 it is false, and an unknown group is false as well.
bool VMMessengerAdapter::groupHistoryAvailableToNewcome(const Text& groupID)
{
    const auto options = groupOptions(groupID);
    return options && !(*options & kHistoryHiddenFromNewcomers);
}

// Reports the bit as stored, so for a known group it is the opposite of
// groupHistoryAvailableToNewcome. For an unknown group both are false, so one cannot replace the
// other with a negation.
bool VMMessengerAdapter::editGroupGetAvalableHistoryForNewbie(const Text& groupID)
{
    const auto options = groupOptions(groupID);
    return options && (*options & kHistoryHiddenFromNewcomers);
}

// Changes one bit and keeps the members and every other bit; the empty name
// leaves the name as it is.
bool VMMessengerAdapter::writeGroupOption(const Text& groupID, uint32_t bit, bool set)
{
    IVelaMessenger* messenger = getMessenger();
    IVelaGroup* group = messenger && groupID ? messenger->GetGroupByID(toQor(groupID)) : nullptr;
    if (!group)
        return false;
    // EditGroup takes the member list along with the options, so the current members are read and
    // sent back unchanged.
    IVelaMessenger::JIDList members;
    group->GetBuddyJIDs(members);
    uint32_t options = group->GetOptionFlags();
    // Clearing 0x20 in 0x24 leaves 0x04; setting 0x04 in 0x24 changes nothing, and the edit is
    // sent all the same.
    options = set ? (options | bit) : (options & ~bit);
    int32_t ignored = 0;
    return messenger->EditGroup(toQor(groupID), QorText(), members, ignored, static_cast<int32_t>(options));
}

bool VMMessengerAdapter::setGroupAllowOutsideOrgJoin(const Text& groupID, bool allow)
{
    return writeGroupOption(groupID, kOutsideOrgMayJoin, allow);
}

bool VMMessengerAdapter::setGroupHistoryAvailableToNewcome(const Text& groupID, bool available)
{
    // Negated because the bit says hidden: making the history available clears it.
    return writeGroupOption(groupID, kHistoryHiddenFromNewcomers, !available);
}

bool VMMessengerAdapter::isGroupMemberHidden(const Text& groupID)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && !isEmpty(groupID) && messenger->IsGroupMemberListHidden(toQor(groupID));
}

bool VMMessengerAdapter::setGroupMemberHidden(const Text& groupID, bool hide)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && !isEmpty(groupID) && messenger->HideGroupMemberList(toQor(groupID), hide);
}

// ---- Display state ----

std::optional<VMMessengerAdapter::JIDs> VMMessengerAdapter::getExpandedGroupChats()
{
    IVelaMessenger* messenger = getMessenger();
    IVelaMessenger::JIDList ids;
    // Nil means that the question could not be answered; a successful answer without IDs is passed
    // on as an empty list.
    if (!messenger || !messenger->GetExpandedGroupChats(ids))
        return std::nullopt;
    return fromQorList(ids);
}

bool VMMessengerAdapter::isGroupChatExpanded(const Text& groupID)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && groupID && messenger->IsGroupChatExpanded(toQor(groupID));
}

bool VMMessengerAdapter::expandGroupChat(const Text& groupID, bool expanded)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && groupID && messenger->ExpandGroupChat(toQor(groupID), expanded);
}

bool VMMessengerAdapter::setSaveGroupToContactsFlagWithId(const Text& groupID, bool saved)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && groupID && messenger->SaveGroupToContacts(toQor(groupID), saved);
}

bool VMMessengerAdapter::isSavedGroupToContacts(const Text& groupID)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && groupID && messenger->IsGroupSavedToContacts(toQor(groupID));
}

// ---- Member lists ----

bool VMMessengerAdapter::checkIfNeedSyncGroupInfo(const std::shared_ptr<VMSessionGroupAdapter>& group)
{
    // True only when this call has just started a member read, which is what readGroupChat takes
    // as a reason to wait. A null group, a missing reader, a list already there and no need to
    // sync all give false.
    GroupMemberReader* reader = group ? groupMemberReader() : nullptr;
    if (!reader)
        return false;
    const QorText groupId = toQor(group->getGroupID());
    // A list already held is left alone even if it may be out of date; refreshGroupMemberList is
    // the one that renews it.
    if (reader->HasMemberList(groupId) != 0 || reader->NeedsMemberSync(groupId) == 0)
        return false;
    reader->SyncMemberList(groupId);
    return true;
}

bool VMMessengerAdapter::refreshGroupMemberList(const Text& groupID)
{
    GroupMemberReader* reader = !isEmpty(groupID) ? groupMemberReader() : nullptr;
    if (!reader)
        return false;
    const QorText groupId = toQor(groupID);
    // Syncing comes first, even when a list is already held. If no sync is needed, an existing
    // list is read again; with neither there is nothing to do, and the answer is false.
    if (reader->NeedsMemberSync(groupId) != 0) {
        reader->SyncMemberList(groupId);
        return true;
    }
    if (reader->HasMemberList(groupId) == 0)
        return false;
    reader->ReadMemberList(groupId);
    return true;
}
