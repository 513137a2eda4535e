/*
 * Paints the whole bounds in one opaque dark grey on each draw, ignoring the dirty rectangle, and
 * draws nothing without a current graphics context.
 */
#include "meetingwindow/window/VPConfVideoMainView.h"

#include "ui/Color.h"
#include "ui/GraphicsContext.h"

VPConfVideoMainViewRef VPConfVideoMainView::create(const std::shared_ptr<base::Object>& controller, const ui::Rect& frame)
{
    return VPConfVideoMainViewRef(new VPConfVideoMainView(controller, frame));
}

void VPConfVideoMainView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // Dividing by 255.0 keeps the fractions; integer division would give 0, black.
    context->setFillColor(ui::Color::colorWithCalibratedRed(28 / 255.0, 30 / 255.0, 32 / 255.0, 1));
    context->fillRect(bounds());
}
