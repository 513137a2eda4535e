/*
 * Keeps one mouse tracking area on the list's scroll view and clears the row highlight when the
 * mouse leaves. A change of delegate, a move to a window and the tracking update all end in
 * updateArea, which rebuilds the area from the current state. The scroll view needs no knowledge
 * of its rows, because the highlighted one is found through the process-wide slot.
 */
#include "scheduling/countries/VMEditCountryScrollView.h"

#include "scheduling/countries/VMEditCountryListViews.h"
#include "ui/ClipView.h"

std::shared_ptr<VMEditCountryScrollView> VMEditCountryScrollView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMEditCountryScrollView> view(new VMEditCountryScrollView(frame));
    view->setContentView(ui::ClipView::create());
    view->ui::ScrollView::setScrollerStyle(ui::ScrollerStyle::Overlay);
    return view;
}

void VMEditCountryScrollView::setDelegate(const std::shared_ptr<base::Object>& delegate)
{
    m_delegate = delegate;
    updateArea();
}

// The requested style is ignored, so a change of style from elsewhere cannot make the scrollers
// take room from the list.
void VMEditCountryScrollView::setScrollerStyle(ui::ScrollerStyle)
{
    ui::ScrollView::setScrollerStyle(ui::ScrollerStyle::Overlay);
}

void VMEditCountryScrollView::viewDidMoveToWindow()
{
    ui::ScrollView::viewDidMoveToWindow();
    updateArea();
}

void VMEditCountryScrollView::updateTrackingAreas()
{
    ui::ScrollView::updateTrackingAreas();
    updateArea();
}

// One area over the visible rectangle while there is a window and a delegate.
void VMEditCountryScrollView::updateArea()
{
    // Removing first means repeated calls never stack up areas, and a lost window or delegate
    // leaves none behind. Setting a null delegate therefore also ends the tracking.
    removeArea();
    if (!window() || m_delegate.expired())
        return;
    m_area = ui::TrackingArea::create(visibleRect(), kTrackingOptions, self<VMEditCountryScrollView>());
    addTrackingArea(m_area);
}

void VMEditCountryScrollView::removeArea()
{
    // The move empties the member while the local keeps the area alive through the call; a second
    // call finds nothing and does nothing.
    if (auto area = std::move(m_area))
        removeTrackingArea(area.get());
}

void VMEditCountryScrollView::mouseExited(const ui::Event& event)
{
    ui::ScrollView::mouseExited(event);
    VMEditCountryListBaseView::leaveEnteredView();
}

void VMEditCountryScrollView::cleanUp()
{
    removeArea();
    // With the delegate gone, later calls of updateArea add no new area.
    m_delegate.reset();
}
