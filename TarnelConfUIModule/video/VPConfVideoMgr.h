#pragma once

#include "base/Object.h"

// The meeting's own-video manager, made by the meeting video area.
//
// Not built yet: what the video area and the meeting window manager ask of
// it is declared and does nothing; the video area makes none.
class VPConfVideoMgr : public base::Object {
public:
    virtual void onConfReady() { }
    virtual void cleanUp() { }
    virtual void unmuteMyVideo() { }

protected:
    VPConfVideoMgr() = default;
};
