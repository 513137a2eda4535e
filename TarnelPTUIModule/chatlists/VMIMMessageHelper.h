#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"

class VMIMMsgSinkWrapper;
class VMIMUserListEvents;
class VPFriend;

// The chat lists' message helper.
//
// Not built yet beyond what the sink and the chat lists ask of it: the
// contact queries go to the sink bridge's buddy-list events; the rest does
// nothing.
class VMIMMessageHelper : public base::Object {
public:
    using FriendList = std::vector<std::shared_ptr<VPFriend>>;

    virtual void onDeviceStatusChanged(uint32_t /*status*/, uint32_t /*result*/, uint32_t /*handle*/) { }
    virtual void cleanup() { }
    // The sink bridge, or nil before messaging is set up.
    virtual std::shared_ptr<VMIMMsgSinkWrapper> imSinkWrapper() { return nullptr; }
    // Makes the sink bridge when missing and registers it.
    virtual void resetIMSink() { }

    // ---- Asked of the bridge's buddy-list events; nil without them ----
    std::shared_ptr<VPFriend> getMyInfo();
    // The contact the buddy-list events know for the JID.
    std::shared_ptr<VPFriend> getUserByJID(const std::string& jid);
    std::optional<FriendList> getAllUsersArray();

protected:
    VMIMMessageHelper() = default;

private:
    std::shared_ptr<VMIMUserListEvents> userListEvents();
};
