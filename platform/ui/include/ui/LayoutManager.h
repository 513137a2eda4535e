#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/Object.h"
#include "base/Strings.h"
#include "ui/Color.h"
#include "ui/Geometry.h"
#include "ui/ImageView.h"
#include "ui/TextContainer.h"
#include "ui/TextMeasurer.h"

namespace ui {

class TextStorage;
class TextView;
struct TextAttachment;
struct TextAttributes;
class ParagraphStyle;
class TextTableBlock;

// One edge's border of a table cell: where it is filled and in which colour.
struct TableCellBorder {
    Rect rect;
    ColorRef color;
};

// Lays the text of a storage out into its text containers, one paragraph at a
// time, with the one text-measuring service (TextMeasurer). Coordinates are
// those of a container, flipped: y grows downwards from its first line.
//
// A glyph is one UTF-16 code unit here: glyph indexes equal character
// indexes, so a character outside the basic plane is two glyphs, the second
// of zero width. Point lookups never land between the two units of a pair.
//
// Text flows through the containers in order: a container of bounded height
// holds the lines that fit whole, the next line starts the next container.
// When the last container is full, the rest of the text is not laid out.
// Each line fragment spans its paragraph's indents and text blocks; its used
// part sits in it as the paragraph's alignment says (natural is left).
//
// Layout is incremental and lazy: an edit drops the layout from the paragraph
// it touches onwards, and queries lay out only as far as they need. Appending
// at the end therefore lays out only the new paragraphs.
//
// Subclasses (made by their own factory) may change how backgrounds are
// filled; put one in place of a text view's manager with
// TextContainer::replaceLayoutManager.
class LayoutManager : public base::Object {
public:
    static std::shared_ptr<LayoutManager> create();

    std::shared_ptr<TextStorage> textStorage() const { return m_textStorage.lock(); }
    // Called by TextStorage::addLayoutManager.
    void setTextStorage(const std::shared_ptr<TextStorage>& storage);

    void addTextContainer(const TextContainerRef& container);
    void removeTextContainerAtIndex(size_t index);
    const std::vector<TextContainerRef>& textContainers() const { return m_containers; }
    // The text view of the first container that has one; null when none does.
    std::shared_ptr<TextView> firstTextView() const;

    bool allowsNonContiguousLayout() const { return m_allowsNonContiguousLayout; }
    void setAllowsNonContiguousLayout(bool flag) { m_allowsNonContiguousLayout = flag; }
    // Layout is always contiguous from the start here; the flag is kept for callers that read it back.
    bool hasNonContiguousLayout() const { return false; }

    // How attachments wider than their line fragment are shown. None (the
    // default, as for the platform's text views) keeps their size; any other
    // scaling shrinks them to the fragment's width, keeping their proportions.
    ImageScaling defaultAttachmentScaling() const { return m_attachmentScaling; }
    void setDefaultAttachmentScaling(ImageScaling scaling);
    // The size an attachment takes in a line fragment with that much room.
    Size attachmentSize(const TextAttachment& attachment, double room) const;

    uint64_t numberOfGlyphs() const;
    base::Range glyphRangeForCharacterRange(base::Range characters, base::Range* actualCharacterRange = nullptr) const;
    base::Range characterRangeForGlyphRange(base::Range glyphs, base::Range* actualGlyphRange = nullptr) const;

    void ensureLayoutForTextContainer(const TextContainer* container);
    void ensureLayoutForCharacterRange(base::Range characters);
    // The container a glyph was laid out in (null when it was not), and the glyphs there.
    TextContainer* textContainerForGlyphAtIndex(uint64_t glyph, base::Range* effectiveGlyphRange = nullptr);
    base::Range glyphRangeForTextContainer(const TextContainer* container);
    // The glyphs whose line fragments meet the rect (in the container's coordinates).
    base::Range glyphRangeForBoundingRect(const Rect& rect, const TextContainer* container);
    // The rect enclosing the glyphs (whole line heights, from the first glyph's x to the last's end).
    Rect boundingRectForGlyphRange(base::Range glyphs, const TextContainer* container);
    // The line fragment holding a glyph (the paragraph's width between its
    // indents, or the part the line uses), and its glyphs; in its container's coordinates.
    Rect lineFragmentRectForGlyphAtIndex(uint64_t glyph, base::Range* effectiveGlyphRange = nullptr);
    Rect lineFragmentUsedRectForGlyphAtIndex(uint64_t glyph, base::Range* effectiveGlyphRange = nullptr);
    // The glyphs a truncating line hides behind its ellipsis; {kNotFound, 0} when none.
    base::Range truncatedGlyphRangeInLineFragmentForGlyphAtIndex(uint64_t glyph);
    // The size a laid-out attachment takes (its cell's frame for its line,
    // scaled as the layout manager scales); (-1, -1) when the glyph is no attachment.
    Size attachmentSizeForGlyphAtIndex(uint64_t glyph);
    // The x of a glyph within its line fragment's container (padding included).
    double locationOfGlyphInLine(uint64_t glyph);
    // The character nearest a point; fraction (0..1) says how far the point
    // lies between that character's insertion point and the next one. A point
    // on the extra line fragment gives the end of the text.
    uint64_t characterIndexForPoint(Point point, const TextContainer* container, double* fraction = nullptr);
    // The union of the used rects of the container's lines, from its origin,
    // the extra line fragment included.
    Rect usedRectForTextContainer(const TextContainer* container);
    size_t numberOfLineFragments();

