/*
 * Paints the row between the exceptions and the other groups: a white ground with a thin light
 * grey line across it. The ground covers the whole bounds, so it has to be filled before the line
 * is stroked.
 */
#include "emoji/VMGroupSettingSeparatorView.h"

#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VMGroupSettingSeparatorView> VMGroupSettingSeparatorView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMGroupSettingSeparatorView>(new VMGroupSettingSeparatorView(frame));
}

void VMGroupSettingSeparatorView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::whiteColor());
    context->fillRect(bounds());
    auto line = ui::BezierPath::bezierPath();
    line->moveToPoint(ui::Point(kLineLeft, kLineY));
    // Measured from the current bounds, so the line follows the width of the row.
    line->lineToPoint(ui::Point(bounds().size.width - kLineRightInset, kLineY));
    line->setLineWidth(1);
    context->setStrokeColor(ui::Color::colorWithSRGBRed(230 / 255.0, 230 / 255.0, 230 / 255.0, 1));
    context->strokePath(*line);
}
