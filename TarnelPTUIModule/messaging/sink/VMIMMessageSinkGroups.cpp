// Group chats: what the sink hands the bridge, and the lines it writes into
// the group's conversation, worded from the user's side.
#include "messaging/sink/VMIMMessageSink.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "chatwindows/VMChatWindowController.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMIMMsgSinkWrapper.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "messaging/sink/GroupEventTexts.h"
#include "messaging/sink/IMSystemMessage.h"
#include "messaging/sink/SinkSupport.h"
#include "ui/Alert.h"
#include "ui/WindowController.h"

using im_sink::date;
using im_sink::isEmpty;
using im_sink::localizedFormat;
using im_sink::text;
namespace msgtype = im_message_type;

namespace {

// A line for the group's conversation, carrying the event's message ID and times.
IMSystemMessage groupLine(std::shared_ptr<VMIMMsgSinkWrapper> bridge, const std::string& groupID,
                          const Qor::CStringT<char>& messageID, Qor::Time time, int64_t serverSideTime,
                          int64_t prevMsgTime, int32_t messageType)
{
    // Fills in everything except the body. The caller must set that before storing the line.
    // messageType is the type the line is stored under, which can differ from the type later used
    // to tell it.
    IMSystemMessage line;
    line.sessionID = groupID;
    line.messageID = text(messageID);
    line.time = date(time);
    line.type = messageType;
    line.serverSideTime = serverSideTime;
    line.prevMsgTime = prevMsgTime;
    line.bridge = std::move(bridge);
    return line;
}

// Words the line from the user's side. If Ann creates a group with me, Bob and Cy, it says that
// Ann invited me and names Bob and Cy. If nobody else has a usable name, the shorter sentence is
// used, so that no gap is left where the names would go.
std::string createdText(const GroupEventTexts& texts, const VMSessionGroupAdapter& group, const std::string& owner)
{
    if (texts.isMe(owner))
        return localizedFormat("You've created this group chat %@", { group.getGroupName().value_or("") });
    std::vector<std::string> names;
    for (const auto& member : group.getBuddies()) {
        const std::string jid = member->getJid().value_or("");
        const std::string name = member->getScreenName().value_or("");
        if (!name.empty() && !texts.isMe(jid) && jid != owner)
            names.push_back(name);
    }
    const std::string ownerName = texts.screenName(owner);
    if (names.empty())
        return localizedFormat("%@ invited you to this group chat", { ownerName });
    return localizedFormat("%@ invited you and %@ to this group chat",
                           { ownerName, GroupEventTexts::join(names, ",") });
}

// The members an addition names: those the messenger knows by a screen name.
struct AddedMembers {
    VMIMMsgSinkWrapper::BuddyList buddies;
    std::vector<std::string> names;
    std::string myName;
    bool includesMe { false };

