/*
 * Lays out the text of a TextStorage as lines in a chain of text containers, paragraph by
 * paragraph and only as far as a caller asks. The containers are stacked in one flow coordinate,
 * each starting where the one before ends, and the stored lines keep their flow y. Laid-out
 * paragraphs and lines are kept in two lists that grow and shrink together, with m_full telling
 * that the containers ran out. An edit drops the paragraphs it may affect, a change of containers
 * drops them all, and the next request resumes at laidOutEnd().
 */
#include "ui/LayoutManager.h"

#include <algorithm>

#include "ui/GraphicsContext.h"
#include "ui/TextAttachmentCell.h"
#include "ui/TextStorage.h"
#include "ui/TextTable.h"

namespace ui {

std::shared_ptr<LayoutManager> LayoutManager::create() { return std::shared_ptr<LayoutManager>(new LayoutManager()); }

void LayoutManager::setTextStorage(const std::shared_ptr<TextStorage>& storage)
{
    m_textStorage = storage;
    // The old layout describes the old text, and its ranges may lie outside the new one.
    m_paragraphs.clear();
    m_lines.clear();
    m_full = false;
}

void LayoutManager::addTextContainer(const TextContainerRef& container)
{
    container->m_layoutManager = weakSelf<LayoutManager>();
    m_containers.push_back(container);
    containerChanged();
}

std::shared_ptr<TextView> LayoutManager::firstTextView() const
{
    for (const auto& container : m_containers)
        if (auto view = container->textView())
            return view;
    return nullptr;
}

void LayoutManager::removeTextContainerAtIndex(size_t index)
{
    if (index >= m_containers.size())
        return;
    // The back link is cut first, since others may still hold the container after it leaves the
    // list.
    m_containers[index]->m_layoutManager.reset();
    m_containers.erase(m_containers.begin() + std::ptrdiff_t(index));
    containerChanged();
}

void LayoutManager::setDefaultAttachmentScaling(ImageScaling scaling)
{
    if (scaling == m_attachmentScaling)
        return;
    m_attachmentScaling = scaling;
    containerChanged();
}

Size LayoutManager::attachmentSize(const TextAttachment& attachment, double room) const
{
    Size size = attachment.size();
    // The test for a width above zero also guards the division below.
    if (m_attachmentScaling == ImageScaling::None || size.width <= room || size.width <= 0)
        return size;
    // An attachment of 400 by 200 with room 100 gets scale 0.25 and becomes 100 by 50. Negative
    // room counts as zero and shrinks it to nothing.
    double scale = std::max(0.0, room) / size.width;
    return { size.width * scale, size.height * scale };
}

// The frame an attachment takes at a character: its own bounds, else what its
// cell asks for in a line fragment with that much room, scaled down to the
// room when the layout manager scales attachments.
Rect LayoutManager::attachmentFrame(const TextAttachment& attachment, double room, size_t container, uint64_t charIndex) const
{
    // Works on a copy, so the frame asked of the cell doesn't end up in the caller's attachment.
    TextAttachment resolved = attachment;
    if (attachment.cell && attachment.bounds.size.width <= 0 && attachment.bounds.size.height <= 0) {
        const TextContainer* where = container < m_containers.size() ? m_containers[container].get() : nullptr;
        resolved.bounds = attachment.cell->cellFrameForTextContainer(where, Rect(0, 0, room, TextMeasurer::kUnbounded), {}, charIndex);
    }
    return { resolved.bounds.origin, attachmentSize(resolved, room) };
}

void LayoutManager::containerChanged()
{
    m_paragraphs.clear();
    m_lines.clear();
    m_full = false;
    // Called last, when the old layout is gone, so a callback that asks for layout starts afresh.
    if (onInvalidateDisplay)
        onInvalidateDisplay({ 0, numberOfGlyphs() });
}

size_t LayoutManager::indexOfContainer(const TextContainer* container) const
{
    // Null stands for the first container. An unknown container gives the size of the list, which
    // callers must treat as out of range.
    if (!container)
        return 0;
    for (size_t i = 0; i < m_containers.size(); ++i)
        if (m_containers[i].get() == container)
            return i;
    return m_containers.size();
}

double LayoutManager::containerTop(size_t index) const
{
    double top = 0;
    // With heights 100 and 200 the third container starts at flow y 300. An index past the end
    // gives the total height.
    for (size_t i = 0; i < index && i < m_containers.size(); ++i)
        top += m_containers[i]->containerSize().height;
    return top;
}

double LayoutManager::containerBottom(size_t index) const
{
    return containerTop(index) + (index < m_containers.size() ? m_containers[index]->containerSize().height : 0);
}

double LayoutManager::paddingOf(size_t container) const
{
    return container < m_containers.size() ? m_containers[container]->lineFragmentPadding() : 0;
}

uint64_t LayoutManager::numberOfGlyphs() const
{
    auto storage = textStorage();
    // Each character counts as one glyph, which is why glyph and character indexes are used for
    // each other throughout the layout manager.
    return storage ? storage->length() : 0;
}

base::Range LayoutManager::glyphRangeForCharacterRange(base::Range characters, base::Range* actualCharacterRange) const
{
    uint64_t end = numberOfGlyphs();
    uint64_t location = std::min(characters.location, end);
    // Both ends are clamped, so nothing underflows: with 8 glyphs, {5, 10} becomes {5, 3} and {12,
    // 4} becomes {8, 0}.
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

// Lays out the paragraph after the laid-out ones; false when the text is all
// laid out or the containers are full.
bool LayoutManager::layoutNextParagraph()
{
    auto storage = textStorage();
    if (!storage || m_containers.empty() || m_full || laidOutEnd() >= storage->length())
        return false;
    Paragraph paragraph;
    paragraph.range = storage->paragraphRangeForRange({ laidOutEnd(), 0 });
    // The attributes of the first character decide the style and the table cell of the whole
    // paragraph.
    auto attributes = storage->attributesAtIndex(paragraph.range.location);
    const ParagraphStyle style = attributes.paragraphStyle ? *attributes.paragraphStyle : ParagraphStyle::defaultParagraphStyle();
    // Points into m_paragraphs, so it must not be used after the push_back below.
    const Paragraph* previous = m_paragraphs.empty() ? nullptr : &m_paragraphs.back();
    // With a previous bottom of 40, 6 after it and 4 before this one, the paragraph starts at 50.
    // The first paragraph gets no spacing before it.
    double y = previous ? previous->bottom + previous->spacingAfter + style.paragraphSpacingBefore() : 0;
    size_t container = m_lines.empty() ? 0 : m_lines.back().container;
    paragraph.cell = TextTableBlock::blockOfAttributes(attributes);
    y = startOfCell(paragraph, previous, y);
    // Lets dropLayoutFrom cut m_lines back to exactly the lines before this paragraph.
    paragraph.firstLine = m_lines.size();
    // A running maximum over all paragraphs so far, so the last one knows the widest line of the
    // whole layout.
    paragraph.widestLine = previous ? previous->widestLine : 0;
    paragraph.spacingAfter = style.paragraphSpacing() + style.lineSpacing();
    // On failure no line was added, so leaving out the paragraph keeps both lists in step.
    if (!placeLines(paragraph, style, y, container))
        return false;
    paragraph.bottom = m_lines.back().fragment.rect.maxY();
    placeCell(paragraph, previous);
    for (size_t i = paragraph.firstLine; i < m_lines.size(); ++i)
        paragraph.widestLine = std::max(paragraph.widestLine, m_lines[i].usedRect().maxX());
    m_paragraphs.push_back(paragraph);
    // The cells of a table row are laid out together: a taller cell coming
    // later moves the cells before it.
    if (!m_full && nextParagraphContinuesRow())
        return layoutNextParagraph();
    // A paragraph that was only partly placed is stored too, but false stops the callers' loops.
    return !m_full;
}

// The lines of some characters of one paragraph laid out in a container's
// width; a continued paragraph's first line is not its first line.
std::vector<LineFragment> LayoutManager::measure(base::Range characters, bool continuesParagraph, size_t container) const
{
    auto storage = textStorage();
    AttributedString text = storage->attributedSubstring(characters);
    if (text.empty())
        return {};
    // A copy: changing the text's attributes below replaces its runs.
    const std::optional<ParagraphStyle> firstStyle = text.runs().front().attributes.paragraphStyle;
    // The rest of a paragraph is measured as a text of its own. Without this change its first line
    // would get the first-line indent a second time.
    if (continuesParagraph && firstStyle) {
        ParagraphStyle continued = *firstStyle;
        continued.setFirstLineHeadIndent(continued.headIndent());
        text.addAttributes({ .paragraphStyle = continued }, { 0, text.length() });
    }
    Size size = m_containers[container]->containerSize();
    double padding = paddingOf(container);
    const ParagraphStyle& style = firstStyle ? *firstStyle : ParagraphStyle::defaultParagraphStyle();
    // Takes the narrower of a first and a later line, since it is not yet known on which an
    // attachment lands. Widths of 280 and 300 with padding 5 leave 270.
    double room = std::min(style.lineEdges(size.width, true).width(), style.lineEdges(size.width, false).width()) - 2 * padding;
    for (const auto& run : std::vector<AttributedString::Run>(text.runs())) {
        if (!run.attributes.attachment)
            continue;
        // Each attachment character gets the frame its cell asks for at its index.
        for (uint64_t i = run.range.location; i < run.range.max(); ++i) {
            TextAttachment attachment = *run.attributes.attachment;
            // i counts within the substring, while the cell is asked with the index in the whole
            // storage.
            attachment.bounds = attachmentFrame(attachment, room, container, characters.location + i);
            text.addAttributes({ .attachment = attachment }, { i, 1 });
        }
    }
    // The height is unbounded here because placeLines is what breaks the lines at container
    // bottoms.
    return TextMeasurer::shared()->lineFragments(text, { size.width, TextMeasurer::kUnbounded }, padding);
}

// Places the lines of a paragraph from y in the container, moving on to the
// next container when a line does not fit (laying the rest out again when
// that one is of another width). False when not one line fitted.
bool LayoutManager::placeLines(Paragraph& paragraph, const ParagraphStyle& style, double& y, size_t& container)
{
    uint64_t start = paragraph.range.location;
    // Another round comes only after a move to a container of another width, with start at the
    // first character not yet placed.
    while (start < paragraph.range.max()) {
        auto fragments = measure({ start, paragraph.range.max() - start }, start > paragraph.range.location, container);
        // The offset from the measured y to the flow y, chosen so that the first line lands on y.
        double base = y - (fragments.empty() ? 0 : fragments.front().rect.minY());
        bool remeasure = false;
        for (size_t i = 0; i < fragments.size(); ++i) {
            LineFragment fragment = fragments[i];
            fragment.characterRange.location += start;
            // A loop, since the next container may be too low for the line as well.
            while (base + fragment.rect.maxY() > containerBottom(container)) {
                if (container + 1 >= m_containers.size()) {
                    m_full = true;
                    break;
                }
                double width = m_containers[container]->containerSize().width;
                ++container;
                // If a line measured at 90 to 110 doesn't fit above a container bottom of 100,
                // base becomes 100 - 90 = 10 and the line lands at 100 to 120. The lines after it
                // follow with the same base.
                base = containerTop(container) - fragment.rect.minY();
                // The remaining line breaks were made for the old width, so the rest is measured
                // again from this line on.
                if (m_containers[container]->containerSize().width != width) {
                    y = containerTop(container);
                    start = fragment.characterRange.location;
                    remeasure = true;
                    break;
                }
            }
            if (m_full || remeasure)
                break;
            fragment.rect.origin.y += base;
            m_lines.push_back({ fragment, container });
            y = fragment.rect.maxY();
        }
        if (m_full || !remeasure)
            break;
    }
    size_t placed = m_lines.size() - paragraph.firstLine;
    if (placed == 0)
        return false;
    // Lines are finished only now, when it is known which is last. If the containers ran out, the
    // last placed line doesn't end the paragraph, so it is justified like any other wrapped line.
    for (size_t i = paragraph.firstLine; i < m_lines.size(); ++i)
        finishLine(m_lines[i], style, i + 1 == m_lines.size() && !m_full);
    // When only some lines fitted, the range shrinks to the characters placed, so laidOutEnd()
    // doesn't count text without lines.
    paragraph.range.length = m_lines.back().fragment.characterRange.max() - paragraph.range.location;
    return true;
}

void LayoutManager::layoutUntil(const std::function<bool()>& enough)
{
    // The condition is asked before each step, so nothing is laid out when the existing layout is
    // enough.
    while (!enough() && layoutNextParagraph()) { }
}

void LayoutManager::layoutAll()
{
    layoutUntil([] { return false; });
}

void LayoutManager::ensureLayoutForTextContainer(const TextContainer*) { layoutAll(); }

void LayoutManager::ensureLayoutForCharacterRange(base::Range characters)
{
    // The second test matters for empty ranges: {5, 0} needs layout beyond 5, so that the
    // paragraph holding character 5 is included.
    layoutUntil([&] { return laidOutEnd() >= characters.max() && laidOutEnd() > characters.location; });
}

// Keeps the paragraphs wholly before characterIndex whose text an edit there cannot change.
void LayoutManager::dropLayoutFrom(uint64_t characterIndex)
{
    auto storage = textStorage();
    // Dropping lines may free room, so layout has to be allowed to go on.
    m_full = false;
    while (!m_paragraphs.empty()) {
        const auto& last = m_paragraphs.back().range;
        // A paragraph ends at its separator unless a LF just after its CR now joins it.
        bool closed = storage && last.length && last.max() <= storage->length()
            && TextStorage::isParagraphSeparator(storage->characters()[last.max() - 1])
            && storage->endOfSeparatorAt(last.max() - 1) == last.max();
        // Text inserted right behind a paragraph joins it unless a separator closes it. After
        // "ab\n" an edit at 3 keeps the paragraph, after a bare "ab" an edit at 2 drops it.
        if (last.max() < characterIndex || (last.max() == characterIndex && closed))
            break;
        // Must come before pop_back, as firstLine is read from the paragraph being removed.
        m_lines.resize(m_paragraphs.back().firstLine);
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
    // Reaches to the end of the text, because lines below the change may move. The min keeps the
    // unsigned subtraction from wrapping when the text is now shorter than start.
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

void LayoutManager::fillBackgroundRectArray(const std::vector<Rect>& rects, base::Range, const ColorRef& color)
{
    // Without a current context or a color nothing is drawn.
    auto* context = GraphicsContext::current();
    if (!context || !color)
        return;
    context->setFillColor(color);
    for (const auto& rect : rects)
        context->fillRect(rect);
}

} // namespace ui
