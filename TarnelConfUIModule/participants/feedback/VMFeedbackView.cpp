/*
 * Draws the strip's background by stroking a pale rectangle set half a point above the bottom of
 * the bounds, and does nothing when no graphics context is current; the two factories here create
 * the background and the row.
 */
#include "participants/feedback/VMFeedbackView.h"

#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VMFeedbackView> VMFeedbackView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMFeedbackView>(new VMFeedbackView(frame));
}

void VMFeedbackView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    auto line = ui::BezierPath::bezierPathWithRect(ui::Rect(0, bounds().origin.y + 0.5, bounds().size.width, 1));
    context->setStrokeColor(ui::Color::colorWithCalibratedRed(243 / 255.0, 243 / 255.0, 248 / 255.0, 1));
    context->strokePath(*line);
}

// Uses new directly because make_shared cannot reach the protected constructor.
std::shared_ptr<VMPlainSplitView> VMPlainSplitView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMPlainSplitView>(new VMPlainSplitView(frame));
}
