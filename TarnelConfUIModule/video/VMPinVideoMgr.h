#pragma once

#include <cstdint>

#include "base/Object.h"

// Pins and click-to-switch of the meeting's videos, held by the central UI
// manager.
//
// Not built yet: what the video views ask of it is declared, doing nothing
// and answering NO; the UI manager hands out none.
class VMPinVideoMgr : public base::Object {
public:
    virtual bool isInClick2SwitchMode() const { return false; }
    // The user whose video the local user's floating tile shows.
    virtual uint32_t getRealThumbnailVideoUserId(uint32_t /*userId*/) const { return 0; }
    virtual void pinToFocusWnd(uint32_t /*userId*/) { }
    virtual void unpinFoucsWnd() { }
    virtual void pinToAuxWnd(uint32_t /*userId*/) { }
    virtual void unpinAuxWnd() { }
    virtual void showUnlockBtnOnMainWnd(bool /*show*/) { }
    virtual void showUnlockBtnOnAuxWnd(bool /*show*/) { }
    virtual bool isUserSpotlighted(uint32_t /*userId*/) const { return false; }
    virtual void cancelSpotlightUser(uint32_t /*userId*/) { }
    // Recomputes whether a double click switches the pinned video.
    virtual void calcDoubleClickToSwitchStatus() { }

protected:
    VMPinVideoMgr() = default;
};
