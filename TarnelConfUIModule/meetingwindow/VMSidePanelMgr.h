#pragma once

#include "base/Object.h"

// The side panel docked at the right of the meeting window (participants and
// chat).
//
// Not built yet: only the widths the meeting window's geometry asks are
// declared, answering 0; nothing creates it.
class VMSidePanelMgr : public base::Object {
public:
    virtual float getSidePanelWidth() const { return 0; }
    virtual float getDefaultSidePanelWidth() const { return 0; }

protected:
    VMSidePanelMgr() = default;
};
