/*
 * Paints a white ground and a border whose colour follows the selected flag, which
 * VMTokenInputField sets as it gains and loses the keyboard.
 */
#include "chatlists/VMTokenScrollView.h"

#include "VCommonUI/VMBezierPath.h"
#include "VCommonUI/VMColor.h"
#include "ui/ClipView.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VMTokenScrollView> VMTokenScrollView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMTokenScrollView> view(new VMTokenScrollView(frame));
    view->setContentView(ui::ClipView::create());
    return view;
}

void VMTokenScrollView::drawRect(const ui::Rect& dirtyRect)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // The ground is painted before the border, so the half transparent blue of the selected state
    // blends with white and not with whatever lay there before.
    context->setFillColor(ui::Color::whiteColor());
    context->fillRect(bounds());
    auto border = VMBezierPath::getBezierPath(dirtyRect, kBorderStyle, kBorderRadius, isFlipped());
    border->closePath();
    border->setLineWidth(kBorderWidth);
    context->setStrokeColor(m_isSelected ? NSColorRGBA(45, 140, 255, 0.5) : NSColorRGBA(220, 224, 231, 1));
    context->strokePath(*border);
}
