#pragma once

#include "ui/Forward.h"
#include "ui/Geometry.h"

// The chat windows' shared tooltip.
//
// Not built yet: nothing makes the shared tooltip, so sharedInstance() is nil
// and there is nothing to release.
class VMChatToolTipMgr {
public:
    virtual ~VMChatToolTipMgr() = default;
    static VMChatToolTipMgr* sharedInstance() { return nullptr; }
    static void releaseSharedInstance() { }
    // Type 1: the timed-chat explanation.
    virtual void showToolTipAtPoint(ui::Point /*screenPoint*/, const ui::WindowRef& /*parent*/, int /*tooltipType*/) { }
    virtual void tryToCloseTipWindow(const ui::WindowRef& /*window*/) { }
};
