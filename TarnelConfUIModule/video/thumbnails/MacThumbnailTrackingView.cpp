/*
 * Keeps a hover flag in step with the pointer through a tracking area whose life follows the
 * view's window. Entering a window or a tracking-area update creates the area, and any window move
 * first drops it. Enter and exit events then set or clear the flag and ask for a redraw, while
 * hiding clears it without one.
 */
#include "video/thumbnails/MacThumbnailTrackingView.h"

#include <algorithm>

MacThumbnailTrackingView::MacThumbnailTrackingView(const ui::Rect& frame) : ui::View(frame) { }

std::shared_ptr<MacThumbnailTrackingView> MacThumbnailTrackingView::create(const ui::Rect& frame)
{
    // The observer is added after construction, once a shared pointer owns the view.
    std::shared_ptr<MacThumbnailTrackingView> view(new MacThumbnailTrackingView(frame));
    view->observeHiding();
    return view;
}

void MacThumbnailTrackingView::observeHiding()
{
    addHiddenObserver(m_hidingToken, [](ui::View& view, bool hidden) {
        if (hidden)
            static_cast<MacThumbnailTrackingView&>(view).setHovered(false);
    });
}

void MacThumbnailTrackingView::createTrackingArea()
{
    if (m_trackingArea)
        return;
    // The area needs a shared owner, so a view no shared pointer holds gets none; weak_from_this
    // is still empty inside the constructor.
    auto owner = std::dynamic_pointer_cast<ui::Responder>(weak_from_this().lock());
    if (!owner)
        return;
    m_trackingArea = ui::TrackingArea::create(bounds(),
                                              ui::TrackingOption::MouseEnteredAndExited
                                                  | ui::TrackingOption::ActiveAlways | ui::TrackingOption::InVisibleRect,
                                              owner);
    const auto& areas = trackingAreas();
    if (std::find(areas.begin(), areas.end(), m_trackingArea) == areas.end())
        addTrackingArea(m_trackingArea);
}

void MacThumbnailTrackingView::destroyTrackingArea()
{
    if (!m_trackingArea)
        return;
    removeTrackingArea(m_trackingArea.get());
    m_trackingArea.reset();
}

void MacThumbnailTrackingView::updateTrackingAreas()
{
    ui::View::updateTrackingAreas();
    if (window())
        createTrackingArea();
    else
        destroyTrackingArea();
}

// Runs for a move between two windows as well, so viewDidMoveToWindow finds no old area and builds
// a new one.
void MacThumbnailTrackingView::viewWillMoveToWindow(ui::Window* /*newWindow*/) { destroyTrackingArea(); }

void MacThumbnailTrackingView::viewDidMoveToWindow()
{
    if (window())
        createTrackingArea();
}

void MacThumbnailTrackingView::mouseEntered(const ui::Event& /*event*/)
{
    m_hovered = true;
    setNeedsDisplay(true);
}

void MacThumbnailTrackingView::mouseExited(const ui::Event& /*event*/)
{
    m_hovered = false;
    setNeedsDisplay(true);
}

void MacThumbnailTrackingView::cleanUp() { destroyTrackingArea(); }
