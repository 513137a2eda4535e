#pragma once

#include <cstdint>

#include "base/Object.h"

// The window of a camera shared as the screen.
//
// Not built yet: what the notification hub tells it is declared and does
// nothing; nothing creates it.
class VMShareCameraWindowController : public base::Object {
public:
    virtual void cameraChangedWithResult(int32_t /*result*/) { }

protected:
    VMShareCameraWindowController() = default;
};
