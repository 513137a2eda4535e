#include "ui/LayoutManager.h"

#include <algorithm>

#include "ui/Font.h"
#include "ui/TextStorage.h"

namespace ui {

namespace {

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

} // namespace

std::shared_ptr<LayoutManager> LayoutManager::create() { return std::shared_ptr<LayoutManager>(new LayoutManager()); }

void LayoutManager::setTextStorage(const std::shared_ptr<TextStorage>& storage)
{
    m_textStorage = storage;
    m_paragraphs.clear();
}

void LayoutManager::addTextContainer(const TextContainerRef& container)
{
    container->m_layoutManager = weakSelf<LayoutManager>();
    m_containers.push_back(container);
    containerChanged();
}

void LayoutManager::removeTextContainerAtIndex(size_t index)
{
    if (index >= m_containers.size())
        return;
    m_containers[index]->m_layoutManager.reset();
    m_containers.erase(m_containers.begin() + std::ptrdiff_t(index));
    containerChanged();
}

void LayoutManager::containerChanged()
{
    m_paragraphs.clear();
    if (onInvalidateDisplay)
        onInvalidateDisplay({ 0, numberOfGlyphs() });
}

Size LayoutManager::containerSize() const
{
    return m_containers.empty() ? Size {} : m_containers.front()->containerSize();
}

double LayoutManager::padding() const { return m_containers.empty() ? 0 : m_containers.front()->lineFragmentPadding(); }

uint64_t LayoutManager::numberOfGlyphs() const
{
    auto storage = textStorage();
    return storage ? storage->length() : 0;
}

base::Range LayoutManager::glyphRangeForCharacterRange(base::Range characters, base::Range* actualCharacterRange) const
{
    uint64_t end = numberOfGlyphs();
    uint64_t location = std::min(characters.location, end);
    base::Range range { location, std::min(characters.max(), end) - location };
    if (actualCharacterRange)
        *actualCharacterRange = range;
    return range;
}

base::Range LayoutManager::characterRangeForGlyphRange(base::Range glyphs, base::Range* actualGlyphRange) const
{
    return glyphRangeForCharacterRange(glyphs, actualGlyphRange);
}

uint64_t LayoutManager::laidOutEnd() const { return m_paragraphs.empty() ? 0 : m_paragraphs.back().range.max(); }

// Lays out the paragraph after the laid-out ones; false when the text is all laid out.
bool LayoutManager::layoutNextParagraph()
{
    auto storage = textStorage();
    if (!storage || m_containers.empty() || laidOutEnd() >= storage->length())
        return false;
    Paragraph paragraph;
    paragraph.range = storage->paragraphRangeForRange({ laidOutEnd(), 0 });
    AttributedString text = storage->attributedSubstring(paragraph.range);
    auto attributes = storage->attributesAtIndex(paragraph.range.location);
    const ParagraphStyle& style = attributes.paragraphStyle ? *attributes.paragraphStyle : ParagraphStyle::defaultParagraphStyle();
    const Paragraph* previous = m_paragraphs.empty() ? nullptr : &m_paragraphs.back();
    paragraph.top = previous ? previous->bottom + previous->spacingAfter + style.paragraphSpacingBefore() : 0;
    paragraph.linesBefore = previous ? previous->linesBefore + previous->lines.size() : 0;
    paragraph.widestLine = previous ? previous->widestLine : 0;
    paragraph.spacingAfter = style.paragraphSpacing() + style.lineSpacing();
    paragraph.lines = TextMeasurer::shared()->lineFragments(text, { containerSize().width, TextMeasurer::kUnbounded }, padding());
    paragraph.bottom = paragraph.top;
    for (auto& line : paragraph.lines) {
        line.characterRange.location += paragraph.range.location;
        line.rect.origin.y += paragraph.top;
        paragraph.bottom = line.rect.maxY();
        paragraph.widestLine = std::max(paragraph.widestLine, line.usedWidth);
    }
    m_paragraphs.push_back(std::move(paragraph));
    return true;
}

void LayoutManager::layoutUntil(const std::function<bool()>& enough)
{
    while (!enough() && layoutNextParagraph()) { }
}

void LayoutManager::ensureLayoutForTextContainer(const TextContainer*)
{
    layoutUntil([] { return false; });
}

void LayoutManager::ensureLayoutForCharacterRange(base::Range characters)
{
    layoutUntil([&] { return laidOutEnd() >= characters.max() && laidOutEnd() > characters.location; });
}

// Keeps the paragraphs wholly before characterIndex whose text an edit there cannot change.
void LayoutManager::dropLayoutFrom(uint64_t characterIndex)
{
    auto storage = textStorage();
    while (!m_paragraphs.empty()) {
        const auto& last = m_paragraphs.back().range;
        bool closed = storage && last.max() <= storage->length() && last.length
            && TextStorage::isParagraphSeparator(storage->characters()[last.max() - 1]);
        if (last.max() < characterIndex || (last.max() == characterIndex && closed))
            return;
        m_paragraphs.pop_back();
    }
}

void LayoutManager::textStorageEdited(base::Range editedRange, int64_t)
{
    invalidateLayoutForCharacterRange(editedRange);
}

void LayoutManager::invalidateLayoutForCharacterRange(base::Range characters, base::Range* actualCharacterRange)
{
    dropLayoutFrom(characters.location);
    uint64_t start = laidOutEnd();
    base::Range invalid { start, numberOfGlyphs() - std::min(start, numberOfGlyphs()) };
    if (actualCharacterRange)
        *actualCharacterRange = invalid;
    invalidateDisplayForCharacterRange(invalid);
}

void LayoutManager::invalidateDisplayForCharacterRange(base::Range characters)
{
    if (onInvalidateDisplay)
        onInvalidateDisplay(characters);
}

const LineFragment* LayoutManager::lineForGlyph(uint64_t glyph)
{
    layoutUntil([&] { return laidOutEnd() > glyph; });
    if (m_paragraphs.empty())
        return nullptr;
    auto paragraph = std::upper_bound(m_paragraphs.begin(), m_paragraphs.end(), glyph,
                                      [](uint64_t g, const Paragraph& p) { return g < p.range.max(); });
    if (paragraph == m_paragraphs.end())
        --paragraph; // at or past the end: the last line
    while (paragraph->lines.empty() && paragraph != m_paragraphs.begin())
        --paragraph;
    const auto& lines = paragraph->lines;
    if (lines.empty())
        return nullptr;
    auto line = std::upper_bound(lines.begin(), lines.end(), glyph,
                                 [](uint64_t g, const LineFragment& l) { return g < l.characterRange.max(); });
    return line == lines.end() ? &lines.back() : &*line;
}

Rect LayoutManager::lineFragmentRectForGlyphAtIndex(uint64_t glyph, base::Range* effectiveGlyphRange)
{
    const LineFragment* line = lineForGlyph(glyph);
    if (effectiveGlyphRange)
        *effectiveGlyphRange = line ? line->characterRange : base::Range { glyph, 0 };
    return line ? line->rect : Rect {};
}

Rect LayoutManager::lineFragmentUsedRectForGlyphAtIndex(uint64_t glyph, base::Range* effectiveGlyphRange)
{
    const LineFragment* line = lineForGlyph(glyph);
    if (effectiveGlyphRange)
        *effectiveGlyphRange = line ? line->characterRange : base::Range { glyph, 0 };
    return line ? Rect(line->rect.origin.x, line->rect.origin.y, line->usedWidth, line->rect.size.height) : Rect {};
}

// The advance of the glyph at index: a surrogate pair advances on its first unit, separators not at all.
double LayoutManager::advanceOf(uint64_t index)
{
    auto storage = textStorage();
    const auto& units = storage->characters();
    char16_t unit = units[index];
    if (isLowSurrogate(unit) || TextStorage::isParagraphSeparator(unit) || unit == 0x2028)
        return 0;
    auto attributes = storage->attributesAtIndex(index);
    if (attributes.attachment && unit == kAttachmentCharacter)
        return attributes.attachment->size().width;
    char32_t character = unit;
    if (isHighSurrogate(unit) && index + 1 < units.size() && isLowSurrogate(units[index + 1]))
        character = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(units[index + 1]) - 0xDC00);
    FontRef font = attributes.font ? attributes.font : Font::defaultFont();
    return TextMeasurer::shared()->advanceOfCharacter(character, *font);
}

