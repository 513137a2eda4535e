#pragma once

#include <cstdint>

#include "base/Object.h"

// Pins and spotlights of the meeting's videos, held by the central UI manager.
//
// Not built yet: what the waiting room asks of it is declared, answering NO
// and doing nothing; nothing creates it.
class VMPinVideoMgr : public base::Object {
public:
    // Clears the meeting window's pinned video.
    virtual void unpinFoucsWnd() { }
    // Clears the second-screen window's pinned video (dual-monitor mode only).
    virtual void unpinAuxWnd() { }
    virtual bool isUserSpotlighted(uint32_t /*userId*/) const { return false; }
    virtual void cancelSpotlightUser(uint32_t /*userId*/) { }
    // Recomputes whether a double click switches the pinned video.
    virtual void calcDoubleClickToSwitchStatus() { }

protected:
    VMPinVideoMgr() = default;
};
