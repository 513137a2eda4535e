/*
 * A scroll view that passes mouse enter, move and exit on to a weakly held delegate, and drops
 * them when it is gone. The tracking area needs a shared owner, so create first finishes the
 * object and then adds the area itself.
 */
#include "VCommonUI/VMTrackingScrollView.h"

#include "ui/ClipView.h"

std::shared_ptr<VMTrackingScrollView> VMTrackingScrollView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMTrackingScrollView> view(new VMTrackingScrollView(frame));
    view->setContentView(ui::ClipView::create());
    view->updateTrackingAreas();
    return view;
}

void VMTrackingScrollView::updateTrackingAreas()
{
    // No shared pointer owns the view while its constructor runs, so a call from there finds no
    // owner.
    auto owner = std::dynamic_pointer_cast<ui::Responder>(weak_from_this().lock());
    if (!owner)
        return; // still being made: create adds the area
    // The old area goes first; with two in place, each event could reach the delegate twice.
    if (m_trackingArea)
        removeTrackingArea(m_trackingArea.get());
    m_trackingArea = ui::TrackingArea::create(bounds(),
                                              ui::TrackingOption::MouseEnteredAndExited | ui::TrackingOption::MouseMoved
                                                  | ui::TrackingOption::ActiveAlways | ui::TrackingOption::InVisibleRect,
                                              owner);
    addTrackingArea(m_trackingArea);
}

void VMTrackingScrollView::mouseEntered(const ui::Event&)
{
    if (auto delegate = m_delegate.lock())
        delegate->mouseEnteredView(*this);
}

void VMTrackingScrollView::mouseMoved(const ui::Event&)
{
    if (auto delegate = m_delegate.lock())
        delegate->mouseMovedOnView(*this);
}

void VMTrackingScrollView::mouseExited(const ui::Event&)
{
    if (auto delegate = m_delegate.lock())
        delegate->mouseExitedView(*this);
}