    // True when the single known member added is the one who did the adding, which means that
    // person joined. Members dropped for lack of a name are not counted.
    bool onlyOwner(const std::string& owner) const
    {
        return buddies.size() == 1 && buddies.front()->getJid().value_or("") == owner;
    }
};

AddedMembers addedMembers(const GroupEventTexts& texts, const std::vector<GroupMember_s>& added)
{
    AddedMembers members;
    for (const GroupMember_s& record : added) {
        // A member the messenger does not know, or knows without a screen name, is missing from
        // both the text and the buddy list given to the bridge.
        auto buddy = texts.buddy(text(record.jid));
        const std::string name = buddy ? buddy->getScreenName().value_or("") : std::string();
        if (name.empty())
            continue;
        members.buddies.push_back(buddy);
        if (texts.isMe(text(record.jid))) {
            members.includesMe = true;
            members.myName = name;
        } else {
            members.names.push_back(name);
        }
    }
    return members;
}

// Chooses by who acted, then by who was added. If Ann adds me and Bob, the line says she invited
// me and Bob; if Ann adds only herself, it says she joined; if Ann adds Bob and Cy, it names both
// as invited.
std::string addedText(const GroupEventTexts& texts, const VMSessionGroupAdapter& group, const AddedMembers& members,
                      const std::string& owner)
{
    const std::string joined = GroupEventTexts::join(members.names, ", ");
    if (texts.isMe(owner)) {
        // Adding only myself to a public room is a join, so it gets the same text that
        // OnJoinRoomResult writes.
        if (group.isPublicRoom() && members.onlyOwner(owner))
            return VPBundleHelper::localizedString("LN_You_joined_group_39867");
        // Adding only myself to a private group names me rather than nobody.
        return localizedFormat("You've invited %@ to this group chat", { joined.empty() ? members.myName : joined });
    }
    const std::string ownerName = texts.screenName(owner);
    if (members.includesMe) {
        if (joined.empty())
            return localizedFormat("%@ invited you to this group chat", { ownerName });
        return localizedFormat("%@ invited you and %@ to this group chat", { ownerName, joined });
    }
    if (members.onlyOwner(owner))
        return localizedFormat("%@ joined this group chat", { ownerName });
    return localizedFormat("%@ invited %@ to this group chat", { ownerName, joined });
}

// The single removal's line and the type it is stored with.
std::pair<std::string, int32_t> removedText(const GroupEventTexts& texts, const std::string& owner,
                                            const std::string& removed)
{
    // Leaving is recognised by the remover and the removed being the same ID. That test comes
    // before those for me, so my own departure is also worded with my screen name. It is the one
    // case stored as kMemberLeft.
    const std::string removedName = texts.screenName(removed);
    if (removed == owner)
        return { localizedFormat("%@ left this group chat", { removedName }), msgtype::kMemberLeft };
    if (texts.isMe(owner))
        return { localizedFormat("You've removed %@ from this group chat", { removedName }), msgtype::kMemberRemoved };
    const std::string ownerName = texts.screenName(owner);
    if (texts.isMe(removed))
        return { localizedFormat("%@ removed you from this group chat", { ownerName }), msgtype::kMemberRemoved };
    return { localizedFormat("%@ removed %@ from this group chat", { ownerName, removedName }),
             msgtype::kMemberRemoved };
}

// Gathered over all records of one removal event so that a single line can cover it. Both flags
// are also set by records that carry no name.
struct BatchRemoval {
    std::vector<std::string> names;
    bool removedMe { false };
    bool ownerLeft { false };
};

std::string batchRemovedText(const GroupEventTexts& texts, const BatchRemoval& batch, const std::string& owner)
{
    // Names are joined as UTF-8 text, so that names outside ASCII survive.
    const std::string joined = GroupEventTexts::join(batch.names, ",");
    if (texts.isMe(owner))
        return batch.removedMe ? std::string() : localizedFormat("You've removed %@ from this group chat", { joined });
    const std::string ownerName = texts.screenName(owner);
    if (ownerName.empty())
        return {};
    // My own removal takes precedence over the rest: if Ann removes me and Bob, the line speaks of
    // me alone.
    if (batch.removedMe)
        return localizedFormat("%@ removed you from this group chat", { ownerName });
    if (batch.ownerLeft)
        return localizedFormat("%@ left this group chat", { ownerName });
    return localizedFormat("%@ removed %@ from this group chat", { ownerName, joined });
}

std::string adminChangedText(const GroupEventTexts& texts, const std::string& owner, const std::string& ownerName,
                             const std::string& admin, const std::string& adminName)
{
    if (texts.isMe(admin))
        return localizedFormat("LN_TranferAmdin_From_%@_To_You_42604", { ownerName });
    // The empty check keeps a missing owner from being compared with my own ID.
    if (!owner.empty() && texts.isMe(owner))
        return localizedFormat("LN_TranferAmdin_From_You_To_%@_42604", { adminName });
    return localizedFormat("LN_TranferAmdin_From_%@_To_%@_42604", { ownerName, adminName });
}

// The buddy must not be null; OnGroupAdminChanged checks both of its buddies before calling this.
std::string nameOr(const std::shared_ptr<VMBuddyAdapter>& buddy, const std::string& fallback)
{
    const std::string name = buddy->getScreenName().value_or("");
    return name.empty() ? fallback : name;
}

void showDeletedByAdmin(const std::string& groupName)
{
    auto alert = ui::Alert::create();
    alert->addButtonWithTitle(VPBundleHelper::localizedString("OK"));
    alert->setMessageText(localizedFormat("Group \"%@\" has been deleted by admin.", { groupName }));
    // The alert is attached to the chat window if there is one. Without a chat manager or window
    // controller, a null window is passed instead.
    auto chats = ptmanagers::chatMgr();
    auto controller = chats ? chats->chatWindowController() : nullptr;
    // The completion only keeps the alert alive while its sheet is up.
    alert->beginSheetModalForWindow(controller ? controller->window() : nullptr, [alert](ui::ModalResponse) { });
}

} // namespace

