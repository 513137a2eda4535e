#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"

class VPFriend;

// The create or edit group window, and the add-people window of a chat.
//
// Not built yet: only what the contacts-and-chats panel asks of it, doing
// nothing; the panel makes none until it is built.
class VMChatCreateGroupWindowController : public base::Object {
public:
    using FriendRef = std::shared_ptr<VPFriend>;
    using FriendList = std::vector<FriendRef>;
    using IDs = std::vector<std::string>;

    virtual bool isWindowVisible() { return false; }
    virtual void setWindowFrame(double /*x*/, double /*y*/, double /*width*/, double /*height*/) { }
    virtual void adjustToChatUI() { }
    virtual void initDataWithGroupID(const std::string& /*groupID*/, const std::string& /*creatorID*/) { }
    virtual void initDataWithGroupContacts(const FriendList& /*contacts*/, const std::string& /*groupName*/,
                                           const std::string& /*groupID*/, const std::string& /*creatorID*/,
                                           bool /*isCreate*/) { }
    virtual void hideList(bool /*hide*/) { }
    virtual void showWindow() { }
    virtual void resetFistResponder(bool /*isCreate*/) { }
    virtual void setCreatorId(const std::string& /*creatorID*/) { }
    virtual void setGroupID(const std::string& /*groupID*/) { }
    virtual void setOnline(bool /*online*/) { }
    virtual void updateUser(const FriendRef& /*user*/) { }
    virtual void updateAllContactsPresence() { }
    virtual void updateSearchResult() { }
    virtual void addSearchResultFromWeb(const FriendList& /*rows*/, const std::string& /*key*/) { }
    // The contacts its lists show now; nil when none.
    virtual std::optional<IDs> visableUserJids() { return std::nullopt; }
    virtual void cleanUp() { }

protected:
    VMChatCreateGroupWindowController() = default;
};
