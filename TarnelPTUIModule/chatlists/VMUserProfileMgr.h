#pragma once

#include <memory>

#include "base/Object.h"

class VPFriend;

// The contacts' profile cards.
//
// Not built yet: only what the chat manager asks of it, doing nothing.
class VMUserProfileMgr : public base::Object {
public:
    virtual void try2UpdateProfileInfo(const std::shared_ptr<VPFriend>& /*user*/) { }
    virtual void closeProfileWindow() { }
    virtual void cleanUp() { }

protected:
    VMUserProfileMgr() = default;
};
