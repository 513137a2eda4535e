#pragma once

#include "base/Object.h"
#include "ui/Geometry.h"

// The instructions to trust this computer on an iPhone or iPad shared by
// cable, in a window of its own.
//
// Not built yet: what the sharing hub asks is declared and does nothing;
// the hub makes none until the window is built.
class VMTrustComputerIndication : public base::Object {
public:
    virtual void setFrameOrigin(ui::Point /*origin*/) { }
    virtual void makeKeyAndOrderFront() { }
    virtual void close() { }
    virtual bool isVisible() const { return false; }
    virtual void cleanUp() { }

protected:
    VMTrustComputerIndication() = default;
};