double LayoutManager::locationOfGlyphInLine(uint64_t glyph)
{
    const LineFragment* line = lineForGlyph(glyph);
    if (!line)
        return padding();
    double x = line->rect.origin.x + padding();
    for (uint64_t i = line->characterRange.location; i < glyph && i < line->characterRange.max(); ++i)
        x += advanceOf(i);
    return x;
}

uint64_t LayoutManager::indexInLine(const LineFragment& line, double x, double* fraction)
{
    double position = line.rect.origin.x + padding();
    uint64_t last = line.characterRange.location;
    for (uint64_t i = line.characterRange.location; i < line.characterRange.max(); ++i) {
        double advance = advanceOf(i);
        if (advance <= 0)
            continue;
        if (x < position + advance) {
            if (fraction)
                *fraction = std::clamp((x - position) / advance, 0.0, 1.0);
            return i;
        }
        position += advance;
        last = i;
    }
    bool empty = position <= line.rect.origin.x + padding();
    if (fraction)
        *fraction = empty ? 0.0 : 1.0;
    return last;
}

const LayoutManager::Paragraph* LayoutManager::paragraphAtY(double y)
{
    layoutUntil([&] { return !m_paragraphs.empty() && m_paragraphs.back().bottom > y; });
    if (m_paragraphs.empty())
        return nullptr;
    auto paragraph = std::upper_bound(m_paragraphs.begin(), m_paragraphs.end(), y,
                                      [](double value, const Paragraph& p) { return value < p.bottom; });
    if (paragraph == m_paragraphs.end())
        --paragraph;
    while (paragraph->lines.empty() && paragraph != m_paragraphs.begin())
        --paragraph;
    return paragraph->lines.empty() ? nullptr : &*paragraph;
}

