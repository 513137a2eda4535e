/*
 * A borderless window that shows a view in a bubble whose arrow points at a given spot. The side
 * number picks the bubble's position and the arrow's place along its edge; from these come the
 * bubble rectangle, the tip and finally the window frame. Changes to the point or side go through
 * reDisplay, which works all of this out again. A left click posts a notification that asks for
 * the tip to be closed, and cleanUp takes the window down.
 */
#include "VCommonUI/VMTipWindow.h"

#include "VCommonUI/VMUtil.h"
#include "VMTipBubbleView.h"
#include "base/NotificationCenter.h"
#include "ui/WindowConstants.h"

namespace {

// Where along its edge a side puts the arrow.
enum class ArrowPlace { Middle, Low, High };

// Low is the end with the smaller coordinate, left or bottom, and High the other one. Sides 0 to 3
// get the middle.
ArrowPlace arrowPlaceOfSide(int side)
{
    switch (side) {
    case 4:  // left, bubble going up: the arrow near its bottom
    case 6:  // right, the same
    case 9:  // above, bubble going right: the arrow near its left end
    case 11: // below, the same
        return ArrowPlace::Low;
    case 5:
    case 7:
    case 8:
    case 10:
        return ArrowPlace::High;
    default:
        return ArrowPlace::Middle;
    }
}

} // namespace

std::shared_ptr<VMTipWindow> VMTipWindow::create(const ui::ViewRef& view, ui::Point point,
                                                 const ui::WindowRef& parentWindow, int side, double distance)
{
    auto window = std::shared_ptr<VMTipWindow>(new VMTipWindow());
    window->m_view = view;
    window->m_point = point;
    window->m_side = side;
    window->m_distance = distance;
    window->m_attachedWindow = parentWindow;
    // The bubble keeps a weak reference to the window, so it can be made only once a shared_ptr
    // owns the window, not in the constructor.
    auto bubble = VMTipBubbleView::create(window);
    if (view)
        bubble->addSubview(view);
    // Set before reDisplay, which marks the content view for drawing.
    window->setContentView(bubble);
    window->reDisplay();
    return window;
}

VMTipWindow::VMTipWindow()
    : ui::Window(ui::Rect(), ui::WindowStyle::Borderless)
{
    setOpaque(false);
    setHasShadow(true);
    setLevel(VMUtil::getPopUpWindowLevel());
    // This is the bubble's fill: VMTipBubbleView reads it back when it draws.
    setBackgroundColor(ui::Color::colorWithDeviceWhite(0, 0.75));
}

VMTipWindow::~VMTipWindow() = default;

VMTipWindow::Family VMTipWindow::familyOfSide(int side)
{
    switch (side) {
    case 0:
    case 4:
    case 5:
        return Family::Left;
    case 1:
    case 10:
    case 11:
        return Family::Below;
    case 2:
    case 6:
    case 7:
        return Family::Right;
    // Takes 3, 8 and 9, and also numbers outside the known sides.
    default:
        return Family::Above;
    }
}

void VMTipWindow::setPoint(ui::Point point, int side)
{
    m_point = point;
    m_side = side;
    reDisplay();
}

ui::Size VMTipWindow::bubbleSize() const
{
    // Without a view the bubble shrinks to its margins alone.
    ui::Size content = m_view ? m_view->frame().size : ui::Size();
    return ui::Size(content.width + 2 * m_viewMargin, content.height + 2 * m_viewMargin);
}

double VMTipWindow::arrowOffsetAlongEdge(double edgeLength) const
{
    // A positive margin wins. Otherwise the arrow sits half its base from the end, plus the corner
    // radius if that corner is round: a base of 20 and radius of 8 give 18. On an edge of 100, Low
    // is then 18, High 82 and Middle 50.
    double fromEnd = m_arrowMargin > 0 ? m_arrowMargin
                                       : m_arrowBaseWidth * 0.5 + (m_roundCornerBesideArrow ? m_cornerRadius : 0);
    switch (arrowPlaceOfSide(m_side)) {
    case ArrowPlace::Low:
        return fromEnd;
    case ArrowPlace::High:
        return edgeLength - fromEnd;
    case ArrowPlace::Middle:
        break;
    }
    return edgeLength * 0.5;
}

