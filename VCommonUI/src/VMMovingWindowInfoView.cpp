/*
 * A title view that drags its window. A press records the pointer's screen position, each drag
 * event moves the window by the distance since the last recorded position, and the release clears
 * it, so drags without a recorded press do nothing.
 */
#include "VCommonUI/VMMovingWindowInfoView.h"

#include <cmath>

#include "ui/Event.h"
#include "ui/Window.h"

VMMovingWindowInfoView::VMMovingWindowInfoView(const ui::Rect& frame)
    : VMTitleOffsetView(frame)
{
}

VMMovingWindowInfoViewRef VMMovingWindowInfoView::create(const ui::Rect& frame)
{
    VMMovingWindowInfoViewRef view(new VMMovingWindowInfoView(frame));
    view->installTitleLabel();
    return view;
}

// Leaves the left offset on both sides and rounds up so the title is not cut: a title of 80.3 with
// an offset of 10 needs 101.
double VMMovingWindowInfoView::preferredWidth() const { return std::ceil(titleWidth() + 2 * leftOffset()); }

void VMMovingWindowInfoView::mouseDown(const ui::Event& event)
{
    if (auto window = this->window())
        m_lastScreenPoint = window->convertPointToScreen(event.locationInWindow());
}

void VMMovingWindowInfoView::mouseDragged(const ui::Event& event)
{
    auto window = this->window();
    if (!window || !m_lastScreenPoint)
        return;
    // Screen coordinates are used because the window itself moves under the pointer. From (100,
    // 50) to (103, 48) the window shifts by 3 and -2.
    const ui::Point point = window->convertPointToScreen(event.locationInWindow());
    const ui::Point origin = window->frame().origin;
    window->setFrameOrigin(ui::Point(origin.x + point.x - m_lastScreenPoint->x, origin.y + point.y - m_lastScreenPoint->y));
    m_lastScreenPoint = point;
}

void VMMovingWindowInfoView::mouseUp(const ui::Event&) { m_lastScreenPoint.reset(); }
