/*
 * Paints the whole view in one opaque dark colour whenever it is drawn.
 */
#include "core/navigator/VMPTNavigatorView.h"

#include "ui/Color.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VMPTNavigatorView> VMPTNavigatorView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMPTNavigatorView>(new VMPTNavigatorView(frame));
}

void VMPTNavigatorView::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::colorWithDeviceRed(43.0 / 255, 42.0 / 255, 61.0 / 255, 1));
    // Fills the full bounds whatever part was asked for; with no current context nothing is drawn.
    context->fillRect(bounds());
}
