/*
 * Draws the edit panel's ground in layers: white fill, a line below each scroll view, then the
 * border on top. Focus changes arrive through toBeFirstResponder and choose the border colour at
 * the next draw.
 */
#include "chatlists/edit/VMChatEditMessageView.h"

#include "VCommonUI/VMColor.h"
#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"
#include "ui/ScrollView.h"

std::shared_ptr<VMChatEditMessageView> VMChatEditMessageView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatEditMessageView>(new VMChatEditMessageView(frame));
}

void VMChatEditMessageView::toBeFirstResponder(bool isFirstResponder)
{
    // Repeated reports of the same state cost no redraw.
    if (isFirstResponder == m_isFirstResponder)
        return;
    m_isFirstResponder = isFirstResponder;
    setNeedsDisplay(true);
}

// Swallowed: the list under the panel must not take the click.
void VMChatEditMessageView::mouseDown(const ui::Event& /*event*/) { }

void VMChatEditMessageView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect box = bounds();
    context->setFillColor(ui::Color::whiteColor());
    context->fillRect(box);
    context->setStrokeColor(NSColorRGB(208, 226, 246));
    for (const auto& subview : subviews()) {
        if (!std::dynamic_pointer_cast<ui::ScrollView>(subview))
            continue;
        // With y up, minY - 1 lies just below the scroll view, so the line follows the text area
        // when the panel's layout moves it.
        const double y = subview->frame().minY() - 1;
        auto line = ui::BezierPath::bezierPath();
        line->moveToPoint(ui::Point(1, y));
        line->lineToPoint(ui::Point(box.width() - 1, y));
        context->strokePath(*line);
    }
    // A stroke is centred on its path, so the inset keeps the border from being cut off at the
    // edge: a 400 by 86 panel gets a 398 by 84 outline.
    const ui::Rect border = ui::rectInset(box, 1, 1);
    auto outline = m_style != 0 ? ui::BezierPath::bezierPathWithRoundedRect(border, kCornerRadius, kCornerRadius)
                                : ui::BezierPath::bezierPathWithRect(border);
    context->setStrokeColor(m_isFirstResponder ? NSColorRGB(100, 160, 225) : NSColorRGB(220, 220, 220));
    context->strokePath(*outline);
}
