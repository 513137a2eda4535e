#pragma once

#include <cstdint>

#include "base/Object.h"

// The minimal video window.
//
// Not built yet: what the meeting window manager asks of it is declared and
// does nothing; the manager's factory makes none.
class VMConfMinimalVideoMgr : public base::Object {
public:
    virtual void showMinimalVideo() { }
    virtual void hideMinimalVideo() { }
    virtual void forceUpdateAllVideos() { }
    virtual void updateMinimalVideoUser() { }
    virtual void updateVideo() { }
    virtual void activeSpeakerChanged() { }
    virtual void destroyAllRenders() { }
    virtual void cleanup() { }
    // A participant changed (VPConfUIMgr).
    virtual void updateVideoWithId(uint32_t /*userId*/, int32_t /*type*/) { }

protected:
    VMConfMinimalVideoMgr() = default;
};
