/*
 * Fills the row's whole bounds with a fixed opaque light blue when the selection is drawn,
 * whatever the dirty rectangle, and draws nothing without a current graphics context.
 */
#include "chatwindows/creategroup/VMTableRowLightView.h"

#include "ui/Color.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VMTableRowLightView> VMTableRowLightView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMTableRowLightView>(new VMTableRowLightView(frame));
}

void VMTableRowLightView::drawSelectionInRect(const ui::Rect&)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(ui::Color::colorWithCalibratedRed(230.0 / 255, 241.0 / 255, 248.0 / 255, 1));
        context->fillRect(bounds());
    }
}
