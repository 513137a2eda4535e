/*
 * Paints the popup menu's rounded background in one fill, using the view's full bounds so that the
 * corners stay in place when only part of it is redrawn.
 */
#include "meetingwindow/menus/VMMenuBgView.h"

#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

VMMenuBgView::VMMenuBgView(const ui::Rect& frame)
    : ui::View(frame)
{
}

VMMenuBgViewRef VMMenuBgView::create(const ui::Rect& frame) { return VMMenuBgViewRef(new VMMenuBgView(frame)); }

void VMMenuBgView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    // Without a current graphics context there is nothing to draw into.
    if (!context)
        return;
    context->setFillColor(ui::Color::colorWithCalibratedRed(0.149, 0.157, 0.165, 0.95));
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(bounds(), kCornerRadius, kCornerRadius));
}
