#pragma once

// A view that raises the camera-control pad laid over it above its own
// bottom controls.
class VMCameraControllerParent {
public:
    virtual ~VMCameraControllerParent() = default;
    // How far above the usual place the pad sits.
    virtual double extraHeightBottomForController() const = 0;
};
