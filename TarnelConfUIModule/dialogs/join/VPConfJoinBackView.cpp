/*
 * Fills the whole bounds with white on each draw, not just the part passed in as dirty; without a
 * current graphics context it draws nothing.
 */
#include "dialogs/join/VPConfJoinBackView.h"

#include "ui/Color.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VPConfJoinBackView> VPConfJoinBackView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPConfJoinBackView>(new VPConfJoinBackView(frame));
}

VPConfJoinBackView::VPConfJoinBackView(const ui::Rect& frame)
    : ui::View(frame)
{
}

void VPConfJoinBackView::drawRect(const ui::Rect&)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(ui::Color::whiteColor());
        context->fillRect(bounds());
    }
}