uint64_t LayoutManager::characterIndexForPoint(Point point, const TextContainer*, double* fraction)
{
    const Paragraph* paragraph = paragraphAtY(point.y);
    if (!paragraph) {
        if (fraction)
            *fraction = 0;
        return 0;
    }
    const auto& lines = paragraph->lines;
    auto line = std::upper_bound(lines.begin(), lines.end(), point.y,
                                 [](double y, const LineFragment& l) { return y < l.rect.maxY(); });
    return indexInLine(line == lines.end() ? lines.back() : *line, point.x, fraction);
}

base::Range LayoutManager::glyphRangeForBoundingRect(const Rect& rect, const TextContainer*)
{
    // The lower edge first: laying out that far may move the paragraphs, and covers the upper edge.
    const Paragraph* last = paragraphAtY(rect.maxY());
    const Paragraph* first = paragraphAtY(rect.minY());
    if (!first || !last)
        return { 0, 0 };
    auto firstLine = std::find_if(first->lines.begin(), first->lines.end(),
                                  [&](const LineFragment& l) { return l.rect.maxY() > rect.minY(); });
    if (firstLine == first->lines.end())
        return { laidOutEnd(), 0 };
    auto lastLine = std::find_if(last->lines.rbegin(), last->lines.rend(),
                                 [&](const LineFragment& l) { return l.rect.minY() < rect.maxY(); });
    uint64_t start = firstLine->characterRange.location;
    uint64_t end = lastLine == last->lines.rend() ? start : lastLine->characterRange.max();
    return { start, std::max(end, start) - start };
}

Rect LayoutManager::boundingRectForGlyphRange(base::Range glyphs, const TextContainer*)
{
    // The last glyph first: laying out that far may move the lines, and covers the first glyph.
    uint64_t lastGlyph = glyphs.length ? glyphs.max() - 1 : glyphs.location;
    const LineFragment* last = lineForGlyph(lastGlyph);
    const LineFragment* first = lineForGlyph(glyphs.location);
    if (!first || !last)
        return {};
    if (first == last) {
        double start = locationOfGlyphInLine(glyphs.location);
        double end = glyphs.length ? locationOfGlyphInLine(lastGlyph) + advanceOf(lastGlyph) : start;
        return Rect(start, first->rect.minY(), end - start, first->rect.size.height);
    }
    return Rect(first->rect.minX(), first->rect.minY(), first->rect.size.width, last->rect.maxY() - first->rect.minY());
}

Rect LayoutManager::usedRectForTextContainer(const TextContainer* container)
{
    ensureLayoutForTextContainer(container);
    if (m_paragraphs.empty())
        return {};
    return Rect(0, 0, m_paragraphs.back().widestLine, m_paragraphs.back().bottom);
}

size_t LayoutManager::numberOfLineFragments()
{
    ensureLayoutForTextContainer(nullptr);
    return m_paragraphs.empty() ? 0 : m_paragraphs.back().linesBefore + m_paragraphs.back().lines.size();
}

} // namespace ui
