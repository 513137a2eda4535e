#pragma once

#include <memory>

#include "base/Object.h"

class VMSIPCallItem;

// The window of an incoming phone call, which the user accepts or declines.
//
// Not built yet: only what the SIP call helper tells it, doing nothing. The
// helper does not make one until it is built.
class VMIncomingCallMgr : public base::Object {
public:
    using Item = std::shared_ptr<VMSIPCallItem>;

    virtual void cleanUp() { }
    virtual void closeWindow() { }
    virtual void incomesACall(const Item& /*call*/) { }
    virtual void onReceivedCall(const Item& /*call*/) { }
    virtual void onDeclinedCall(const Item& /*call*/) { }

protected:
    VMIncomingCallMgr() = default;
};
