#pragma once

#include <cstdint>
#include <memory>

#include "ui/Forward.h"

// What the sharing hub and its neighbours ask of the window of a shared
// second camera (the camera share window controller in camera/): the hub
// makes it on the first camera share and keeps it.
class VMShareCameraMgr {
public:
    virtual ~VMShareCameraMgr() = default;

    // The camera window; null before it is made.
    virtual ui::WindowRef window() const = 0;
    // The camera list changed (the device layer's result: 0 the share
    // stops, 2 nothing, another value: the shared camera may have gone).
    virtual void cameraChangedWithResult(int32_t result) = 0;
    // Renders the current (YES) or the next camera; YES when it started.
    virtual bool startShareCamera(bool current) = 0;
    // Stops rendering; YES when the video interface was asked.
    virtual bool stopShareCamera() = 0;
    virtual void adjustWindowFrame() = 0;
    virtual void showWindow() = 0;
    virtual void orderOut() = 0;
    // The screen of the camera window; null without one.
    virtual std::shared_ptr<ui::Screen> getShareCameraScreen() const = 0;
    virtual void cleanUp() = 0;

protected:
    VMShareCameraMgr() = default;
    VMShareCameraMgr(const VMShareCameraMgr&) = default;
    VMShareCameraMgr& operator=(const VMShareCameraMgr&) = default;
};
