#pragma once

#include <memory>

#include "VCommonUI/VMTrackingView.h"

// A tracking view that redraws as the pointer enters and leaves it, for
// backgrounds and rows that look different while hovered. Subclasses that
// react further override mouseEntered/mouseExited and call these.
class VMTrackingViewOutSide : public VMTrackingView {
public:
    static std::shared_ptr<VMTrackingViewOutSide> create(const ui::Rect& frame = {});

    void setHovered(bool hovered) override;

protected:
    explicit VMTrackingViewOutSide(const ui::Rect& frame) : VMTrackingView(frame) { }
};
