#pragma once

#include "base/Object.h"

// The container of the toolbar's indicator buttons (unpin, camera control).
//
// Not built yet: what the quick-start screen asks of it is declared and does
// nothing; nothing creates it.
class VPConfButtonContainer : public base::Object {
public:
    // Hides the camera-control indicator and lays the container out again.
    virtual void hideCameraButton() { }
    virtual void updateBroadcastView() { }
    virtual void webinarBroadcasted() { }
    virtual void updateTimeClockStatus() { }
    virtual void updateLeaderShipStatus(bool /*relayout*/) { }
    virtual void updateKubiButton() { }

protected:
    VPConfButtonContainer() = default;
};
