/*
 * Adds two things to the plain outline: a tint for the selected row, painted as part of the
 * background, and an action sent on Return.
 */
#include "chat/recipients/VPChatUserOutlineView.h"

#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VPChatUserOutlineView> VPChatUserOutlineView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPChatUserOutlineView>(new VPChatUserOutlineView(frame));
}

void VPChatUserOutlineView::drawRow(long row, const ui::Rect& /*clipRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context || !m_drawHighlight || !isRowSelected(row))
        return;
    context->setFillColor(ui::Color::colorWithSRGBRed(0.92, 0.97, 1.0, 1.0));
    context->fillRect(rectOfRow(row));
}

// The rows draw themselves in their own views, above this background.
void VPChatUserOutlineView::drawBackgroundInClipRect(const ui::Rect& clipRect)
{
    ui::OutlineView::drawBackgroundInClipRect(clipRect);
    const auto [first, count] = rowsInRect(clipRect);
    // A first row of 3 and a count of 4 visit rows 3 to 6; a negative first row visits none.
    for (long row = first; row >= 0 && row < first + count; ++row)
        drawRow(row, clipRect);
}

void VPChatUserOutlineView::keyDown(const ui::Event& event)
{
    // The action goes out before the base class handles the same key, so its handler runs first.
    if (event.keyCode() == kReturnKeyCode && targetAction().hasTarget() && hasAction())
        sendAction();
    ui::OutlineView::keyDown(event);
}
