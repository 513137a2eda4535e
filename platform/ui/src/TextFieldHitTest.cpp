/*
 * Finds the character of a text field under a point. The value is laid out at the text rectangle's
 * width, the line is chosen by height, and growing prefixes of it are measured until one reaches
 * past the point.
 */
#include "ui/TextField.h"

#include "base/Strings.h"
#include "ui/TextMeasurer.h"

namespace ui {

namespace {

double lineStart(const Rect& area, const LineFragment& line, TextAlignment alignment)
{
    if (alignment == TextAlignment::Center)
        return area.minX() + (area.width() - line.usedWidth) / 2;
    if (alignment == TextAlignment::Right)
        return area.maxX() - line.usedWidth;
    return area.minX();
}

} // namespace

uint64_t TextField::characterIndexForPoint(Point point) const
{
    const AttributedString text = attributedStringValue();
    const Rect area = textRect();
    // Line rectangles are measured from the top, so an unflipped view is turned over: with the
    // area's top at 18, a point at 15 is 3 down.
    const double fromTop = isFlipped() ? point.y - area.minY() : area.maxY() - point.y;
    auto* measurer = TextMeasurer::shared();
    for (const LineFragment& line : measurer->lineFragments(text, { area.width(), TextMeasurer::kUnbounded })) {
        if (fromTop < line.rect.minY() || fromTop >= line.rect.maxY())
            continue;
        // A paragraph style in the text takes precedence over the field's own alignment.
        const auto style = text.attributesAtIndex(line.characterRange.location).paragraphStyle;
        const double start = lineStart(area, line, style ? style->alignment() : alignment());
        // The character whose advance covers the point: the first prefix reaching past it.
        for (uint64_t length = 1; length <= line.characterRange.length; ++length) {
            const double end = start + measurer->sizeOfString(text.attributedSubstring({ line.characterRange.location, length })).width;
            if (point.x >= start && point.x < end)
                return line.characterRange.location + length - 1;
        }
        // The point is level with this line but beside its text, so no other line is tried.
        return base::kNotFound;
    }
    return base::kNotFound;
}

} // namespace ui
