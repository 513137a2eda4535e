#pragma once

#include <memory>

#include "base/Object.h"

class VMSIPWarningDlgController;

// The phone-call side of the module (SIP calls through the assistant).
//
// Not built yet: only what the module's core asks of it, answering nil.
class VMSIPCallHelper : public base::Object {
public:
    static std::shared_ptr<VMSIPCallHelper> create();

    // The warning shown before entering a meeting during a call, or nil.
    virtual VMSIPWarningDlgController* sipWarningDlgMgr() { return nullptr; }

protected:
    VMSIPCallHelper() = default;
};
