/*
 * Passes pointer moves and exits on to a weakly held delegate, once the base text view has handled
 * them. The events come through a tracking area that create adds after construction.
 */
#include "chatlists/profile/VMMouseMoveTextView.h"

namespace {
constexpr uint32_t kMouseMoveTextViewTracking = ui::TrackingOption::MouseEnteredAndExited | ui::TrackingOption::MouseMoved
    | ui::TrackingOption::ActiveAlways | ui::TrackingOption::InVisibleRect;
} // namespace

std::shared_ptr<VMMouseMoveTextView> VMMouseMoveTextView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMMouseMoveTextView> view(new VMMouseMoveTextView(frame));
    view->didCreate();
    // Must follow construction: the tracking area is given a shared reference to the view, which
    // needs an owning shared pointer.
    view->addPointerArea();
    return view;
}

VMMouseMoveTextView::~VMMouseMoveTextView() { m_privateDelegate.reset(); }

void VMMouseMoveTextView::addPointerArea()
{
    m_pointerArea = ui::TrackingArea::create(bounds(), kMouseMoveTextViewTracking, self<VMMouseMoveTextView>());
    addTrackingArea(m_pointerArea);
}

void VMMouseMoveTextView::mouseMoved(const ui::Event& event)
{
    ui::TextView::mouseMoved(event);
    // A delegate that has been destroyed locks to null and is skipped.
    if (auto delegate = privateDelegate())
        delegate->textViewMouseMove();
}

void VMMouseMoveTextView::mouseExited(const ui::Event& event)
{
    ui::TextView::mouseExited(event);
    if (auto delegate = privateDelegate())
        delegate->textViewMouseExited();
}
