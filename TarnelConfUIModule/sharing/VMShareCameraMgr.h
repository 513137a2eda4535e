#pragma once

#include <cstdint>

#include "base/Object.h"
#include "ui/Forward.h"

// Sharing a second camera: its window, held by the share manager.
//
// Not built yet: only what the query helper asks is declared (no window).
class VMShareCameraMgr : public base::Object {
public:
    virtual ui::WindowRef window() const { return nullptr; }
    // The camera list changed (result from the device layer).
    virtual void cameraChangedWithResult(int32_t /*result*/) { }

protected:
    VMShareCameraMgr() = default;
};
