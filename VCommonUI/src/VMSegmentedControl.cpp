/*
 * A segmented control that can give its segments one common width and resize itself to fit them.
 */
#include "VCommonUI/VMSegmentedControl.h"

#include <algorithm>

std::shared_ptr<VMSegmentedControl> VMSegmentedControl::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMSegmentedControl>(new VMSegmentedControl(frame));
}

void VMSegmentedControl::setForegroundColor(ui::ColorRef color)
{
    m_foregroundColor = std::move(color);
    setNeedsDisplay(true);
}

void VMSegmentedControl::relayout()
{
    const long count = segmentCount();
    if (count == 0)
        return;
    double widest = 0;
    for (long i = 0; i < count; ++i)
        widest = std::max(widest, naturalWidthForSegment(i));
    for (long i = 0; i < count; ++i)
        setWidth(widest, i);
    ui::Rect frame = this->frame();
    // Natural widths of 40, 70 and 55 make three segments of 70 and a frame 210 wide; origin and
    // height stay.
    frame.size.width = widest * static_cast<double>(count);
    setFrame(frame);
}