void VMIMMessageSink::OnGroupCreated(const QorString& requestID, int32_t result, const QorString& owner,
                                     const QorString& groupID, Qor::Time time, const IDList& notInvited,
                                     const QorString& messageID, int64_t serverSideTime, int64_t prevMsgTime)
{
    if (isEmpty(groupID))
        return;
    // The bridge hears the outcome whatever it is, together with the request ID, so a failed
    // creation can be matched to its request. The conversation line below needs success and a
    // group the messenger knows.
    if (auto b = bridge())
        b->onMakeGroup(result, text(owner), text(groupID), date(time), text(requestID));
    auto messenger = ptmanagers::messengerAdapter();
    auto group = result == 0 && messenger ? messenger->getGroupByID(text(groupID)) : nullptr;
    if (group) {
        auto line = groupLine(bridge(), text(groupID), messageID, time, serverSideTime, prevMsgTime,
                              msgtype::kGroupCreated);
        line.body = createdText(GroupEventTexts(*messenger), *group, text(owner));
        line.storeAndTell(msgtype::kGroupCreated, text(owner));
    }
    // Runs whether or not the creation line was written.
    noteNotInvited(notInvited, owner, groupID, time, serverSideTime, prevMsgTime);
}

// Shared by group creation and member addition. It writes one notice per person who could not be
// invited, and skips people without a screen name because the sentence would have no subject.
void VMIMMessageSink::noteNotInvited(const std::vector<QorString>& jids, const QorString& owner,
                                     const QorString& groupID, Qor::Time time, int64_t serverSideTime,
                                     int64_t prevMsgTime)
{
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger)
        return;
    const GroupEventTexts texts(*messenger);
    for (const QorString& jid : jids) {
        const std::string name = texts.screenName(text(jid));
        if (name.empty())
            continue;
        // Each notice is a message of its own: the event's message ID names the event's main line.
        auto line = groupLine(bridge(), text(groupID), QorString(), time, serverSideTime, prevMsgTime,
                              msgtype::kNotice);
        line.body = localizedFormat("%@ can not be invited to this internal group", { name });
        line.storeAndTell(msgtype::kNotice, text(owner));
    }
}

void VMIMMessageSink::OnGroupRenamed(int32_t result, const QorString& owner, const QorString& groupID,
                                     const QorString& newName, Qor::Time time, const QorString& messageID,
                                     int64_t serverSideTime, int64_t prevMsgTime)
{
    auto messenger = ptmanagers::messengerAdapter();
    // The bridge is not told either when one of these conditions fails: a rename needs a result of
    // 0, a new name and a group the messenger knows.
    if (isEmpty(groupID) || isEmpty(newName) || result != 0 || !messenger || !messenger->getGroupByID(text(groupID)))
        return;
    const GroupEventTexts texts(*messenger);
    auto line = groupLine(bridge(), text(groupID), messageID, time, serverSideTime, prevMsgTime,
                              msgtype::kGroupRenamed);
    line.body = texts.isMe(text(owner))
        ? localizedFormat("You changed the group name to \"%@\"", { text(newName) })
        : localizedFormat("%@ changed the group name to \"%@\"", { texts.screenName(text(owner)), text(newName) });
    // Storing and telling are split so that the bridge learns the new name in between: the line is
    // already stored when it does, and is announced afterwards. The string returned by store() is
    // what tell() needs, so it has to be kept.
    const std::string stored = line.store();
    if (auto b = bridge())
        b->onModifyGroupName(0, text(owner), text(groupID), text(newName), date(time));
    line.tell(stored, msgtype::kGroupRenamed, std::nullopt);
}

// Failures are passed on too, with their result code. OnGroupRemoved, in contrast, drops them.
void VMIMMessageSink::OnGroupDeleted(uint32_t result, const QorString& owner, const QorString& groupID, Qor::Time time)
{
    if (isEmpty(groupID))
        return;
    if (auto b = bridge())
        b->onDeleteGroup(static_cast<int32_t>(result), text(owner), text(groupID), date(time));
}

