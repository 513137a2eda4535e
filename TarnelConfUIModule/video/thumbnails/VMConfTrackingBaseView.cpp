/*
 * Tracks hover and press through one tracking rectangle whose tag is the shared state: zero means
 * none is registered. Joining a window resets the rectangle, and leaving for no window removes it.
 */
#include "video/thumbnails/VMConfTrackingBaseView.h"

std::shared_ptr<VMConfTrackingBaseView> VMConfTrackingBaseView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMConfTrackingBaseView> view(new VMConfTrackingBaseView(frame));
    // Registration passes the view as a shared owner, so it has to wait until the constructor has
    // finished.
    view->startTrackingView();
    return view;
}

VMConfTrackingBaseView::~VMConfTrackingBaseView() { stopTrackingView(); }

void VMConfTrackingBaseView::startTrackingView()
{
    // Removing the old rectangle first keeps repeated starts from leaving several registered,
    // since only the latest tag is remembered.
    if (m_trackingTag != 0)
        removeTrackingRect(m_trackingTag);
    m_trackingTag = addTrackingRect(bounds(), self<VMConfTrackingBaseView>(), {}, false);
}

void VMConfTrackingBaseView::stopTrackingView()
{
    if (m_trackingTag != 0)
        removeTrackingRect(m_trackingTag);
    m_trackingTag = 0;
}

void VMConfTrackingBaseView::resetTrackingView()
{
    stopTrackingView();
    startTrackingView();
    setHovered(false);
}

void VMConfTrackingBaseView::mouseEntered(const ui::Event&) { setHovered(true); }
void VMConfTrackingBaseView::mouseExited(const ui::Event&) { setHovered(false); }
void VMConfTrackingBaseView::mouseDown(const ui::Event&) { setPressed(true); }
void VMConfTrackingBaseView::mouseUp(const ui::Event&) { setPressed(false); }

void VMConfTrackingBaseView::viewDidMoveToWindow()
{
    if (window())
        resetTrackingView();
}

void VMConfTrackingBaseView::viewWillMoveToWindow(ui::Window* newWindow)
{
    // A move straight to another window is left to viewDidMoveToWindow, whose reset replaces the
    // rectangle.
    if (!newWindow && window())
        stopTrackingView();
}
