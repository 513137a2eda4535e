/*
 * Ties one tracking area to the view's time in a window and turns its enter and exit events into a
 * hover flag. Each event asks for a redraw, and the divider drawing then picks the standard look
 * or a white fill from the flag. The area is dropped before the view changes window and made again
 * once it is in one.
 */
#include "chat/window/VPSplitView.h"

#include <algorithm>

#include "ui/Color.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VPSplitView> VPSplitView::create(const ui::Rect& frame)
{
    std::shared_ptr<VPSplitView> view(new VPSplitView(frame));
    // The constructor hands the frame to the base class as it is, so it is set again here to apply
    // the minimum height.
    view->setFrame(frame);
    return view;
}

VPSplitView::~VPSplitView()
{
    destroyTrackingArea();
}

void VPSplitView::setFrame(const ui::Rect& frame)
{
    ui::Rect raised = frame;
    // A height of 60 is raised to 100; the width stays as given.
    raised.size.height = std::max(raised.size.height, kMinimumHeight);
    ui::SplitView::setFrame(raised);
}

void VPSplitView::drawDividerInRect(const ui::Rect& rect)
{
    if (m_hovered)
        return ui::SplitView::drawDividerInRect(rect);
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(ui::Color::whiteColor());
        context->fillRect(rect);
    }
}

void VPSplitView::createTrackingArea()
{
    if (!m_trackingArea) {
        const ui::Rect b = bounds();
        // The area needs a shared owner; when none can be locked, no area is made.
        auto owner = std::dynamic_pointer_cast<ui::Responder>(weak_from_this().lock());
        if (!owner)
            return;
        m_trackingArea = ui::TrackingArea::create(
            ui::Rect(b.origin.x + 1, b.origin.y + 1, b.size.width - 2, b.size.height - 2),
            ui::TrackingOption::MouseEnteredAndExited | ui::TrackingOption::ActiveAlways | ui::TrackingOption::InVisibleRect,
            owner);
    }
    // The area is kept between calls, so it is added just when the view does not hold it already.
    if (std::ranges::find(trackingAreas(), m_trackingArea) == trackingAreas().end())
        addTrackingArea(m_trackingArea);
}

void VPSplitView::destroyTrackingArea()
{
    if (!m_trackingArea)
        return;
    removeTrackingArea(m_trackingArea.get());
    m_trackingArea = nullptr;
}

void VPSplitView::updateTrackingAreas()
{
    ui::SplitView::updateTrackingAreas();
    if (window())
        createTrackingArea();
    else
        destroyTrackingArea();
}

void VPSplitView::viewWillMoveToWindow(ui::Window* newWindow)
{
    ui::SplitView::viewWillMoveToWindow(newWindow);
    destroyTrackingArea();
}

void VPSplitView::viewDidMoveToWindow()
{
    ui::SplitView::viewDidMoveToWindow();
    if (window())
        createTrackingArea();
}

void VPSplitView::mouseEntered(const ui::Event& /*event*/)
{
    m_hovered = true;
    setNeedsDisplay(true);
}

void VPSplitView::mouseExited(const ui::Event& /*event*/)
{
    m_hovered = false;
    setNeedsDisplay(true);
}
