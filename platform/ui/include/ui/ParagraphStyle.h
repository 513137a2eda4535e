#pragma once

#include <vector>

#include "ui/TextBlock.h"

namespace ui {

enum class TextAlignment { Left, Right, Center, Justified, Natural };

enum class LineBreakMode {
    ByWordWrapping,     // wrap at word boundaries; a word wider than the line breaks between characters
    ByCharWrapping,     // wrap between any two characters
    ByClipping,         // one line per paragraph, cut at the edge
    ByTruncatingHead,   // one line per paragraph, "...end"
    ByTruncatingTail,   // one line per paragraph, "start..."
    ByTruncatingMiddle, // one line per paragraph, "sta...end"
};

// Where a line fragment starts and ends across a container (x from the leading edge).
struct LineEdges {
    double left { 0 };
    double right { 0 };
    double width() const { return right - left; }
};

// How the lines of a paragraph are laid out: alignment, wrapping, indents,
// line heights, the space between lines and paragraphs, and the text blocks
// the paragraph sits in. A value; the default is the platform's default style
// (natural alignment, which is left here, word wrapping, no indents, no
// spacing, no line-height limits). A zero maximum line height or line-height
// multiple means "no limit" / "the font's own height".
class ParagraphStyle {
public:
    static const ParagraphStyle& defaultParagraphStyle();

    TextAlignment alignment() const { return m_alignment; }
    void setAlignment(TextAlignment alignment) { m_alignment = alignment; }
    LineBreakMode lineBreakMode() const { return m_lineBreakMode; }
    void setLineBreakMode(LineBreakMode mode) { m_lineBreakMode = mode; }

    // Added below every line but the last one of the text.
    double lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(double spacing) { m_lineSpacing = spacing; }
    // Added below every paragraph but the last one.
    double paragraphSpacing() const { return m_paragraphSpacing; }
    void setParagraphSpacing(double spacing) { m_paragraphSpacing = spacing; }
    // Added above every paragraph but the first one.
    double paragraphSpacingBefore() const { return m_paragraphSpacingBefore; }
    void setParagraphSpacingBefore(double spacing) { m_paragraphSpacingBefore = spacing; }

    // A line's height is the tallest font's line height times the multiple,
    // then raised to the minimum and lowered to the maximum.
    double minimumLineHeight() const { return m_minimumLineHeight; }
    void setMinimumLineHeight(double height) { m_minimumLineHeight = height; }
    double maximumLineHeight() const { return m_maximumLineHeight; }
    void setMaximumLineHeight(double height) { m_maximumLineHeight = height; }
    double lineHeightMultiple() const { return m_lineHeightMultiple; }
    void setLineHeightMultiple(double multiple) { m_lineHeightMultiple = multiple; }

    // Indents from the leading edge: of the first line, and of the other lines.
    double firstLineHeadIndent() const { return m_firstLineHeadIndent; }
    void setFirstLineHeadIndent(double indent) { m_firstLineHeadIndent = indent; }
    double headIndent() const { return m_headIndent; }
    void setHeadIndent(double indent) { m_headIndent = indent; }
    // Where lines end, as the platform reads it: a positive value is the
    // distance from the leading edge, zero is the container's width, a
    // negative value is the distance in from the trailing edge.
    double tailIndent() const { return m_tailIndent; }
    void setTailIndent(double indent) { m_tailIndent = indent; }

    // The blocks the paragraph sits in, outermost first; each limits the width.
    const std::vector<TextBlock>& textBlocks() const { return m_textBlocks; }
    void setTextBlocks(std::vector<TextBlock> blocks) { m_textBlocks = std::move(blocks); }

    // The edges of a line fragment of this paragraph in a container that
    // wide: the text blocks narrow the width, then the indents apply.
    LineEdges lineEdges(double containerWidth, bool firstLine) const;

    // The distance between default tab stops.
    double defaultTabInterval() const { return m_defaultTabInterval; }
    void setDefaultTabInterval(double interval) { m_defaultTabInterval = interval; }

    // Applies the line-height rules to a line whose fonts need `natural` points.
    double lineHeightFor(double natural) const;
    // Where a tab at x (from the start of the line) ends: the next default
    // tab stop after x.
    double nextTabStop(double x) const;

    bool operator==(const ParagraphStyle&) const = default;

private:
    TextAlignment m_alignment { TextAlignment::Natural };
    LineBreakMode m_lineBreakMode { LineBreakMode::ByWordWrapping };
    double m_lineSpacing { 0 };
    double m_paragraphSpacing { 0 };
    double m_paragraphSpacingBefore { 0 };
    double m_minimumLineHeight { 0 };
    double m_maximumLineHeight { 0 };
    double m_lineHeightMultiple { 0 };
    double m_defaultTabInterval { 28 };
    double m_firstLineHeadIndent { 0 };
    double m_headIndent { 0 };
    double m_tailIndent { 0 };
    std::vector<TextBlock> m_textBlocks;
};

} // namespace ui
