/*
 * Paints its bar from the view's present bounds on each draw, so the bar follows the view's
 * height, and leaves the area to the right of it unpainted.
 */
#include "meetingwindow/sidepanel/VMSidePanelDraggingView.h"

#include "ui/Color.h"
#include "ui/GraphicsContext.h"

VMSidePanelDraggingView::VMSidePanelDraggingView(const ui::Rect& frame)
    : ui::View(frame)
{
}

VMSidePanelDraggingViewRef VMSidePanelDraggingView::create(const ui::Rect& frame)
{
    return VMSidePanelDraggingViewRef(new VMSidePanelDraggingView(frame));
}

void VMSidePanelDraggingView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::lightGrayColor());
    context->fillRect(ui::Rect(0, 0, kBarWidth, bounds().size.height));
}
