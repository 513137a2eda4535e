#pragma once

#include <cstdint>
#include <string>

// What the camera-control notice window asks of its action delegate: the
// local user's answers to camera-control requests, and the tips it shows.
class VMRemoteCameraControlActionProtocol {
public:
    virtual ~VMRemoteCameraControlActionProtocol() = default;

    virtual void onActionRequestControl(uint32_t userId) = 0;
    virtual void onActionGiveUpControl(uint32_t userId) = 0;
    virtual void onActionApproveControl(uint32_t userId) = 0;
    virtual void onActionDeclineControl(uint32_t userId) = 0;
    virtual void showCameraControlTip(const std::string& text) = 0;
};
