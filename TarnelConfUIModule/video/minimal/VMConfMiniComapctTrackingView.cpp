/*
 * Passes each hover change on to the minimal-mode manager and paints the strip behind the mini
 * toolbar. The manager is held weakly, so once it is gone, or after cleanup, hovering still
 * reaches the base class but is reported to nobody.
 */
#include "video/minimal/VMConfMiniComapctTrackingView.h"

#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "video/VMConfMinimalVideoMgr.h"

std::shared_ptr<VMConfMiniComapctTrackingView>
VMConfMiniComapctTrackingView::create(const ui::Rect& frame, const std::shared_ptr<VMConfMinimalVideoMgr>& sink)
{
    std::shared_ptr<VMConfMiniComapctTrackingView> view(new VMConfMiniComapctTrackingView(frame));
    view->m_sink = sink;
    return view;
}

void VMConfMiniComapctTrackingView::setHovered(bool hovered)
{
    // The base class takes the new state before the manager hears of it.
    VMTrackingView::setHovered(hovered);
    if (auto sink = m_sink.lock())
        sink->setIsCompactTracking(hovered);
}

void VMConfMiniComapctTrackingView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::colorWithCalibratedRed(0.12, 0.12, 0.12, 1.0));
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(bounds(), 4, 4));
}
