/*
 * Centres a line of text vertically in its cell: a line of 16 in a height of 30 starts 7 in.
 */
#include "VCommonUI/VMCenterTextFieldCell.h"

#include <algorithm>

std::shared_ptr<VMCenterTextFieldCell> VMCenterTextFieldCell::create()
{
    return std::shared_ptr<VMCenterTextFieldCell>(new VMCenterTextFieldCell());
}

ui::Rect VMCenterTextFieldCell::titleRectForBounds(const ui::Rect& bounds, double lineHeight) const
{
    // Limiting the line to the cell's height keeps the centring offset from going negative.
    const double height = std::min(lineHeight, bounds.size.height);
    return ui::Rect(bounds.origin.x + m_xOrigin, bounds.origin.y + (bounds.size.height - height) / 2,
                    std::max(0.0, bounds.size.width - m_xOrigin), height);
}
