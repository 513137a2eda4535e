#pragma once

#include "base/Object.h"

// The side panel docked at the right of the meeting window (participants and
// chat).
//
// Not built yet: the widths the meeting window's geometry asks and what the
// meeting window manager asks of it are declared, answering 0 and doing
// nothing; nothing creates it.
class VMSidePanelMgr : public base::Object {
public:
    virtual float getSidePanelWidth() const { return 0; }
    virtual float getDefaultSidePanelWidth() const { return 0; }
    virtual void relayoutSplitView() { }
    virtual void hideDraggingView() { }
    virtual void cleanUp() { }

protected:
    VMSidePanelMgr() = default;
};
