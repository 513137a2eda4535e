#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"

class VPFriend;

// The add-contact window.
//
// Not built yet: only what the contacts-and-chats panel asks of it, doing
// nothing; the panel makes none until it is built.
class VMPTAddBuddyWindowController : public base::Object {
public:
    virtual bool isWindowVisible() { return false; }
    virtual void centerAndShow() { }
    // A directory search by key came back with these contacts.
    virtual void onSearchByKeyBack(const std::string& /*key*/, const std::vector<std::shared_ptr<VPFriend>>& /*result*/) { }
    // A buddy search came back with these JIDs.
    virtual void onSearchBuddyBack(const std::string& /*key*/, const std::vector<std::string>& /*jids*/) { }
    virtual void cleanUp() { }

protected:
    VMPTAddBuddyWindowController() = default;
};
