/*
 * Paints a nearly opaque dark rounded panel and reports a mouse press anywhere on it through an
 * optional callback.
 */
#include "dialogs/tips/VPConfFullScreenTipView.h"

#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VPConfFullScreenTipView> VPConfFullScreenTipView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPConfFullScreenTipView>(new VPConfFullScreenTipView(frame));
}

void VPConfFullScreenTipView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::colorWithDeviceRed(58 / 255.0, 60 / 255.0, 62 / 255.0, 0.9));
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(bounds(), 3, 3));
}

void VPConfFullScreenTipView::mouseDown(const ui::Event& event)
{
    if (m_onClick)
        m_onClick();
    // The base handler runs after the callback, so the callback must not destroy this view.
    ui::View::mouseDown(event);
}
