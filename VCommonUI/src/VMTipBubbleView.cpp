/*
 * Draws a tip window's bubble and arrow. Geometry and colours are asked of the window on each
 * draw, so a change there needs only a redraw here. The fill goes down first and the border over
 * it.
 */
#include "VMTipBubbleView.h"

#include "VCommonUI/VMTipWindow.h"
#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"

namespace {

// The arrow's triangle: its base on the bubble's edge, its tip on the point.
ui::BezierPathRef arrowPath(const VMTipWindow& window)
{
    auto path = ui::BezierPath::bezierPath();
    const ui::Point tip = window.arrowTipInWindow();
    // The base is centred on the tip: with a base 12 wide and the tip at x = 50 it runs from 44 to
    // 56.
    const double half = window.arrowBaseWidth() * 0.5;
    const ui::Rect bubble = window.bubbleRect();
    // The family names the bubble's side of the point, so the arrow leaves from the opposite edge:
    // a bubble above has it on its bottom edge, at origin.y, as y grows upwards here.
    switch (VMTipWindow::familyOfSide(window.side())) {
    case VMTipWindow::Family::Above:
        path->moveToPoint(ui::Point(tip.x - half, bubble.origin.y));
        path->lineToPoint(tip);
        path->lineToPoint(ui::Point(tip.x + half, bubble.origin.y));
        break;
    case VMTipWindow::Family::Below:
        path->moveToPoint(ui::Point(tip.x - half, bubble.maxY()));
        path->lineToPoint(tip);
        path->lineToPoint(ui::Point(tip.x + half, bubble.maxY()));
        break;
    case VMTipWindow::Family::Left:
        path->moveToPoint(ui::Point(bubble.maxX(), tip.y - half));
        path->lineToPoint(tip);
        path->lineToPoint(ui::Point(bubble.maxX(), tip.y + half));
        break;
    case VMTipWindow::Family::Right:
        path->moveToPoint(ui::Point(bubble.origin.x, tip.y - half));
        path->lineToPoint(tip);
        path->lineToPoint(ui::Point(bubble.origin.x, tip.y + half));
        break;
    }
    path->closePath();
    return path;
}

} // namespace

std::shared_ptr<VMTipBubbleView> VMTipBubbleView::create(const std::shared_ptr<VMTipWindow>& tipWindow)
{
    auto view = std::shared_ptr<VMTipBubbleView>(new VMTipBubbleView({}));
    // Held weakly, because the window owns this view as its content view and a strong reference
    // back would keep both alive.
    view->m_tipWindow = tipWindow;
    return view;
}

void VMTipBubbleView::drawRect(const ui::Rect&)
{
    auto window = m_tipWindow.lock();
    auto* context = ui::GraphicsContext::current();
    if (!window || !context)
        return;
    auto bubble = ui::BezierPath::bezierPathWithRoundedRect(window->bubbleRect(), window->cornerRadius(),
                                                            window->cornerRadius());
    // Null when the window has no arrow, so the steps below test it before use.
    auto arrow = window->hasArrow() ? arrowPath(*window) : nullptr;
    if (auto fill = window->backgroundColor()) {
        context->setFillColor(fill);
        context->fillPath(*bubble);
        if (arrow)
            context->fillPath(*arrow);
    }
    // The border needs both a colour and a positive width. Each outline is closed, so a line also
    // runs along the arrow's base.
    if (window->borderColor() && window->borderWidth() > 0) {
        context->setStrokeColor(window->borderColor());
        bubble->setLineWidth(window->borderWidth());
        context->strokePath(*bubble);
        if (arrow) {
            arrow->setLineWidth(window->borderWidth());
            context->strokePath(*arrow);
        }
    }
}
