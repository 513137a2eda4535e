#pragma once

#include <memory>

#include "base/Object.h"

// The sign-in window's controller.
//
// Not built yet: only what the module's core asks of it, doing nothing.
class VPLoginWindowController : public base::Object {
public:
    static std::shared_ptr<VPLoginWindowController> create();

    // Brings the pre-meeting windows back after a click on the dock icon.
    virtual void handleReopen(bool /*reopenActivity*/) { }

protected:
    VPLoginWindowController() = default;
};