void VMIMMessageSink::OnGroupMembersAdded(int32_t result, const QorString& owner, const QorString& groupID,
                                          const std::vector<GroupMember_s>& added, Qor::Time time,
                                          const std::vector<GroupMember_s>& notInvited, const QorString& messageID,
                                          int64_t serverSideTime, int64_t prevMsgTime)
{
    if (isEmpty(groupID))
        return;
    auto messenger = ptmanagers::messengerAdapter();
    // The condition covers the whole chain before the question mark: success, at least one added
    // member and a messenger are needed before the group is looked up. If any is missing, the
    // addition is neither written nor passed to the bridge.
    auto group = result == 0 && !added.empty() && messenger ? messenger->getGroupByID(text(groupID)) : nullptr;
    if (group) {
        const GroupEventTexts texts(*messenger);
        const AddedMembers members = addedMembers(texts, added);
        auto line = groupLine(bridge(), text(groupID), messageID, time, serverSideTime, prevMsgTime,
                              msgtype::kMembersAdded);
        line.body = addedText(texts, *group, members, text(owner));
        const std::string stored = line.store();
        // The 0 stands for success, the only result that gets this far. The buddies are those that
        // addedMembers could name, me included.
        if (auto b = bridge())
            b->onAddedToGroup(0, text(owner), text(groupID), members.buddies, date(time));
        line.tell(stored, members.includesMe ? msgtype::kMembersAdded : msgtype::kNotice, std::nullopt);
    }
    // noteNotInvited takes bare IDs because group creation supplies them that way, so the records
    // are reduced to their jid. This part also runs when the addition itself failed.
    std::vector<QorString> notInvitedJIDs;
    for (const GroupMember_s& record : notInvited)
        notInvitedJIDs.push_back(record.jid);
    noteNotInvited(notInvitedJIDs, owner, groupID, time, serverSideTime, prevMsgTime);
}

void VMIMMessageSink::OnGroupMemberRemoved(int32_t result, const QorString& owner, const QorString& groupID,
                                           const QorString& removedJID, Qor::Time time, const QorString& messageID,
                                           int64_t serverSideTime, int64_t prevMsgTime)
{
    if (isEmpty(groupID) || isEmpty(removedJID) || result != 0)
        return;
    // Needed at two points: at once when no line is written, or between storing and telling the
    // line. The lambda captures by reference, which is fine because it is not used after this call
    // returns.
    auto tellBridge = [&] {
        if (auto b = bridge())
            b->onRemovedFromGroup(0, text(owner), text(groupID), text(removedJID), date(time));
    };
    auto messenger = ptmanagers::messengerAdapter();
    // An unknown group or a missing messenger leaves nothing to write a line with, and the two
    // product builds tested here go without the line as well. The bridge is still told in all of
    // these cases.
    if (!messenger || !messenger->getGroupByID(text(groupID)) || VMProductBuildMgr::isBuildForPelto()
        || VMProductBuildMgr::isBuildForDunmere()) {
        tellBridge();
        return;
    }
    // The stored type comes with the text: kMemberLeft when the person left, kMemberRemoved
    // otherwise. Telling uses kMemberRemoved for both.
    const auto [body, storedType] = removedText(GroupEventTexts(*messenger), text(owner), text(removedJID));
    auto line = groupLine(bridge(), text(groupID), messageID, time, serverSideTime, prevMsgTime, storedType);
    line.body = body;
    const std::string stored = line.store();
    tellBridge();
    line.tell(stored, msgtype::kMemberRemoved, std::nullopt);
}

void VMIMMessageSink::OnGroupMembersRemoved(int32_t result, const QorString& owner, const QorString& groupID,
                                            const std::vector<GroupMember_s>& removed, Qor::Time time,
                                            const QorString& messageID, int64_t serverSideTime, int64_t prevMsgTime)
{
    auto messenger = ptmanagers::messengerAdapter();
    // Unlike the single removal, an event without a message ID is dropped here, and an unknown
    // group keeps the bridge from being told.
    if (result != 0 || isEmpty(messageID) || !messenger || !messenger->getGroupByID(text(groupID)))
        return;
    const GroupEventTexts texts(*messenger);
    BatchRemoval batch;
    for (const GroupMember_s& record : removed) {
        if (isEmpty(record.jid))
            continue;
        // The bridge is called once per removed member, before the line exists, and also for a
        // member whose record has no name.
        if (auto b = bridge())
            b->onRemovedFromGroup(0, text(owner), text(groupID), text(record.jid), date(time));
        // One matching record is enough, and later records cannot clear the flag: for Bob, me and
        // Cy it goes false, true, true.
        batch.removedMe = batch.removedMe || texts.isMe(text(record.jid));
        batch.ownerLeft = batch.ownerLeft || record.jid == owner;
        if (!isEmpty(record.name))
            batch.names.push_back(text(record.name));
    }
    // Without a name there is no line, although the bridge has already been told of the removals
    // above.
    if (batch.names.empty())
        return;
    auto line = groupLine(bridge(), text(groupID), messageID, time, serverSideTime, prevMsgTime,
                              msgtype::kMemberRemoved);
    line.body = batchRemovedText(texts, batch, text(owner));
    // batchRemovedText returns an empty text when nothing should be said, and an empty line must
    // not be stored.
    if (line.body.empty())
        return;
    const std::string stored = line.store();
    if (!batch.removedMe)
        line.tell(stored, msgtype::kMemberRemoved, std::nullopt);
}

