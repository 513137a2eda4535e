#pragma once

#include <memory>

#include "ui/View.h"

namespace sim::frame_views {

// The simulated media interfaces draw what they receive into a view the
// module hands them: a frame view of their own, put below everything the
// view holds, filling it and following its size. One frame of a kind per view.

// The frame of that kind in `host`, null for none.
template <class Frame>
std::shared_ptr<Frame> findIn(const ui::View& host)
{
    for (const auto& subview : host.subviews())
        if (auto frame = std::dynamic_pointer_cast<Frame>(subview))
            return frame;
    return nullptr;
}

// Takes the frame of that kind out of `host`; nothing when there is none.
template <class Frame>
void removeFrom(ui::View& host)
{
    if (auto frame = findIn<Frame>(host))
        frame->removeFromSuperview();
}

// Puts a new frame below the content of `host`, at its bounds, resizing with it.
void placeBelow(ui::View& host, const ui::ViewRef& frame);

// The time a frame is drawn at: the main run loop's clock in seconds (0
// without a loop), so that frames drawn at two times differ.
double secondsNow();

// Where a mark that crosses its track in `period` seconds, then starts
// again, is at that many seconds (0 to 1).
double markPosition(double seconds, double period);

} // namespace sim::frame_views
