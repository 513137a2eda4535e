/*
 * Creates the view through a factory, since its constructor is protected, and paints it.
 */
#include "signin/login/VPPreLoginBackView.h"

#include "ui/Color.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VPPreLoginBackView> VPPreLoginBackView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPPreLoginBackView>(new VPPreLoginBackView(frame));
}

VPPreLoginBackView::VPPreLoginBackView(const ui::Rect& frame)
    : ui::View(frame)
{
}

void VPPreLoginBackView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    constexpr double kGrey = 237.0 / 255.0;
    context->setFillColor(ui::Color::colorWithDeviceRed(kGrey, kGrey, kGrey, 1));
    // Fills the whole bounds, not just the dirty rectangle; the colour is uniform, so the result
    // is the same.
    context->fillRect(bounds());
}
