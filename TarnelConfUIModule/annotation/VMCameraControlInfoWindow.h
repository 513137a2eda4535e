#pragma once

#include <cstdint>
#include <memory>

#include "annotation/VMRemoteCameraControlActionProtocol.h"
#include "base/Object.h"

// The camera-control notice window: requests, approvals, refusals and
// give-up notices, with Approve and Decline on a received request.
//
// Not built yet: the notices are declared and show nothing; nothing creates
// the window, so the camera-control object holds none.
class VMCameraControlInfoWindow : public base::Object {
public:
    void setActionDelegate(std::weak_ptr<VMRemoteCameraControlActionProtocol> delegate) { m_actionDelegate = std::move(delegate); }
    std::shared_ptr<VMRemoteCameraControlActionProtocol> actionDelegate() const { return m_actionDelegate.lock(); }

    virtual void showRequestControlUI(uint32_t /*userId*/) { }
    virtual void showReceivedControlUI(uint32_t /*userId*/) { }
    virtual void showRequestApprovedUI(uint32_t /*userId*/) { }
    virtual void showRequestDeclinedUI(uint32_t /*userId*/) { }
    virtual void showControlGaveupUI(uint32_t /*userId*/) { }
    virtual void cleanup() { }

protected:
    VMCameraControlInfoWindow() = default;

private:
    std::weak_ptr<VMRemoteCameraControlActionProtocol> m_actionDelegate;
};
