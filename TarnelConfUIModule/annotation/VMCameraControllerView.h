#pragma once

#include <cstdint>

#include "base/Object.h"
#include "ui/Forward.h"

namespace ui {
class Event;
}

// The camera-control pad laid over a video view: direction and
// magnification buttons that steer another participant's camera.
//
// Not built yet: its operations are declared, doing nothing and answering
// NO; nothing creates the pad, so the camera-control object holds none.
class VMCameraControllerView : public base::Object {
public:
    virtual void showControllerWithParentView(const ui::ViewRef& /*parent*/, uint32_t /*userId*/) { }
    virtual void hideController() { }
    virtual void superViewDidHidden() { }
    virtual void showZoomButtons() { }
    virtual void hideZoomButtons() { }
    virtual bool isMouseInControllerView() const { return false; }
    virtual void receiveEvent(const ui::Event& /*event*/) { }
    virtual void cleanup() { }

protected:
    VMCameraControllerView() = default;
};
