#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Object.h"
#include "base/Strings.h"
#include "ui/Geometry.h"
#include "ui/TextContainer.h"
#include "ui/TextMeasurer.h"

namespace ui {

class TextStorage;

// Lays the text of a storage out into its text container, one paragraph at a
// time, with the one text-measuring service (TextMeasurer). Coordinates are
// those of the container, flipped: y grows downwards from the first line.
//
// A glyph is one UTF-16 code unit here: glyph indexes equal character
// indexes, so a character outside the basic plane is two glyphs, the second
// of zero width. Point lookups never land between the two units of a pair.
//
// Layout is incremental and lazy: an edit drops the layout from the paragraph
// it touches onwards, and queries lay out only as far as they need. Appending
// at the end therefore lays out only the new paragraphs. Only the first text
// container receives text.
class LayoutManager : public base::Object {
public:
    static std::shared_ptr<LayoutManager> create();

    std::shared_ptr<TextStorage> textStorage() const { return m_textStorage.lock(); }
    // Called by TextStorage::addLayoutManager.
    void setTextStorage(const std::shared_ptr<TextStorage>& storage);

    void addTextContainer(const TextContainerRef& container);
    void removeTextContainerAtIndex(size_t index);
    const std::vector<TextContainerRef>& textContainers() const { return m_containers; }

    bool allowsNonContiguousLayout() const { return m_allowsNonContiguousLayout; }
    void setAllowsNonContiguousLayout(bool flag) { m_allowsNonContiguousLayout = flag; }
    // Layout is always contiguous from the start here; the flag is kept for callers that read it back.
    bool hasNonContiguousLayout() const { return false; }

    uint64_t numberOfGlyphs() const;
    base::Range glyphRangeForCharacterRange(base::Range characters, base::Range* actualCharacterRange = nullptr) const;
    base::Range characterRangeForGlyphRange(base::Range glyphs, base::Range* actualGlyphRange = nullptr) const;

    void ensureLayoutForTextContainer(const TextContainer* container);
    void ensureLayoutForCharacterRange(base::Range characters);
    // The glyphs whose line fragments meet the rect.
    base::Range glyphRangeForBoundingRect(const Rect& rect, const TextContainer* container);
    // The rect enclosing the glyphs (whole line heights, from the first glyph's x to the last's end).
    Rect boundingRectForGlyphRange(base::Range glyphs, const TextContainer* container);
    // The line fragment holding a glyph (full container width, or the part the line uses), and its glyphs.
    Rect lineFragmentRectForGlyphAtIndex(uint64_t glyph, base::Range* effectiveGlyphRange = nullptr);
    Rect lineFragmentUsedRectForGlyphAtIndex(uint64_t glyph, base::Range* effectiveGlyphRange = nullptr);
    // The x of a glyph within its line fragment (padding included).
    double locationOfGlyphInLine(uint64_t glyph);
    // The character nearest a point; fraction (0..1) says how far the point
    // lies between that character's insertion point and the next one.
    uint64_t characterIndexForPoint(Point point, const TextContainer* container, double* fraction = nullptr);
    // The width of the widest line (with padding) and the height of the lines.
    Rect usedRectForTextContainer(const TextContainer* container);
    size_t numberOfLineFragments();

    void invalidateLayoutForCharacterRange(base::Range characters, base::Range* actualCharacterRange = nullptr);
    void invalidateDisplayForCharacterRange(base::Range characters);
    // Called with the characters to redraw after layout or display was invalidated.
    std::function<void(base::Range characters)> onInvalidateDisplay;

    // Called by the storage after each group of edits; range is in the new text.
    void textStorageEdited(base::Range editedRange, int64_t changeInLength);

private:
    struct Paragraph {
        base::Range range;
        double top { 0 };
        double bottom { 0 };       // the end of its last line
        double spacingAfter { 0 }; // before the next paragraph
        std::vector<LineFragment> lines; // container coordinates
        size_t linesBefore { 0 };  // in the paragraphs above
        double widestLine { 0 };   // of this paragraph and those above
    };

    LayoutManager() = default;
    friend class TextContainer;
    void containerChanged();
    void dropLayoutFrom(uint64_t characterIndex);
    bool layoutNextParagraph();
    void layoutUntil(const std::function<bool()>& enough);
    const LineFragment* lineForGlyph(uint64_t glyph);
    double advanceOf(uint64_t index);
    uint64_t laidOutEnd() const;
    const Paragraph* paragraphAtY(double y);
    uint64_t indexInLine(const LineFragment& line, double x, double* fraction);
    Size containerSize() const;
    double padding() const;

    std::weak_ptr<TextStorage> m_textStorage;
    std::vector<TextContainerRef> m_containers;
    std::vector<Paragraph> m_paragraphs; // laid out, contiguous from the start
    bool m_allowsNonContiguousLayout { false };
};

using LayoutManagerRef = std::shared_ptr<LayoutManager>;

} // namespace ui
