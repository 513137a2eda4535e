#pragma once

#include "base/Object.h"
#include "ui/Geometry.h"

// The controller of the active-speaker view.
//
// Not built yet: only its base size, which the fixed-size layout is built
// from, is declared; nothing creates it.
class VPConfVideoActiveFrameViewController : public base::Object {
public:
    // 882 x 495.
    static ui::Size getBaseViewSize() { return { 882, 495 }; }

protected:
    VPConfVideoActiveFrameViewController() = default;
};
