/*
 * Keeps a list of small pictures and paints them in the order they were added, so a later one
 * covers an earlier one where they overlap.
 */
#include "video/render/VMConfRenderViewInfoTipView.h"

#include "ui/GraphicsContext.h"

VMConfRenderViewInfoTipViewRef VMConfRenderViewInfoTipView::create(const ui::Rect& frame)
{
    return VMConfRenderViewInfoTipViewRef(new VMConfRenderViewInfoTipView(frame));
}

void VMConfRenderViewInfoTipView::addInfoItem(const VMConfRenderViewInfoTipItemRef& item)
{
    if (item)
        m_infoContents.push_back(item);
}

void VMConfRenderViewInfoTipView::drawAllInfos() { setNeedsDisplay(true); }

// The old pictures stay on screen until the next redraw; drawAllInfos asks for one.
void VMConfRenderViewInfoTipView::clearAllInfos() { m_infoContents.clear(); }

void VMConfRenderViewInfoTipView::cleanup()
{
    clearAllInfos();
    m_infoContents.shrink_to_fit();
}

void VMConfRenderViewInfoTipView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    for (const auto& item : m_infoContents) {
        // An item without a picture stays in the list but is skipped here.
        if (item->itemImage())
            context->drawImage(item->itemImage(), item->itemRect());
    }
}
