/*
 * Draws the picker's rounded panel with a triangle pointing out of it, and tells the picker's
 * window controller when the pointer enters or leaves. The tracking area exists only while the
 * view is in a window: it is rebuilt on arrival and on tracking updates, and removed before a move
 * to a different window. The controller is looked up through the window at each event, so the view
 * stores no link to it.
 */
#include "emoji/VMChatEmojiListView.h"

#include "emoji/VMChatEmojiWindowController.h"
#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"
#include "ui/Window.h"

std::shared_ptr<VMChatEmojiListView> VMChatEmojiListView::create(const ui::Rect& frame)
{
    return std::make_shared<VMChatEmojiListView>(frame);
}

VMChatEmojiListView::~VMChatEmojiListView() { destroyTrackingArea(); }

// ---- The pointer's way in and out ----

void VMChatEmojiListView::createTrackingArea()
{
    using namespace ui::TrackingOption;
    // The area is fixed to the bounds at this moment, hence the rebuild in updateTrackingAreas.
    // shared_from_this needs the view to be owned by a shared_ptr, as create arranges.
    m_area = ui::TrackingArea::create(bounds(), MouseEnteredAndExited | ActiveAlways | EnabledDuringMouseDrag,
                                      std::static_pointer_cast<ui::Responder>(shared_from_this()));
    addTrackingArea(m_area);
}

void VMChatEmojiListView::destroyTrackingArea()
{
    if (!m_area)
        return;
    removeTrackingArea(m_area.get());
    m_area.reset();
}

void VMChatEmojiListView::updateTrackingAreas()
{
    // Removing the old area first keeps at most one registered, so a crossing isn't reported
    // twice.
    destroyTrackingArea();
    if (window())
        createTrackingArea();
}

void VMChatEmojiListView::viewWillMoveToWindow(ui::Window* newWindow)
{
    if (newWindow != window().get())
        destroyTrackingArea();
}

void VMChatEmojiListView::viewDidMoveToWindow()
{
    if (window())
        updateTrackingAreas();
}

namespace {

std::shared_ptr<VMChatEmojiWindowController> pickerOf(const ui::View& view)
{
    auto window = view.window();
    // Gives null outside a window or under another kind of controller, and the pointer event is
    // then ignored.
    return window ? std::dynamic_pointer_cast<VMChatEmojiWindowController>(window->windowController()) : nullptr;
}

} // namespace

void VMChatEmojiListView::mouseEntered(const ui::Event& /*event*/)
{
    if (auto picker = pickerOf(*this))
        picker->enteredView(this);
}

void VMChatEmojiListView::mouseExited(const ui::Event& /*event*/)
{
    if (auto picker = pickerOf(*this))
        picker->exitedView(this);
}

// ---- Drawing ----

std::array<ui::Point, 3> VMChatEmojiListView::triangleCorners(double angleLocation, double width)
{
    constexpr double kEdgeGap = 20;
    // Only the base is shifted away from the edges, while the tip stays at angleLocation: for a
    // location of 10 the left corner becomes 20 and the tip remains at 10.
    double left = angleLocation - kTriangleWidth / 2;
    if (left < kEdgeGap)
        left = kEdgeGap;
    else if (angleLocation + kTriangleWidth / 2 > width - kEdgeGap)
        left = width - 2 * kEdgeGap;
    return { ui::Point(left, kTriangleHeight), ui::Point(angleLocation, 0),
             ui::Point(left + kTriangleWidth, kTriangleHeight) };
}

void VMChatEmojiListView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect all = bounds();
    // Copy replaces the old pixels with transparent ones; a clear fill under SourceOver would
    // change nothing. The mode must be switched back before the shapes are drawn.
    context->setCompositingOperation(ui::CompositingOperation::Copy);
    context->setFillColor(ui::Color::clearColor());
    context->fillRect(all);
    context->setCompositingOperation(ui::CompositingOperation::SourceOver);
    context->setFillColor(ui::Color::whiteColor());
    // The panel leaves a strip of kTriangleHeight free, and the triangle's base lies on the
    // panel's edge.
    const ui::Rect panel(0, kTriangleHeight, all.size.width, all.size.height - kTriangleHeight);
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(panel, kCornerRadius, kCornerRadius));
    const auto corners = triangleCorners(m_angleLoaction, all.size.width);
    auto triangle = ui::BezierPath::bezierPath();
    triangle->moveToPoint(corners[0]);
    triangle->lineToPoint(corners[1]);
    triangle->lineToPoint(corners[2]);
    triangle->closePath();
    context->setFillColor(m_triangleBackgroundColor ? m_triangleBackgroundColor : ui::Color::whiteColor());
    context->fillPath(*triangle);
}
