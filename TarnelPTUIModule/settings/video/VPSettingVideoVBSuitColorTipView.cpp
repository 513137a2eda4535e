/*
 * Paints the whole of the tip view's translucent backing whenever it is drawn, ignoring the dirty
 * rectangle, and leaves it unpainted when no graphics context is current.
 */
#include "settings/video/VPSettingVideoVBSuitColorTipView.h"

#include "ui/Color.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VPSettingVideoVBSuitColorTipView> VPSettingVideoVBSuitColorTipView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPSettingVideoVBSuitColorTipView>(new VPSettingVideoVBSuitColorTipView(frame));
}

void VPSettingVideoVBSuitColorTipView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::colorWithDeviceRed(0, 0, 0, 0.6));
    context->fillRect(bounds());
}
