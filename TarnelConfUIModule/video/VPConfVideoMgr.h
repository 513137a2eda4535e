#pragma once

#include <cstdint>

#include "base/Object.h"

// The meeting's video manager, held by the central UI manager.
//
// Not built yet: only what the in-meeting sink asks is declared, doing nothing
// and answering NO; the UI manager holds none, so the calls reach nothing.
class VPConfVideoMgr : public base::Object {
public:
    virtual void updateActiveVideo() { }
    virtual void onConfReady() { }
    virtual void cleanUp() { }
    virtual void unmuteMyVideo() { }
    virtual void onMyVideo() { }
    virtual void updateRemoteCameraController() { }
    virtual void cameraChangedWithResult(int32_t /*result*/) { }
    virtual void confFailedWithError(int32_t /*error*/) { }

protected:
    VPConfVideoMgr() = default;
};
