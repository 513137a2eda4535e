/*
 * Adds redrawing to the hover tracking of its base, asking for it only when the hover state
 * changes.
 */
#include "VCommonUI/VMTrackingBaseView.h"

std::shared_ptr<VMTrackingBaseView> VMTrackingBaseView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMTrackingBaseView>(new VMTrackingBaseView(frame));
}

void VMTrackingBaseView::setHovered(bool hovered)
{
    // Compared before the base call, which overwrites the old state.
    const bool changed = hovered != this->hovered();
    VMTrackingView::setHovered(hovered);
    if (changed)
        setNeedsDisplay(true);
}

void VMTrackingBaseView::cleanup()
{
    if (const ui::TrackingAreaRef& area = trackingArea())
        removeTrackingArea(area.get());
    VMTrackingView::setHovered(false);
}
