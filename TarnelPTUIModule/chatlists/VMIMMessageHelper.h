#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Object.h"

class VMIMMsgSinkWrapper;
class VPFriend;

// The chat lists' message helper.
//
// Not built yet: only what the sink asks of it, doing nothing.
class VMIMMessageHelper : public base::Object {
public:
    virtual void onDeviceStatusChanged(uint32_t /*status*/, uint32_t /*result*/, uint32_t /*handle*/) { }
    virtual void cleanup() { }
    // The sink bridge, or nil before messaging is set up.
    virtual std::shared_ptr<VMIMMsgSinkWrapper> imSinkWrapper() { return nullptr; }
    // Makes the sink bridge when missing and registers it.
    virtual void resetIMSink() { }
    // The contact the user-list events know for the JID; nil when none.
    virtual std::shared_ptr<VPFriend> getUserByJID(const std::string& /*jid*/) { return nullptr; }

protected:
    VMIMMessageHelper() = default;
};
