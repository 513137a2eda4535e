/*
 * Fills list rows with their hover colour and draws a one-point line in the spacer rows that close
 * a group.
 */
#include "breakout/list/VMListItemView.h"

#include "ui/GraphicsContext.h"

std::shared_ptr<VMListItemView> VMListItemView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMListItemView>(new VMListItemView(frame));
}

void VMListItemView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // A colour set on the row wins over the default light blue and fills even when
    // displayHoverColor is off.
    ui::ColorRef fill = m_hoverColor;
    if (!fill && m_displayHoverColor)
        fill = ui::Color::colorWithSRGBRed(0.85, 0.92, 1.0, 1);
    if (!fill)
        return;
    context->setFillColor(fill);
    context->fillRect(bounds());
}

std::shared_ptr<VMBOMarginListItem> VMBOMarginListItem::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMBOMarginListItem>(new VMBOMarginListItem(frame));
}

void VMBOMarginListItem::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    // VMListView sets the last-row mark in its unfiltered layout.
    if (!context || !m_isBottom || m_isLast)
        return;
    context->setFillColor(ui::Color::colorWithSRGBRed(0.89, 0.89, 0.9, 1));
    context->fillRect(ui::Rect(0, 0, bounds().size.width, 1));
}
