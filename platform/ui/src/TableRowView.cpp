/*
 * Paints a table row as an optional background colour with a selection colour over it when the row
 * is selected. Setters return early when the value is unchanged, and otherwise store it and ask
 * for a redraw. The selection colour depends on highlight style and emphasis, which also feed into
 * the background style reported for the row's interior.
 */
#include "ui/TableRowView.h"

#include "ui/Color.h"

namespace ui {

TableRowViewRef TableRowView::create(const Rect& frame)
{
    return TableRowViewRef(new TableRowView(frame));
}

void TableRowView::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    setNeedsDisplay(true);
}

void TableRowView::setEmphasized(bool flag)
{
    if (flag == m_emphasized)
        return;
    m_emphasized = flag;
    setNeedsDisplay(true);
}

void TableRowView::setSelectionHighlightStyle(TableViewSelectionHighlightStyle style)
{
    if (style == m_highlightStyle)
        return;
    m_highlightStyle = style;
    setNeedsDisplay(true);
}

void TableRowView::setBackgroundColor(std::shared_ptr<Color> color)
{
    // Two colours are compared by value, so an equal colour in another object causes no redraw; if
    // either is null, they match just when both are.
    bool same = color && m_backgroundColor ? color->isEqualToColor(*m_backgroundColor) : color == m_backgroundColor;
    if (same)
        return;
    m_backgroundColor = std::move(color);
    setNeedsDisplay(true);
}

BackgroundStyle TableRowView::interiorBackgroundStyle() const
{
    // A selected row without emphasis reports the normal style, in step with its pale grey
    // highlight.
    bool emphasizedSelection = m_selected && m_emphasized && m_highlightStyle != TableViewSelectionHighlightStyle::None;
    return emphasizedSelection ? BackgroundStyle::Emphasized : BackgroundStyle::Normal;
}

std::shared_ptr<Color> TableRowView::selectionColor() const
{
    if (m_highlightStyle == TableViewSelectionHighlightStyle::None)
        return nullptr;
    // Tested before the source list case, so an unemphasised row is grey in that style too.
    if (!m_emphasized)
        return Color::colorWithSRGBRed(0.86, 0.86, 0.86, 1); // the unemphasised selection grey
    if (m_highlightStyle == TableViewSelectionHighlightStyle::SourceList)
        return Color::colorWithSRGBRed(0.2, 0.47, 0.96, 1);
    return Color::systemBlueColor();
}

void TableRowView::drawBackgroundInRect(const Rect&)
{
    auto* context = GraphicsContext::current();
    if (!context || !m_backgroundColor)
        return;
    context->setFillColor(m_backgroundColor);
    context->fillRect(bounds());
}

void TableRowView::drawSelectionInRect(const Rect&)
{
    auto* context = GraphicsContext::current();
    auto color = selectionColor();
    if (!context || !color)
        return;
    context->setFillColor(color);
    context->fillRect(bounds());
}

void TableRowView::drawRect(const Rect& dirtyRect)
{
    drawBackgroundInRect(dirtyRect);
    if (m_selected)
        drawSelectionInRect(dirtyRect);
}

} // namespace ui
