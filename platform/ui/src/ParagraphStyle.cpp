/*
 * Computes layout measures from a paragraph's settings: tab stops, line height, and the left and
 * right edges of a line.
 */
#include "ui/ParagraphStyle.h"

#include <algorithm>
#include <cmath>

namespace ui {

const ParagraphStyle& ParagraphStyle::defaultParagraphStyle()
{
    static const ParagraphStyle style;
    return style;
}

double ParagraphStyle::nextTabStop(double x) const
{
    const double interval = m_defaultTabInterval > 0 ? m_defaultTabInterval : 28;
    // The stop lies strictly beyond x: with an interval of 28, both 28 and 30 give 56.
    return (std::floor(x / interval) + 1) * interval;
}

double ParagraphStyle::lineHeightFor(double natural) const
{
    double height = m_lineHeightMultiple > 0 ? natural * m_lineHeightMultiple : natural;
    height = std::max(height, m_minimumLineHeight);
    // Applied last, so the maximum wins over a larger minimum; zero means no limit.
    if (m_maximumLineHeight > 0)
        height = std::min(height, m_maximumLineHeight);
    return height;
}

LineEdges ParagraphStyle::lineEdges(double containerWidth, bool firstLine) const
{
    double width = containerWidth;
    for (const auto& block : m_textBlocks)
        width = block.widthInContainer(width);
    LineEdges edges;
    edges.left = std::clamp(firstLine ? m_firstLineHeadIndent : m_headIndent, 0.0, width);
    // A positive tail indent is measured from the left, otherwise from the right edge: at width
    // 300, 200 gives 200 and -20 gives 280.
    edges.right = m_tailIndent > 0 ? std::min(m_tailIndent, width) : std::max(0.0, width + m_tailIndent);
    edges.right = std::max(edges.right, edges.left);
    return edges;
}

} // namespace ui
