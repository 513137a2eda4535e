/*
 * Resolves a text block's width, percentage or fixed, capped at the container's; a content width
 * of zero or less fills the container.
 */
#include "ui/TextBlock.h"

#include <algorithm>

namespace ui {

double TextBlock::widthInContainer(double containerWidth) const
{
    if (m_contentWidth <= 0)
        return containerWidth;
    double width = m_valueType == TextBlockValueType::Percentage ? containerWidth * m_contentWidth / 100 : m_contentWidth;
    return std::min(width, containerWidth);
}

} // namespace ui
