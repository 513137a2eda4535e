#pragma once

#include "base/Object.h"

// The breakout-room manager.
//
// Not built yet: only whether the local user is in a breakout room, or hosts
// one, is declared, answering NO; nothing creates it.
class VMBreakoutSessionMgr : public base::Object {
public:
    virtual bool isBOHost() const { return false; }
    virtual bool isBOSession() const { return false; }

protected:
    VMBreakoutSessionMgr() = default;
};
