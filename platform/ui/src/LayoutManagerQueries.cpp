// The lookups of the layout manager: from glyphs to lines, rects and
// containers, and from points and rects back to glyphs. Each lays out only as
// far as it needs.
#include <algorithm>

#include "ui/Font.h"
#include "ui/LayoutManager.h"
#include "ui/TextStorage.h"

namespace ui {

// Calls visit(glyph, x, advance) for each glyph of the line in order, with the
// x it starts at, until visit returns false. Hidden glyphs of a truncated
// line advance by nothing, the first one by the ellipsis.
template <class Visit>
void LayoutManager::walkLine(const Line& line, Visit visit)
{
    const auto& units = textStorage()->characters();
    base::Range range = line.fragment.characterRange;
    double room = line.fragment.rect.size.width - 2 * paddingOf(line.container);
    // The spaces at the end of a justified line get no extra width. justify() left them out when
    // it divided the slack, so widening them here would push the line past its edge.
    uint64_t innerEnd = range.max();
    while (line.spaceExtra > 0 && innerEnd > range.location && isStretchableSpace(units[innerEnd - 1]))
        --innerEnd;
    // Tab stops are counted from here, so the offset given to tabAdvance leaves out alignment and
    // padding.
    const double start = line.usedX + paddingOf(line.container);
    double x = start;
    for (uint64_t i = range.location; i < range.max(); ++i) {
        bool hidden = line.truncated.length && i >= line.truncated.location && i < line.truncated.max();
        // With truncated at {4, 3}, glyph 4 advances by the ellipsis, 5 and 6 by nothing, and 7 by
        // its own width again.
        double advance = hidden ? (i == line.truncated.location ? line.ellipsisWidth : 0)
                                : units[i] == u'\t' ? tabAdvance(i, x - start)
                                                     : advanceOf(i, room, line.container);
        if (line.spaceExtra > 0 && i < innerEnd && isStretchableSpace(units[i]))
            advance += line.spaceExtra;
        // A visitor that returns false ends the walk at this glyph, which is how the lookups below
        // stop early.
        if (!visit(i, x, advance))
            return;
        x += advance;
    }
}

Rect LayoutManager::inContainer(const Rect& flowRect, size_t container) const
{
    Rect rect = flowRect;
    // A line at flow y 130 in a container whose top is 100 is at y 30 there. x is the same in
    // both.
    rect.origin.y -= containerTop(container);
    return rect;
}

const LayoutManager::Line* LayoutManager::lineForGlyph(uint64_t glyph)
{
    // For a glyph past the end this never holds, so the whole text is laid out and the last line
    // is the answer.
    layoutUntil([&] { return laidOutEnd() > glyph; });
    if (m_lines.empty())
        return nullptr;
    // Finds the first line that ends after the glyph: with lines ending at 5 and 9, glyph 5 is in
    // the second.
    auto line = std::upper_bound(m_lines.begin(), m_lines.end(), glyph,
                                 [](uint64_t g, const Line& l) { return g < l.fragment.characterRange.max(); });
    // Points into m_lines, so further layout or an invalidation can leave it dangling.
    return line == m_lines.end() ? &m_lines.back() : &*line;
}

// The line at a flow y, kept within the container: below its last line, its last line.
const LayoutManager::Line* LayoutManager::lineAtY(double flowY, size_t container)
{
    if (m_lines.empty())
        return nullptr;
    auto line = std::upper_bound(m_lines.begin(), m_lines.end(), flowY,
                                 [](double y, const Line& l) { return y < l.fragment.rect.maxY(); });
    if (line == m_lines.end())
        --line;
    // A y in the empty foot of a container finds the first line of a later one. If container 0 is
    // 100 high and its last line ends at 90, y 95 has to step back to that line.
    while (line != m_lines.begin() && line->container > container)
        --line;
    // Null when the container holds no line to fall back on.
    return line->container == container ? &*line : nullptr;
}

Rect LayoutManager::lineFragmentRectForGlyphAtIndex(uint64_t glyph, base::Range* effectiveGlyphRange)
{
    const Line* line = lineForGlyph(glyph);
    // Without any line the caller still gets a defined, empty range at the glyph it asked for.
    if (effectiveGlyphRange)
        *effectiveGlyphRange = line ? line->fragment.characterRange : base::Range { glyph, 0 };
    return line ? inContainer(line->fragment.rect, line->container) : Rect {};
}

Rect LayoutManager::lineFragmentUsedRectForGlyphAtIndex(uint64_t glyph, base::Range* effectiveGlyphRange)
{
    const Line* line = lineForGlyph(glyph);
    if (effectiveGlyphRange)
        *effectiveGlyphRange = line ? line->fragment.characterRange : base::Range { glyph, 0 };
    return line ? inContainer(line->usedRect(), line->container) : Rect {};
}

base::Range LayoutManager::truncatedGlyphRangeInLineFragmentForGlyphAtIndex(uint64_t glyph)
{
    const Line* line = lineForGlyph(glyph);
    return line ? line->truncated : base::Range { base::kNotFound, 0 };
}

Size LayoutManager::attachmentSizeForGlyphAtIndex(uint64_t glyph)
{
    const Line* line = lineForGlyph(glyph);
    auto storage = textStorage();
    // lineForGlyph answers with the last line even for a glyph past the end, so the index is
    // checked before the character is read. A size of -1 by -1 means that the glyph is no
    // attachment.
    if (!line || glyph >= storage->length() || storage->characters()[glyph] != kAttachmentCharacter)
        return { -1, -1 };
    auto attributes = storage->attributesAtIndex(glyph);
    if (!attributes.attachment)
        return { -1, -1 };
    double room = line->fragment.rect.size.width - 2 * paddingOf(line->container);
    return attachmentFrame(*attributes.attachment, room, line->container, glyph).size;
}

double LayoutManager::locationOfGlyphInLine(uint64_t glyph)
{
    const Line* line = lineForGlyph(glyph);
    if (!line)
        return paddingOf(0);
    double location = line->usedX + paddingOf(line->container);
    walkLine(*line, [&](uint64_t i, double x, double advance) {
        // Glyphs before the wanted one move the location to their right edge, and the wanted one
        // sets it to its own x and ends the walk. A glyph past the line therefore gets the
        // position after the last one.
        location = i < glyph ? x + advance : x;
        return i < glyph;
    });
    return location;
}

uint64_t LayoutManager::indexInLine(const Line& line, double x, double* fraction)
{
    double start = line.usedX + paddingOf(line.container), end = start;
    uint64_t found = base::kNotFound, last = line.fragment.characterRange.location;
    walkLine(line, [&](uint64_t i, double position, double advance) {
        // Separators, second halves of surrogate pairs and glyphs hidden behind the ellipsis take
        // no width, so a point never lands on them. The ellipsis itself stands for the first
        // hidden glyph.
        if (advance <= 0)
            return true;
        if (x < position + advance) {
            // For a glyph at 10 with advance 8, x 14 gives 0.5. A point left of the line finds the
            // first glyph that has width, and the clamp makes its fraction 0.
            if (fraction)
                *fraction = std::clamp((x - position) / advance, 0.0, 1.0);
            found = i;
            return false;
        }
        last = i;
        end = position + advance;
        return true;
    });
    if (found != base::kNotFound)
        return found;
    if (fraction)
        *fraction = end <= start ? 0.0 : 1.0;
    return last;
}

uint64_t LayoutManager::characterIndexForPoint(Point point, const TextContainer* container, double* fraction)
{
    if (fraction)
        *fraction = 0;
    size_t index = indexOfContainer(container);
    if (index >= m_containers.size())
        return 0;
    // A point above the container counts as being at its top.
    double y = containerTop(index) + std::max(0.0, point.y);
    layoutUntil([&] { return !m_lines.empty() && m_lines.back().fragment.rect.maxY() > y; });
    // Only when no line reaches below y can the point lie in the extra line, so extraLine(), which
    // lays out everything, is not called for other points.
    bool allLaidOut = m_lines.empty() || m_lines.back().fragment.rect.maxY() <= y;
    if (allLaidOut) {
        auto extra = extraLine();
        // A hit on the empty line at the end means the position after the last character.
        if (extra && extra->container == index && y >= extra->fragment.rect.minY())
            return numberOfGlyphs();
    }
    const Line* line = lineAtY(y, index);
    return line ? indexInLine(*line, point.x, fraction) : 0;
}

base::Range LayoutManager::glyphRangeForBoundingRect(const Rect& rect, const TextContainer* container)
{
    size_t index = indexOfContainer(container);
    if (index >= m_containers.size())
        return { 0, 0 };
    double top = containerTop(index);
    double minY = top + std::max(0.0, rect.minY());
    // The rect is cut to the container, so it cannot pick up lines of its neighbours in the flow.
    double maxY = top + std::min(m_containers[index]->containerSize().height, rect.maxY());
    layoutUntil([&] { return !m_lines.empty() && m_lines.back().fragment.rect.maxY() >= maxY; });
    auto first = std::upper_bound(m_lines.begin(), m_lines.end(), minY,
                                  [](double y, const Line& l) { return y < l.fragment.rect.maxY(); });
    while (first != m_lines.end() && first->container < index)
        ++first;
    // Nothing is touched: the rect is empty, or lies where this container has no lines. The empty
    // range still tells where in the text the search ended.
    if (first == m_lines.end() || first->container > index || first->fragment.rect.minY() >= maxY || maxY <= minY)
        return { first == m_lines.end() ? laidOutEnd() : first->fragment.characterRange.location, 0 };
    auto last = std::partition_point(first, m_lines.end(),
                                     [&](const Line& l) { return l.fragment.rect.minY() < maxY && l.container == index; });
    uint64_t start = first->fragment.characterRange.location;
    // Whole lines are returned, even where the rect covers only part of their width.
    return { start, std::prev(last)->fragment.characterRange.max() - start };
}

Rect LayoutManager::boundingRectForGlyphRange(base::Range glyphs, const TextContainer*)
{
    // The last glyph first: laying out that far may move the lines, and covers the first glyph.
    uint64_t lastGlyph = glyphs.length ? glyphs.max() - 1 : glyphs.location;
    const Line* last = lineForGlyph(lastGlyph);
    const Line* first = lineForGlyph(glyphs.location);
    if (!first || !last)
        return {};
    const Rect& firstRect = first->fragment.rect;
    if (first == last) {
        // locationOfGlyphInLine looks the line up again but lays out nothing new, as the last
        // glyph is already covered, so first and last stay valid.
        double start = locationOfGlyphInLine(glyphs.location);
        double end = start;
        if (glyphs.length)
            walkLine(*last, [&](uint64_t i, double x, double advance) { return i == lastGlyph ? (end = x + advance, false) : true; });
        // For glyphs of one line the rect runs from the left edge of the first to the right edge
        // of the last. An empty range gives a rect of zero width at the glyph.
        return inContainer(Rect(start, firstRect.minY(), end - start, firstRect.size.height), first->container);
    }
    const Rect& lastRect = last->fragment.rect;
    // A range that runs into a later container is cut at the bottom of the first one, since the
    // result is in that container's coordinates.
    double bottom = std::min(lastRect.maxY(), containerBottom(first->container));
    double left = std::min(firstRect.minX(), lastRect.minX());
    double right = std::max(firstRect.maxX(), lastRect.maxX());
    return inContainer(Rect(left, firstRect.minY(), right - left, bottom - firstRect.minY()), first->container);
}

TextContainer* LayoutManager::textContainerForGlyphAtIndex(uint64_t glyph, base::Range* effectiveGlyphRange)
{
    const Line* line = lineForGlyph(glyph);
    // The second test is needed because lineForGlyph gives the last line for a glyph that was not
    // laid out.
    if (!line || glyph >= laidOutEnd()) {
        if (effectiveGlyphRange)
            *effectiveGlyphRange = { glyph, 0 };
        return nullptr;
    }
    // Fetched before the range is computed, because glyphRangeForTextContainer may lay out more
    // and move the line.
    TextContainer* container = m_containers[line->container].get();
    if (effectiveGlyphRange)
        *effectiveGlyphRange = glyphRangeForTextContainer(container);
    return container;
}

base::Range LayoutManager::glyphRangeForTextContainer(const TextContainer* container)
{
    size_t index = indexOfContainer(container);
    // The container's range is complete only once a line stands in a later container. If there is
    // none, this lays out the whole text.
    layoutUntil([&] { return !m_lines.empty() && m_lines.back().container > index; });
    auto first = std::partition_point(m_lines.begin(), m_lines.end(), [&](const Line& l) { return l.container < index; });
    auto last = std::partition_point(first, m_lines.end(), [&](const Line& l) { return l.container == index; });
    // A container without lines gets an empty range where the next container's text begins, or at
    // the end of the laid-out text.
    if (first == last)
        return { first == m_lines.end() ? laidOutEnd() : first->fragment.characterRange.location, 0 };
    uint64_t start = first->fragment.characterRange.location;
    return { start, std::prev(last)->fragment.characterRange.max() - start };
}

Rect LayoutManager::usedRectForTextContainer(const TextContainer* container)
{
    layoutAll();
    size_t index = indexOfContainer(container);
    if (index >= m_containers.size())
        return {};
    double top = containerTop(index), width = 0, bottom = top;
    bool any = false;
    if (m_containers.size() == 1 && !m_paragraphs.empty()) {
        width = m_paragraphs.back().widestLine; // kept as the lines are laid out, so that appending stays cheap
        bottom = m_paragraphs.back().bottom;
        any = true;
    } else {
        for (const auto& line : m_lines) {
            if (line.container != index)
                continue;
            // Measured from the container's left edge, so the width includes indents and the shift
            // from alignment.
            width = std::max(width, line.usedRect().maxX());
            bottom = std::max(bottom, line.fragment.rect.maxY());
            any = true;
        }
    }
    // The empty line after a final separator counts too, so the used height grows as soon as a
    // return is typed at the end.
    if (auto extra = extraLine(); extra && extra->container == index) {
        width = std::max(width, extra->usedRect().maxX());
        bottom = std::max(bottom, extra->fragment.rect.maxY());
        any = true;
    }
    return any ? Rect(0, 0, width, bottom - top) : Rect {};
}

size_t LayoutManager::numberOfLineFragments()
{
    layoutAll();
    return m_lines.size();
}

std::optional<LayoutManager::Line> LayoutManager::extraLine()
{
    auto storage = textStorage();
    if (!storage || m_containers.empty())
        return std::nullopt;
    // Must run before m_full is tested, as only a complete layout shows whether the containers ran
    // out.
    layoutAll();
    uint64_t length = storage->length();
    // A line separator at the end also leaves an empty line, inside the last paragraph.
    const bool endsWithLineSeparator = length > 0 && storage->characters()[length - 1] == 0x2028;
    // There is an extra line for "" and for "a\n", but none for "a", whose last line already takes
    // the insertion point.
    if (m_full || (length > 0 && !endsWithLineSeparator && !TextStorage::isParagraphSeparator(storage->characters()[length - 1])))
        return std::nullopt;
    // The extra line takes the style and font of the last character, or the defaults when the text
    // is empty.
    TextAttributes attributes = length ? storage->attributesAtIndex(length - 1) : TextAttributes {};
    const ParagraphStyle style = attributes.paragraphStyle ? *attributes.paragraphStyle : ParagraphStyle::defaultParagraphStyle();
    FontRef font = attributes.font ? attributes.font : Font::defaultFont();
    double height = style.lineHeightFor(TextMeasurer::shared()->metricsOfFont(*font).lineHeight());
    double y = 0;
    size_t index = 0;
    if (!m_paragraphs.empty()) {
        // After a paragraph separator the gap is the same as layoutNextParagraph leaves between
        // paragraphs: bottom 40, 6 after and 4 before give y 50. After a line separator only the
        // line spacing applies.
        y = m_paragraphs.back().bottom
            + (endsWithLineSeparator ? style.lineSpacing() : m_paragraphs.back().spacingAfter + style.paragraphSpacingBefore());
        index = m_lines.back().container;
    }
    // Moves on like placeLines, and gives no extra line when no container has room for it.
    while (y + height > containerBottom(index)) {
        if (index + 1 >= m_containers.size())
            return std::nullopt;
        y = containerTop(++index);
    }
    LineEdges edges = style.lineEdges(m_containers[index]->containerSize().width, !endsWithLineSeparator);
    // Holds no characters, and its used width is just the padding on both sides.
    Line line { { { length, 0 }, Rect(edges.left, y, edges.width(), height), 2 * paddingOf(index) }, index };
    // Aligns the empty line as well, so in a centered paragraph its used rect is centered.
    finishLine(line, style, true);
    return line;
}

Rect LayoutManager::extraLineFragmentRect()
{
    auto extra = extraLine();
    return extra ? inContainer(extra->fragment.rect, extra->container) : Rect {};
}

Rect LayoutManager::extraLineFragmentUsedRect()
{
    auto extra = extraLine();
    return extra ? inContainer(extra->usedRect(), extra->container) : Rect {};
}

TextContainer* LayoutManager::extraLineFragmentTextContainer()
{
    auto extra = extraLine();
    return extra ? m_containers[extra->container].get() : nullptr;
}

} // namespace ui
