#include "ui/ParagraphStyle.h"

#include <algorithm>

namespace ui {

const ParagraphStyle& ParagraphStyle::defaultParagraphStyle()
{
    static const ParagraphStyle style;
    return style;
}

double ParagraphStyle::lineHeightFor(double natural) const
{
    double height = m_lineHeightMultiple > 0 ? natural * m_lineHeightMultiple : natural;
    height = std::max(height, m_minimumLineHeight);
    if (m_maximumLineHeight > 0)
        height = std::min(height, m_maximumLineHeight);
    return height;
}

} // namespace ui
