#pragma once

#include <cstdint>

#include "base/Object.h"

// Far-end camera control, held by the central UI manager.
//
// Not built yet: only what the in-meeting sink asks is declared, doing nothing
// and answering NO; the UI manager holds none, so the calls reach nothing.
class VMCameraControlHelper : public base::Object {
public:
    virtual void onRespondSwitchCamera() { }
    virtual void onUserRequestedCameraControl(uint32_t userId) { (void)userId; }
    virtual void onUserDeclinedCameraControl(uint32_t userId, uint32_t reason) { (void)userId, (void)reason; }
    virtual void onUserApprovedCameraControl(uint32_t userId) { (void)userId; }
    virtual void onUserGaveupCameraControl(uint32_t userId) { (void)userId; }

protected:
    VMCameraControlHelper() = default;
};
