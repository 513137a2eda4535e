/*
 * Hands a view's drawing to a stored callable, which gets the view and its bounds at each draw; an
 * empty one draws nothing.
 */
#include "VCommonUI/VMBlockView.h"

std::shared_ptr<VMBlockView> VMBlockView::create(const ui::Rect& frame, DrawingBlock block)
{
    auto view = std::shared_ptr<VMBlockView>(new VMBlockView(frame));
    view->m_block = std::move(block);
    return view;
}

void VMBlockView::setDrawingBlock(DrawingBlock block)
{
    m_block = std::move(block);
    setNeedsDisplay(true);
}

void VMBlockView::drawRect(const ui::Rect&)
{
    if (m_block)
        m_block(*this, bounds());
}
