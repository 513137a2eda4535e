#pragma once

// The chat windows' shared tooltip.
//
// Not built yet: nothing makes the shared tooltip, so there is nothing to release.
class VMChatToolTipMgr {
public:
    static void releaseSharedInstance() { }
};
