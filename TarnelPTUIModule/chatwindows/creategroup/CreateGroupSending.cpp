// Sending the create-group window's request: the no-network sheet, the
// member list, the name and the create or edit call.
#include "chatwindows/VMChatCreateGroupWindowController.h"

#include "VCommonUI/VMMaxLengthTextField.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "base/StringFormat.h"
#include "chatwindows/imcontent/IMContentAccess.h"
#include "core/VMBuddyAdapter.h"
#include "messaging/VMChatContactItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "messaging/VPFriend.h"
#include "ui/Window.h"


namespace {

// These types go with create calls only; an edit passes on the flag the group already has.
constexpr int32_t kGroupSendNewChatGroupType = 48;
constexpr int32_t kGroupSendGroupGroupType = 12;
constexpr const char* kGroupSendFriendDoubleClick = "FriendDoubleClick";
// The generated name when either person's name is unknown (not localized).
constexpr const char* kGroupSendPlainChatName = "Chat";

} // namespace

// Collects the member JIDs, hands them to sendCreateOrEdit() and closes. A bad connection stops
// this early; with no messenger at all nothing is sent, but the window still closes.
void VMChatCreateGroupWindowController::createGroup()
{
    VMMessengerAdapter* im = imcontent::messenger();
    if (im && !im->isConnectionGood()) {
        m_alertMessage->setStringValue(VPBundleHelper::localizedString(
            m_isCreate ? "Can't create a new group, please check your network." : "Can't edit the group, please check your network."));
        // Returning before close() keeps the window with its name and members, so the user can try
        // again after dismissing the sheet.
        window()->beginSheet(m_alertWindow);
        return;
    }
    IDs members;
    // People without a JID are left out of the request.
    for (const auto& item : m_listContacts)
        if (item->friendInfo() && item->friendInfo()->JID())
            members.push_back(*item->friendInfo()->JID());
    // In new-chat mode m_groupId is the JID of the other person in the chat, who has to be in the
    // new group too.
    if (m_groupType == kNewChatMode)
        members.push_back(m_groupId);
    if (im)
        if (const std::string mine = im->getMySelfJID(); !mine.empty())
            members.push_back(mine);
    if (im)
        sendCreateOrEdit(members);
    // Has to come after sending: windowWillClose() empties the member list that getGroupName()
    // reads.
    close();
}

// Uses the messenger unchecked, so it may be called only when there is one, as createGroup() makes
// sure.
void VMChatCreateGroupWindowController::sendCreateOrEdit(const IDs& members)
{
    VMMessengerAdapter* im = imcontent::messenger();
    const std::string name = m_groupType == kNewChatMode ? getGroupName() : m_groupName->stringValue();
    if (m_isCreate) {
        auto answer = im->createEditGroupChatWithId(m_groupId, name, members, true,
                                                    m_groupType == kNewChatMode ? kGroupSendNewChatGroupType : kGroupSendGroupGroupType);
        const base::Value* groupID = answer ? answer->find("groupID") : nullptr;
        // Only a group made from a chat is announced, and only if the answer holds a non-empty ID,
        // since the notification's "JID" is that ID.
        if (m_groupType == kNewChatMode && groupID && !groupID->stringValue().empty())
            base::NotificationCenter::defaultCenter()->post(kGroupSendFriendDoubleClick, base::Value(self<base::Object>()),
                                                            base::Dictionary { { "JID", base::Value(groupID->stringValue()) } });
        return;
    }
    // An edit of a group the messenger can't find sends nothing.
    if (auto group = im->getGroupByID(m_groupId))
        im->createEditGroupChatWithId(m_groupId, name, members, false, static_cast<int32_t>(group->flag()));
}

// "A, B, C" with one added person, "A, B & others" with more; "Chat" when
// either name is unknown.
std::string VMChatCreateGroupWindowController::getGroupName()
{
    VMMessengerAdapter* im = imcontent::messenger();
    auto myself = im ? im->getMyself() : nullptr;
    auto other = im ? im->getBuddyByJID(m_groupId) : nullptr;
    const std::string mine = myself ? myself->m_screenName.value_or("") : std::string();
    const std::string theirs = other ? other->m_screenName.value_or("") : std::string();
    // An empty member list gives "Chat" as well, which also guards front() below.
    if (m_listContacts.empty() || mine.empty() || theirs.empty())
        return kGroupSendPlainChatName;
    // The list holds the added people, without the chat partner: one entry gives three names, two
    // or more give the short form.
    if (m_listContacts.size() >= 2)
        return base::stringWithFormat("%@, %@ %@", { mine, theirs, VPBundleHelper::localizedString("& others") });
    const auto& added = m_listContacts.front()->friendInfo();
    // Prefers the friend's name and falls back to the email when the name is missing or empty.
    const std::string addedName = added && !added->friendName().value_or("").empty() ? *added->friendName()
                                                                                     : added ? added->email().value_or("") : std::string();
    return base::stringWithFormat("%@, %@, %@", { mine, theirs, addedName });
}
