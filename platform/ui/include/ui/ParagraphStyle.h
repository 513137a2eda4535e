#pragma once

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

// How the lines of a paragraph are laid out: alignment, wrapping, line heights
// and the space between lines and paragraphs. A value; the default is the
// platform's default style (natural alignment, word wrapping, no spacing, no
// line-height limits). A zero maximum line height or line-height multiple
// means "no limit" / "the font's own height".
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

    // The distance between default tab stops.
    double defaultTabInterval() const { return m_defaultTabInterval; }
    void setDefaultTabInterval(double interval) { m_defaultTabInterval = interval; }

    // Applies the line-height rules to a line whose fonts need `natural` points.
    double lineHeightFor(double natural) const;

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
};

} // namespace ui
