#pragma once

#include <cstdint>
#include <memory>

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
    // What the sharing hub asks: sharing the current (YES) or the next
    // camera in the window, and stopping it.
    virtual void startShareCamera(bool /*current*/) { }
    virtual void adjustWindowFrame() { }
    virtual void showWindow() { }
    virtual void stopShareCamera() { }
    virtual void orderOut() { }
    // The screen of the camera window; null without one.
    virtual std::shared_ptr<ui::Screen> getShareCameraScreen() const { return nullptr; }
    virtual void cleanUp() { }

protected:
    VMShareCameraMgr() = default;
};
