#include "chatlists/VMIMMessageHelper.h"

#include "messaging/VMIMMsgSinkWrapper.h"
#include "messaging/VMIMUserListEvents.h"

std::shared_ptr<VMIMUserListEvents> VMIMMessageHelper::userListEvents()
{
    auto bridge = imSinkWrapper();
    return bridge ? bridge->userListEvents() : nullptr;
}

std::shared_ptr<VPFriend> VMIMMessageHelper::getMyInfo()
{
    auto events = userListEvents();
    return events ? events->getMyInfo() : nullptr;
}

std::shared_ptr<VPFriend> VMIMMessageHelper::getUserByJID(const std::string& jid)
{
    auto events = userListEvents();
    return events ? events->getUserByJID(jid) : nullptr;
}

std::optional<VMIMMessageHelper::FriendList> VMIMMessageHelper::getAllUsersArray()
{
    auto events = userListEvents();
    return events ? events->getAllUsersArray() : std::nullopt;
}
