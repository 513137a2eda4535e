#pragma once

#include "base/Object.h"

// The toolbar's indicator buttons (camera control, camera mount, unpin ...).
//
// Not built yet: what the video views ask of it is declared and does
// nothing; the toolbar controller hands out none.
class VPConfButtonContainer : public base::Object {
public:
    virtual void updateKubiButton() { }
    virtual void updateCameraButton() { }
    virtual void showCameraButton() { }
    virtual void hideCameraButton() { }
    virtual void hideUnlockButton() { }
    virtual void updateShowSelfView() { }

protected:
    VPConfButtonContainer() = default;
};
