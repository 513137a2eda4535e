#pragma once

#include <memory>

#include "VCommonUI/VPTrackingButton.h"

// The small close cross of a manual-close tip: two diagonals of the 12 x 12
// square at its top-right corner, darker while hovered.
class VPCloseButton : public VPTrackingButton {
public:
    static std::shared_ptr<VPCloseButton> create(const ui::Rect& frame);

    void drawRect(const ui::Rect& dirtyRect) override;
    void drawCross();

protected:
    using VPTrackingButton::VPTrackingButton;
};