void VMIMMessageSink::OnGroupDeletedByAdmin(const QorString& groupID, const QorString& groupName, Qor::Time time)
{
    if (isEmpty(groupID) || isEmpty(groupName))
        return;
    // The event does not say who deleted the group, so the owner is passed as absent. The alert
    // comes after the bridge has been told.
    if (auto b = bridge())
        b->onDeleteGroup(0, std::nullopt, text(groupID), date(time));
    showDeletedByAdmin(text(groupName));
}

void VMIMMessageSink::OnGroupRemoved(uint32_t result, const QorString& owner, const QorString& groupID,
                                     int32_t /*reason*/, Qor::Time time)
{
    // A failed removal is dropped here, so the bridge can be given a fixed 0.
    if (result != 0 || isEmpty(groupID))
        return;
    if (auto b = bridge())
        b->onDeleteGroup(0, text(owner), text(groupID), date(time));
}

void VMIMMessageSink::OnGroupAdminChanged(int32_t result, const QorString& owner, const QorString& groupID,
                                          const IDList& newAdmins, Qor::Time time, const QorString& messageID,
                                          int64_t serverSideTime, int64_t prevMsgTime)
{
    if (result != 0 || isEmpty(groupID))
        return;
    // Told before the messenger is needed, so the group's information is refreshed even when no
    // line can be written.
    if (auto b = bridge())
        b->onGroupInfoChangedWithId(text(groupID));
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger)
        return;
    const GroupEventTexts texts(*messenger);
    // Looked up once for all new admins. If the owner is unknown, the loop skips every entry and
    // writes no lines; an unknown admin costs just that admin's line.
    auto ownerBuddy = texts.buddy(text(owner));
    for (const QorString& admin : newAdmins) {
        auto adminBuddy = texts.buddy(text(admin));
        if (!adminBuddy || !ownerBuddy)
            continue;
        auto line = groupLine(bridge(), text(groupID), messageID, time, serverSideTime, prevMsgTime,
                              msgtype::kNotice);
        // People without a screen name appear by their ID, so the sentence always has something to
        // show for both of them.
        line.body = adminChangedText(texts, text(owner), nameOr(ownerBuddy, ownerBuddy->getJid().value_or("")),
                                     text(admin), nameOr(adminBuddy, text(admin)));
        line.storeAndTell(msgtype::kNotice, text(owner));
    }
}

// Passes the change on without writing a line, since the event does not say what changed.
void VMIMMessageSink::OnGroupInfoChanged(const QorString& sessionID)
{
    if (isEmpty(sessionID))
        return;
    if (auto b = bridge())
        b->onGroupInfoChangedWithId(text(sessionID));
}

// A failed join still reaches the bridge, but writes no line saying I joined.
void VMIMMessageSink::OnJoinRoomResult(const QorString& roomID, int32_t result)
{
    if (isEmpty(roomID))
        return;
    if (auto b = bridge())
        b->OnJoinRoom(text(roomID), result);
    auto messenger = ptmanagers::messengerAdapter();
    if (result != 0 || !messenger)
        return;
    // Built by hand because this event brings no message ID or server times for groupLine; the
    // time is taken from the local clock.
    IMSystemMessage line;
    line.sessionID = text(roomID);
    line.body = VPBundleHelper::localizedString("LN_You_joined_group_39867");
    line.time = base::Date::now();
    line.type = msgtype::kNotice;
    line.bridge = bridge();
    line.storeAndTell(msgtype::kNotice, messenger->getMySelfJID());
}
