/*
 * Helpers for pictures drawn into a host view: placing the frame beneath the host's other
 * subviews, reading the main loop's clock, and turning seconds into a mark's place.
 */
#include "sim/FrameViews.h"

#include <algorithm>
#include <cmath>

#include "base/RunLoop.h"

namespace sim::frame_views {

void placeBelow(ui::View& host, const ui::ViewRef& frame)
{
    frame->setFrame(host.bounds());
    frame->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    host.addSubview(frame, ui::WindowOrderingMode::Below, nullptr);
}

double secondsNow()
{
    auto* loop = base::RunLoop::main();
    return loop ? base::secondsFromTicks(loop->clock().now()) : 0;
}

double markPosition(double seconds, double period)
{
    // Negative times count as 0; 5 seconds with a period of 4 gives 1 / 4 = 0.25, and the mark
    // starts over at each full period.
    return std::fmod(std::max(seconds, 0.0), period) / period;
}

} // namespace sim::frame_views