    // The empty line after a text that ends with a paragraph separator, or
    // the one line of an empty text, as the platform lays it out for the
    // insertion point: as high as a line of the last character's font (the
    // default font for an empty text). Zero rects and a null container when
    // there is none.
    Rect extraLineFragmentRect();
    Rect extraLineFragmentUsedRect();
    TextContainer* extraLineFragmentTextContainer();

    void invalidateLayoutForCharacterRange(base::Range characters, base::Range* actualCharacterRange = nullptr);
    void invalidateDisplayForCharacterRange(base::Range characters);
    // Called with the characters to redraw after layout or display was invalidated.
    std::function<void(base::Range characters)> onInvalidateDisplay;

    // Called by the storage after each group of edits; range is in the new text.
    void textStorageEdited(base::Range editedRange, int64_t changeInLength);

    // Fills the background of characters (a text view's selection) in the
    // current graphics context: the rects are in the view's coordinates, one
    // per line fragment the characters cover. The override point of managers
    // that clip or skip the highlight.
    virtual void fillBackgroundRectArray(const std::vector<Rect>& rects, base::Range characterRange,
                                         const ColorRef& color);

    // The border strips of the table cells among the glyphs, in container
    // coordinates, and their drawing in the current graphics context with
    // the container's origin at `origin`.
    std::vector<TableCellBorder> tableCellBordersForGlyphRange(base::Range glyphs);
    void drawTableBordersForGlyphRange(base::Range glyphs, Point origin);

protected:
    LayoutManager() = default;

private:
    // A laid-out line. Its rects are in flow coordinates: the containers
    // follow each other down one y axis, each starting where the one before ends.
    struct Line {
        LineFragment fragment;
        size_t container { 0 };
        double usedX { 0 };      // where the used part starts
        double spaceExtra { 0 }; // added to each inner space of a justified line
        base::Range truncated { base::kNotFound, 0 };
        double ellipsisWidth { 0 };
        Rect usedRect() const;
    };
    struct Paragraph {
        base::Range range;
        double bottom { 0 };       // the end of its last line
        double spacingAfter { 0 }; // before the next paragraph
        size_t firstLine { 0 };    // in m_lines
        double widestLine { 0 };   // right edge of the widest used rect of this paragraph and those above
        std::shared_ptr<TextTableBlock> cell; // the table cell the paragraph is, if any
        double rowTop { 0 };       // of a cell: where its table row starts
        double cellBottom { 0 };   // of a cell: the end of its own content with its bottom insets
        double alignShift { 0 };   // of a cell: how far its vertical alignment moved its lines down
    };

    friend class TextContainer;
    void containerChanged();
    void dropLayoutFrom(uint64_t characterIndex);
    bool layoutNextParagraph();
    std::vector<LineFragment> measure(base::Range characters, bool continuesParagraph, size_t container) const;
    bool placeLines(Paragraph& paragraph, const ParagraphStyle& style, double& y, size_t& container);
    double startOfCell(Paragraph& paragraph, const Paragraph* previous, double y) const;
    void placeCell(Paragraph& paragraph, const Paragraph* previous);
    void alignRow(Paragraph& last);
    bool nextParagraphContinuesRow() const;
    void shiftLines(Paragraph& paragraph, size_t endLine, double shift);
    Rect cellFrame(size_t paragraph) const;
    void finishLine(Line& line, const ParagraphStyle& style, bool lastOfParagraph);
    void truncate(Line& line, const ParagraphStyle& style);
    void justify(Line& line, double slack, bool lastOfParagraph);
    static bool isStretchableSpace(char16_t unit);
    void layoutUntil(const std::function<bool()>& enough);
    void layoutAll();
    const Line* lineForGlyph(uint64_t glyph);
    const Line* lineAtY(double flowY, size_t container);
    double advanceOf(uint64_t index, double room, size_t container);
    Rect attachmentFrame(const TextAttachment& attachment, double room, size_t container, uint64_t charIndex) const;
    double tabAdvance(uint64_t index, double offsetInLine);
    template <class Visit>
    void walkLine(const Line& line, Visit visit);
    uint64_t laidOutEnd() const;
    uint64_t indexInLine(const Line& line, double x, double* fraction);
    std::optional<Line> extraLine();
    size_t indexOfContainer(const TextContainer* container) const;
    double containerTop(size_t index) const;
    double containerBottom(size_t index) const;
    Rect inContainer(const Rect& flowRect, size_t container) const;
    double paddingOf(size_t container) const;

    std::weak_ptr<TextStorage> m_textStorage;
    std::vector<TextContainerRef> m_containers;
    std::vector<Paragraph> m_paragraphs; // laid out, contiguous from the start
    std::vector<Line> m_lines;           // of the laid-out paragraphs, in order
    bool m_full { false };               // the last container is full
    bool m_allowsNonContiguousLayout { false };
    ImageScaling m_attachmentScaling { ImageScaling::None };
};

using LayoutManagerRef = std::shared_ptr<LayoutManager>;

} // namespace ui
