/*
 * Turns pointer drags on a small grip view into proposed window rectangles. A press stores the
 * pointer's screen position and the window's frame; each later drag event builds its rectangle
 * from those two fixed values and hands it to the weakly held parent, and the release reports the
 * end. Since no rectangle is built on the one before, rounding errors do not add up over a long
 * drag.
 */
#include "video/floating/VMFloatingSingleDragView.h"

#include <cmath>
#include <cstdlib>

#include "VCommonUI/VPBundleHelper.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "ui/Window.h"
#include "video/floating/VMFloatingVideoResetProtocol.h"

namespace {

// A drag resizes only once the pointer has moved this far from the press, in
// any direction: more than 5 points across or at least 6 points up or down.
bool gripMovedEnough(int dx, int dy) { return std::abs(dx) > 5 || std::abs(dy) >= 6; }

} // namespace

std::shared_ptr<VMFloatingSingleDragView> VMFloatingSingleDragView::create(
    const ui::Rect& frame, const std::shared_ptr<VMFloatingVideoResetProtocol>& parentWnd)
{
    std::shared_ptr<VMFloatingSingleDragView> view(new VMFloatingSingleDragView(frame));
    view->m_parentWnd = parentWnd;
    view->m_showDraggingArea = false;
    view->initDragView();
    return view;
}

VMFloatingSingleDragView::~VMFloatingSingleDragView() { releaseCursor(); }

void VMFloatingSingleDragView::initDragView()
{
    m_dragCrusorImage = VPBundleHelper::resBundleImageForResource("cursor_floating_drag", "png");
    if (m_dragCrusorImage) {
        const ui::Size size = m_dragCrusorImage->size();
        // The hot spot is the middle of the image, so a 16 x 16 cursor points with (8, 8). Without
        // the image there is no cursor, and resetCursorRects adds nothing.
        m_dragCursor = ui::Cursor::cursorWithImage(m_dragCrusorImage, { size.width / 2, size.height / 2 });
    }
    m_isInDragging = false;
}

void VMFloatingSingleDragView::showDraggingArea(bool show)
{
    m_showDraggingArea = show;
    setNeedsDisplay(true);
}

void VMFloatingSingleDragView::resetCursorRects()
{
    if (m_dragCursor)
        addCursorRect(bounds(), m_dragCursor);
}

// Six short diagonal strokes across the bottom-right corner, alternately
// black and white, that read as a ribbed grip.
void VMFloatingSingleDragView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!m_showDraggingArea || !context)
        return;
    const double width = bounds().size.width;
    for (int i = 0; i < 6; ++i) {
        // Each stroke rises at 45 degrees and ends one point outside the view. At a width of 15, i
        // = 0 runs from (11, -1) to (16, 4) and i = 5 from (1, -1) to (16, 14).
        auto stroke = ui::BezierPath::bezierPath();
        stroke->moveToPoint({ width - 4 - 2 * i, -1 });
        stroke->lineToPoint({ width + 1, 4.0 + 2 * i });
        const bool dark = i % 2 == 0;
        stroke->setLineWidth(dark ? 1.7 : 1.3);
        context->setStrokeColor(dark ? ui::Color::blackColor() : ui::Color::whiteColor());
        context->strokePath(*stroke);
    }
}

ui::Point VMFloatingSingleDragView::pointerOnScreen(const ui::Event& event) const
{
    // Screen coordinates are needed because the resize moves the window's own origin, which would
    // shift window coordinates under a pointer that stands still.
    auto w = window();
    return w ? w->convertPointToScreen(event.locationInWindow()) : event.locationInWindow();
}

void VMFloatingSingleDragView::mouseDown(const ui::Event& event)
{
    m_lastMousePoint = pointerOnScreen(event);
    auto w = window();
    m_initialDragRect = w ? w->frame() : ui::Rect {};
    VMTrackingView::mouseDown(event);
}

void VMFloatingSingleDragView::mouseDragged(const ui::Event& event)
{
    const ui::Point pointer = pointerOnScreen(event);
    // The casts cut towards zero, so a move of 5.9 points counts as 5 and stays below the
    // threshold.
    const int dx = static_cast<int>(pointer.x - m_lastMousePoint.x);
    const int dy = static_cast<int>(pointer.y - m_lastMousePoint.y);
    if (!gripMovedEnough(dx, dy))
        return;
    // With y pointing up, the origin drops by as much as the height grows, which holds the top
    // edge. From (100, 200, 320, 180), dx = 32 and dy = -18 give (100, 182, 352, 198), with the
    // top still at 380.
    ui::Rect rect = m_initialDragRect;
    rect.size.width += dx;
    rect.origin.y += dy;
    rect.size.height -= dy;
    if (auto parent = m_parentWnd.lock())
        parent->drag2Frame(rect);
    m_isInDragging = true;
}

void VMFloatingSingleDragView::mouseUp(const ui::Event& event)
{
    VMTrackingView::mouseUp(event);
    // Cleared before the parent is told, so that isInDragging already reads false inside
    // stopDragging. The parent is told even after a press that never passed the threshold.
    m_isInDragging = false;
    if (auto parent = m_parentWnd.lock())
        parent->stopDragging();
}

void VMFloatingSingleDragView::cleanup()
{
    m_parentWnd.reset();
    releaseCursor();
}

void VMFloatingSingleDragView::releaseCursor()
{
    discardCursorRects();
    m_dragCursor.reset();
}
