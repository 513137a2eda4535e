#pragma once

#include <cstdint>

#include "base/Object.h"

// The closed-caption manager.
//
// Not built yet: the caption window's follow-ups of the meeting window and
// the typist change are declared and do nothing; nothing creates it.
class VMClosedCaptionMgr : public base::Object {
public:
    // The caption window follows the meeting window's place and its parent.
    virtual void try2UpdateCCRecvWndPosAndParentWnd() { }
    virtual void updateCCRecvWndPosition() { }
    // Assigns or withdraws the caption typist.
    virtual void onChangeCCEditor(int32_t /*userId*/) { }

protected:
    VMClosedCaptionMgr() = default;
};
