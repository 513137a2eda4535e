#pragma once

#include <memory>

#include "base/Object.h"
#include "ui/Forward.h"

// The process-wide menu of actions on one participant.
//
// Not built yet: the shared controller is the one a test puts in place (none
// otherwise), and its reaction to monitored mouse events does nothing.
class VPMenuWindowController : public base::Object {
public:
    static VPMenuWindowController* sharedMenuWindowController();
    static void setSharedMenuWindowControllerForTesting(std::shared_ptr<VPMenuWindowController> controller);

    virtual void receiveCGEvent(const ui::Event& /*event*/) { }

protected:
    VPMenuWindowController() = default;
};
