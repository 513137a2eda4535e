#pragma once

#include <memory>

#include "base/Object.h"

// The link to the assistant process (phone calls, headsets): its messages are
// drained on the idle tick.
//
// Not built yet: there is no shared instance unless a test puts one in place,
// so the calls on it do nothing.
class VMAssistantProcessHelper : public base::Object {
public:
    // Null while there is none.
    static VMAssistantProcessHelper* sharedInstance();
    // Puts `helper` in the shared instance's place (null drops it).
    static void setSharedInstance(std::shared_ptr<VMAssistantProcessHelper> helper);

    // Drains and dispatches the messages the assistant link queued.
    virtual void energizeIdleProcess() { }
    // The application ends: the link to the assistant goes.
    virtual void onAppWilTerm() { }

protected:
    VMAssistantProcessHelper() = default;
};
