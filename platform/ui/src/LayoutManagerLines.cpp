// How the layout manager finishes a laid-out line: the truncation of a
// truncating paragraph, the place of its used part (alignment), and the
// advance of each glyph that lookups walk.
#include <algorithm>

#include "TextLayout.h"
#include "ui/Font.h"
#include "ui/LayoutManager.h"
#include "ui/TextStorage.h"

namespace ui {

namespace {

bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit < 0xE000; }
bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }

} // namespace

bool LayoutManager::isStretchableSpace(char16_t unit) { return unit == ' ' || unit == 0x3000 || (unit >= 0x2000 && unit <= 0x200A); }

Rect LayoutManager::Line::usedRect() const
{
    return Rect(usedX, fragment.rect.minY(), fragment.usedWidth, fragment.rect.size.height);
}

void LayoutManager::finishLine(Line& line, const ParagraphStyle& style, bool lastOfParagraph)
{
    truncate(line, style);
    LineFragment& fragment = line.fragment;
    line.usedX = fragment.rect.minX();
    double slack = std::max(0.0, fragment.rect.size.width - fragment.usedWidth);
    if (fragment.rect.size.width >= TextMeasurer::kUnbounded / 2)
        return; // no edge to align to
    switch (style.alignment()) {
    case TextAlignment::Right: line.usedX += slack; break;
    case TextAlignment::Center: line.usedX += slack / 2; break;
    case TextAlignment::Justified: justify(line, slack, lastOfParagraph); break;
    case TextAlignment::Left:
    case TextAlignment::Natural: break;
    }
}

// Spreads the slack over the inner spaces of a line that a wrap ended (the
// last line of a paragraph and a line ended by a line separator keep their width).
void LayoutManager::justify(Line& line, double slack, bool lastOfParagraph)
{
    auto storage = textStorage();
    const auto& units = storage->characters();
    base::Range range = line.fragment.characterRange;
    if (lastOfParagraph || range.length == 0 || units[range.max() - 1] == 0x2028)
        return;
    uint64_t end = range.max();
    while (end > range.location && isStretchableSpace(units[end - 1]))
        --end;
    size_t spaces = size_t(std::count_if(units.begin() + std::ptrdiff_t(range.location), units.begin() + std::ptrdiff_t(end),
                                         [](char16_t unit) { return isStretchableSpace(unit); }));
    if (spaces == 0)
        return;
    line.spaceExtra = slack / double(spaces);
    line.fragment.usedWidth += slack;
}

// Hides the glyphs a truncating line cannot show behind an ellipsis.
void LayoutManager::truncate(Line& line, const ParagraphStyle& style)
{
    LineBreakMode mode = style.lineBreakMode();
    if (mode != LineBreakMode::ByTruncatingHead && mode != LineBreakMode::ByTruncatingMiddle
        && mode != LineBreakMode::ByTruncatingTail)
        return;
    auto storage = textStorage();
    const auto& units = storage->characters();
    base::Range range = line.fragment.characterRange;
    double room = line.fragment.rect.size.width - 2 * paddingOf(line.container);
    std::vector<double> advances;
    for (uint64_t i = range.location; i < range.max(); ++i)
        advances.push_back(advanceOf(i, room, line.container));
    auto attributes = storage->attributesAtIndex(range.location);
    FontRef font = attributes.font ? attributes.font : Font::defaultFont();
    double ellipsis = TextMeasurer::shared()->advanceOfCharacter(kEllipsisCharacter, *font);
    auto cut = truncationToFit(advances, room, ellipsis, mode);
    if (!cut || cut->count == 0)
        return;
    base::Range hidden { range.location + cut->first, cut->count };
    // Never keep half of a surrogate pair.
    if (hidden.location > range.location && isLowSurrogate(units[hidden.location])) {
        --hidden.location;
        ++hidden.length;
    }
    if (hidden.max() < range.max() && isLowSurrogate(units[hidden.max()]))
        ++hidden.length;
    line.truncated = hidden;
    line.ellipsisWidth = ellipsis;
}

// The advance of the glyph at index: a surrogate pair advances on its first
// unit, separators not at all, attachments by their (scaled) width.
double LayoutManager::advanceOf(uint64_t index, double room, size_t container)
{
    auto storage = textStorage();
    const auto& units = storage->characters();
    char16_t unit = units[index];
    if (isLowSurrogate(unit) || TextStorage::isLineBreak(unit))
        return 0;
    auto attributes = storage->attributesAtIndex(index);
    if (attributes.attachment && unit == kAttachmentCharacter)
        return attachmentFrame(*attributes.attachment, room, container, index).size.width;
    char32_t character = unit;
    if (isHighSurrogate(unit) && index + 1 < units.size() && isLowSurrogate(units[index + 1]))
        character = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(units[index + 1]) - 0xDC00);
    FontRef font = attributes.font ? attributes.font : Font::defaultFont();
    return TextMeasurer::shared()->advanceOfCharacter(character, *font);
}

// A tab reaches the next tab stop of its paragraph, counted from the line's start.
double LayoutManager::tabAdvance(uint64_t index, double offsetInLine)
{
    auto attributes = textStorage()->attributesAtIndex(index);
    const ParagraphStyle& style = attributes.paragraphStyle ? *attributes.paragraphStyle : ParagraphStyle::defaultParagraphStyle();
    return style.nextTabStop(offsetInLine) - offsetInLine;
}

} // namespace ui
