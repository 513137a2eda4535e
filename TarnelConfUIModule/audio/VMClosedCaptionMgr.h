#pragma once

#include "base/Object.h"

// The closed-caption manager.
//
// Not built yet: the caption window's follow-ups of the meeting window are
// declared and do nothing; nothing creates it.
class VMClosedCaptionMgr : public base::Object {
public:
    // The caption window follows the meeting window's place and its parent.
    virtual void try2UpdateCCRecvWndPosAndParentWnd() { }
    virtual void updateCCRecvWndPosition() { }

protected:
    VMClosedCaptionMgr() = default;
};
