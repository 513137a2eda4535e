#pragma once

#include <memory>

#include "base/Object.h"

// The module's entry to the link with the assistant program (the phone's SIP
// stack): the idle pump drains what the assistant sent, and termination takes
// the link down. It holds nothing itself: the link's owner is the
// process-wide assistant manager.
class VMAssistantProcessHelper : public base::Object {
public:
    // Made on the first call.
    static VMAssistantProcessHelper* sharedInstance();
    // Puts `helper` in the shared instance's place (null: a fresh one is made
    // on the next call).
    static void setSharedInstance(std::shared_ptr<VMAssistantProcessHelper> helper);
    static std::shared_ptr<VMAssistantProcessHelper> create();

    // Delivers the messages the assistant's channel queued, on the main thread.
    virtual void energizeIdleProcess();
    // The application ends: the SIP call service goes, and the link with the
    // assistant, whose processes are asked to end.
    virtual void onAppWilTerm();

protected:
    VMAssistantProcessHelper() = default;
};