ui::Rect VMTipWindow::bubbleRect() const
{
    const ui::Size size = bubbleSize();
    // The arrow needs a strip below a bubble that is above the point, or left of one to the right,
    // so the bubble is moved over by that much. In the other two families the strip follows the
    // bubble.
    switch (familyOfSide(m_side)) {
    case Family::Above:
        return ui::Rect(0, arrowExtent(), size.width, size.height);
    case Family::Right:
        return ui::Rect(arrowExtent(), 0, size.width, size.height);
    case Family::Below:
    case Family::Left:
        break;
    }
    return ui::Rect(ui::Point(), size);
}

// The tip lies on the window's outer edge, arrowExtent() away from the bubble.
ui::Point VMTipWindow::arrowTipInWindow() const
{
    const ui::Rect bubble = bubbleRect();
    switch (familyOfSide(m_side)) {
    case Family::Above:
        return ui::Point(arrowOffsetAlongEdge(bubble.size.width), 0);
    case Family::Below:
        return ui::Point(arrowOffsetAlongEdge(bubble.size.width), bubble.size.height + arrowExtent());
    case Family::Left:
        return ui::Point(bubble.size.width + arrowExtent(), arrowOffsetAlongEdge(bubble.size.height));
    case Family::Right:
        break;
    }
    return ui::Point(0, arrowOffsetAlongEdge(bubble.size.height));
}

void VMTipWindow::reDisplay()
{
    const ui::Rect bubble = bubbleRect();
    const bool horizontal = familyOfSide(m_side) == Family::Left || familyOfSide(m_side) == Family::Right;
    ui::Size windowSize = horizontal ? ui::Size(bubble.size.width + arrowExtent(), bubble.size.height)
                                     : ui::Size(bubble.size.width, bubble.size.height + arrowExtent());
    // The tip keeps `distance` from the point, away from the bubble.
    ui::Point tip = m_point;
    switch (familyOfSide(m_side)) {
    case Family::Above:
        tip.y += m_distance;
        break;
    case Family::Below:
        tip.y -= m_distance;
        break;
    case Family::Left:
        tip.x -= m_distance;
        break;
    case Family::Right:
        tip.x += m_distance;
        break;
    }
    const ui::Point tipInWindow = arrowTipInWindow();
    // Places the window so that its inner tip lands on the screen tip. For side 3, point (200,
    // 300), distance 5, a 100 by 40 bubble with middle arrow and extent 10, the tip is (200, 305),
    // or (50, 0) inside, and the frame is (150, 305, 100, 50).
    setFrame(ui::Rect(tip.x - tipInWindow.x, tip.y - tipInWindow.y, windowSize.width, windowSize.height), true);
    if (m_view)
        m_view->setFrameOrigin(ui::Point(bubble.origin.x + m_viewMargin, bubble.origin.y + m_viewMargin));
    if (auto content = contentView())
        content->setNeedsDisplay(true);
}

void VMTipWindow::cleanUp()
{
    // Detached from the parent before it is ordered out, so the parent no longer lists it as a
    // child.
    if (auto parent = parentWindow())
        parent->removeChildWindow(this);
    orderOut();
    if (m_view)
        m_view->removeFromSuperview();
    // Drops this window's hold on the view; a later reDisplay would size an empty bubble.
    m_view.reset();
}

void VMTipWindow::sendEvent(const ui::Event& event)
{
    if (event.type() == ui::EventType::LeftMouseDown) {
        // A handler may let go of the last other reference to this window; this one keeps it alive
        // until the base class has handled the event.
        auto keep = self<VMTipWindow>();
        base::NotificationCenter::defaultCenter()->post(kVelaShouldCloseTipWindowNotification, base::Value(keep));
    }
    ui::Window::sendEvent(event);
}
