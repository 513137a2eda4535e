#pragma once

#include "base/Object.h"

// The breakout-room manager, held by the central UI manager.
//
// Not built yet: only the role questions of the leave window are declared,
// answering NO; the UI manager holds none, so callers get NO.
class VMBreakoutSessionMgr : public base::Object {
public:
    virtual bool isBOHost() const { return false; }
    virtual bool isBOSession() const { return false; }

protected:
    VMBreakoutSessionMgr() = default;
};
