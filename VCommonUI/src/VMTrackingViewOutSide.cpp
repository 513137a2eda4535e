/*
 * A hover-tracking view that asks for a redraw on every setHovered call, even when the state stays
 * the same.
 */
#include "VCommonUI/VMTrackingViewOutSide.h"

std::shared_ptr<VMTrackingViewOutSide> VMTrackingViewOutSide::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMTrackingViewOutSide>(new VMTrackingViewOutSide(frame));
}

void VMTrackingViewOutSide::setHovered(bool hovered)
{
    VMTrackingView::setHovered(hovered);
    setNeedsDisplay(true);
}
