/*
 * Paints the plain backgrounds of two views, each a fill of the dirty rectangle with a grey line
 * across the full width, through one shared helper.
 */
#include "chatlists/VMPTIMBackgroundViews.h"

#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

namespace {

// Scales a 0 to 255 grey to the 0 to 1 range: 51 gives 0.2 in all three channels, fully opaque.
ui::ColorRef panelGrey(double value)
{
    return ui::Color::colorWithCalibratedRed(value / 255, value / 255, value / 255, 1);
}

// Fills the dirty rectangle and draws a 1-point line across the view at y.
void fillAndRule(const ui::Rect& dirtyRect, const ui::ColorRef& fill, const ui::ColorRef& line, double width, double y)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(fill);
    context->fillRect(dirtyRect);
    // The line is stroked after the fill, which would cover it otherwise.
    auto rule = ui::BezierPath::bezierPath();
    rule->setLineWidth(1);
    rule->moveToPoint({ 0, y });
    rule->lineToPoint({ width, y });
    context->setStrokeColor(line);
    context->strokePath(*rule);
}

} // namespace

std::shared_ptr<VMPTIMTabView> VMPTIMTabView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMPTIMTabView>(new VMPTIMTabView(frame));
}

void VMPTIMTabView::drawRect(const ui::Rect& dirtyRect)
{
    fillAndRule(dirtyRect, ui::Color::whiteColor(), panelGrey(205), bounds().size.width, 40);
}

std::shared_ptr<VMPTIMContentBackgroundView> VMPTIMContentBackgroundView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMPTIMContentBackgroundView>(new VMPTIMContentBackgroundView(frame));
}

void VMPTIMContentBackgroundView::drawRect(const ui::Rect& dirtyRect)
{
    // The line sits 64 points short of the height: at height 600 it is at y 536.
    fillAndRule(dirtyRect, panelGrey(220), panelGrey(191), bounds().size.width, bounds().size.height - 64);
}
