/*
 * Keeps a hover state up to date from a single tracking area: enter and exit both go through
 * setHovered, where derived views add their own reaction.
 */
#include "VCommonUI/VMTrackingView.h"

std::shared_ptr<VMTrackingView> VMTrackingView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMTrackingView>(new VMTrackingView(frame));
}

void VMTrackingView::updateTrackingAreas()
{
    auto owner = std::dynamic_pointer_cast<ui::Responder>(weak_from_this().lock());
    if (!owner)
        return; // still being made: the area comes when the view is placed
    // Replaces the previous area rather than adding to it, so repeated calls leave just one.
    if (m_trackingArea)
        removeTrackingArea(m_trackingArea.get());
    m_trackingArea = ui::TrackingArea::create(bounds(),
                                              ui::TrackingOption::MouseEnteredAndExited
                                                  | ui::TrackingOption::ActiveAlways | ui::TrackingOption::InVisibleRect,
                                              owner);
    addTrackingArea(m_trackingArea);
}

void VMTrackingView::mouseEntered(const ui::Event&) { setHovered(true); }

void VMTrackingView::mouseExited(const ui::Event&) { setHovered(false); }
