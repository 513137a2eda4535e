#include "TextLayout.h"

#include <algorithm>
#include <cmath>

#include "FontFaces.h"
#include "base/ComposedCharacters.h"

namespace ui {

namespace {

// One character with what layout needs to know about it.
struct Glyph {
    char32_t character { 0 };
    base::Range range;          // UTF-16 units
    const TextAttributes* attributes { nullptr };
    FontRef font;
    double advance { 0 };       // 0 for tabs and line breaks; tabs are placed by the line
    double ascent { 0 };        // including the superscript shift
    double descent { 0 };       // negative, including the shift
    double leading { 0 };
};

struct Line {
    size_t begin { 0 };
    size_t end { 0 };           // past the last glyph, the line break included
    double width { 0 };
    bool firstOfParagraph { false };
    bool lastOfParagraph { false };
    const ParagraphStyle* style { nullptr };
    LineEdges edges {};
};

bool isLineBreak(char32_t c) { return c == '\n' || c == '\r' || c == 0x85 || c == 0x2028 || c == 0x2029; }
// A line separator ends a line but not its paragraph.
bool endsParagraph(char32_t c) { return isLineBreak(c) && c != 0x2028; }
bool isWhitespace(char32_t c) { return c == ' ' || c == '\t' || c == 0xA0 || c == 0x3000 || (c >= 0x2000 && c <= 0x200B); }
// Lines may wrap after spaces and around ideographs (which are written without spaces).
bool allowsBreakAfter(char32_t c) { return (isWhitespace(c) && c != 0xA0) || c >= 0x2E80; }

const ParagraphStyle& styleOf(const Glyph& g)
{
    return g.attributes && g.attributes->paragraphStyle ? *g.attributes->paragraphStyle : ParagraphStyle::defaultParagraphStyle();
}

bool wraps(const ParagraphStyle& style)
{
    return style.lineBreakMode() == LineBreakMode::ByWordWrapping || style.lineBreakMode() == LineBreakMode::ByCharWrapping;
}

bool truncates(LineBreakMode mode)
{
    return mode == LineBreakMode::ByTruncatingHead || mode == LineBreakMode::ByTruncatingTail
        || mode == LineBreakMode::ByTruncatingMiddle;
}

class Layouter {
public:
    Layouter(const AttributedString& text, GlyphMetrics& metrics, const FontRef& emptyFont)
        : m_metrics(metrics)
        , m_emptyFont(emptyFont ? emptyFont : Font::defaultFont())
    {
        collectGlyphs(text);
    }

    TextLayoutResult layout(Size container, double padding)
    {
        std::vector<Line> lines = breakLines(container.width, padding);
        return stack(lines, container, padding);
    }

private:
    // The runs follow each other through the text, so the byte offset and the
    // UTF-16 index are carried from one run to the next: one pass over the
    // text however many runs it has (a message of many links or emoji). A
    // character belongs to the run its last unit is in.
    void collectGlyphs(const AttributedString& text)
    {
        const std::string& s = text.string();
        size_t at = 0;
        uint64_t index = 0;
        for (const auto& run : text.runs()) {
            while (at < s.size()) {
                const auto decoded = base::decodeUtf8(s, at);
                const uint64_t units = decoded.codePoint > 0xFFFF ? 2 : 1;
                if (index + units > run.range.max())
                    break;
                if (index + units > run.range.location)
                    m_glyphs.push_back(makeGlyph(decoded.codePoint, { index, units }, run.attributes));
                at += decoded.size;
                index += units;
            }
        }
        joinPictureSequences(s);
    }

    // A colour emoji font draws a composed character (an emoji with its
    // modifier or joiners, a flag pair, a keycap) as one picture: the
    // characters after the first of such a sequence take no room.
    void joinPictureSequences(const std::string& s)
    {
        const Font* lastFont = nullptr;
        bool lastDraws = false;
        const auto drawsPictures = [&](const Glyph& g) {
            if (g.font.get() != lastFont) {
                lastFont = g.font.get();
                lastDraws = fontfaces::colorEmojiFile(*g.font).has_value();
            }
            return lastDraws;
        };
        if (std::none_of(m_glyphs.begin(), m_glyphs.end(), drawsPictures))
            return;
        const std::vector<base::Range> sequences = base::composedCharacterSequenceRanges(s);
        size_t sequence = 0;
        for (Glyph& g : m_glyphs) {
            while (sequence < sequences.size() && sequences[sequence].max() <= g.range.location)
                ++sequence;
            if (sequence < sequences.size() && drawsPictures(g) && g.range.location > sequences[sequence].location)
                g.advance = 0;
        }
    }

    Glyph makeGlyph(char32_t c, base::Range range, const TextAttributes& attributes)
    {
        Glyph g { c, range, &attributes, attributes.font ? attributes.font : defaultFont(), 0, 0, 0, 0 };
        double shift = attributes.superscript ? *attributes.superscript * g.font->pointSize() / 3 : 0;
        if (attributes.attachment && c == kAttachmentCharacter) {
            Size size = attributes.attachment->size();
            double y = attributes.attachment->bounds.origin.y;
            g.advance = size.width;
            g.ascent = std::max(0.0, size.height + y) + shift;
            g.descent = std::min(0.0, y) + shift;
            return g;
        }
        FontMetrics m = m_metrics.lineMetrics(*g.font);
        g.ascent = m.ascender + shift;
        g.descent = m.descender + shift;
        g.leading = m.leading;
        if (c != '\t' && !isLineBreak(c))
            g.advance = m_metrics.advance(c, *g.font);
        return g;
    }

    const FontRef& defaultFont()
    {
        if (!m_defaultFont)
            m_defaultFont = Font::defaultFont();
        return m_defaultFont;
    }

    // The x after placing glyph i at x (tabs go to the next tab stop).
    double advanceFrom(size_t i, double x, const ParagraphStyle& style) const
    {
        if (m_glyphs[i].character != '\t')
            return x + m_glyphs[i].advance;
        return style.nextTabStop(x);
    }

    // Past the line break at i: CR LF is one break.
    size_t pastBreak(size_t i) const
    {
        bool crlf = m_glyphs[i].character == '\r' && i + 1 < m_glyphs.size() && m_glyphs[i + 1].character == '\n';
        return i + (crlf ? 2 : 1);
    }

    std::vector<Line> breakLines(double containerWidth, double padding)
    {
        std::vector<Line> lines;
        size_t paragraphStart = 0;
        while (paragraphStart < m_glyphs.size()) {
            size_t end = paragraphStart;
            while (end < m_glyphs.size() && !endsParagraph(m_glyphs[end].character))
                ++end;
            end = end < m_glyphs.size() ? pastBreak(end) : end; // the paragraph's break belongs to it
            breakParagraph(paragraphStart, end, containerWidth, padding, lines);
            paragraphStart = end;
        }
        return lines;
    }

    void breakParagraph(size_t begin, size_t end, double containerWidth, double padding, std::vector<Line>& lines)
    {
        const ParagraphStyle& style = styleOf(m_glyphs[begin]);
        size_t firstLine = lines.size();
        for (size_t start = begin; start < end;) {
            LineEdges edges = style.lineEdges(containerWidth, start == begin);
            double wrapWidth = std::max(0.0, edges.width() - 2 * padding);
            Line line = wraps(style) ? wrappedLine(start, end, wrapWidth, style) : singleLine(start, end, wrapWidth, style);
            line.style = &style;
            line.edges = edges;
            start = line.end;
            lines.push_back(line);
        }
        lines[firstLine].firstOfParagraph = true;
        lines.back().lastOfParagraph = true;
    }

    // Up to the next line separator, cut at the container's edge or truncated to fit.
    Line singleLine(size_t start, size_t end, double wrapWidth, const ParagraphStyle& style) const
    {
        Line line { start, start, 0 };
        std::vector<double> advances;
        double x = 0;
        while (line.end < end) {
            if (isLineBreak(m_glyphs[line.end].character)) {
                line.end = pastBreak(line.end);
                break;
            }
            double next = advanceFrom(line.end++, x, style);
            advances.push_back(next - x);
            x = next;
        }
        line.width = std::min(x, wrapWidth);
        if (!truncates(style.lineBreakMode()) || advances.empty())
            return line;
        double ellipsis = m_metrics.advance(kEllipsisCharacter, *m_glyphs[start].font);
        if (auto cut = truncationToFit(advances, wrapWidth, ellipsis, style.lineBreakMode())) {
            line.width = ellipsis;
            for (size_t i = 0; i < advances.size(); ++i)
                line.width += i >= cut->first && i < cut->first + cut->count ? 0 : advances[i];
        }
        return line;
    }

    // Greedy wrapping: as many glyphs as fit; a word that does not fit moves
    // to the next line, a word wider than the line is cut between characters.
    // Spaces at a wrap hang past the edge and do not count in the width.
    Line wrappedLine(size_t start, size_t end, double wrapWidth, const ParagraphStyle& style) const
    {
        bool byWord = style.lineBreakMode() == LineBreakMode::ByWordWrapping;
        size_t i = start, lastBreak = start;
        double x = 0;
        while (i < end) {
            char32_t c = m_glyphs[i].character;
            if (isLineBreak(c))
                return { start, pastBreak(i), x };
            double next = advanceFrom(i, x, style);
            if (next > wrapWidth && !isWhitespace(c) && i > start) {
                size_t cut = byWord && lastBreak > start ? lastBreak : i;
                return { start, cut, widthWithoutTrailingSpace(start, cut, style) };
            }
            x = next;
            if (allowsBreakAfter(c) || (i + 1 < end && m_glyphs[i + 1].character >= 0x2E80 && !isWhitespace(m_glyphs[i + 1].character)))
                lastBreak = i + 1;
            ++i;
        }
        return { start, end, x };
    }

    double widthWithoutTrailingSpace(size_t start, size_t end, const ParagraphStyle& style) const
    {
        while (end > start && isWhitespace(m_glyphs[end - 1].character))
            --end;
        double x = 0;
        for (size_t i = start; i < end; ++i)
            x = advanceFrom(i, x, style);
        return x;
    }

    double heightOf(const Line& line) const
    {
        double ascent = 0, descent = 0, leading = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            ascent = std::max(ascent, m_glyphs[i].ascent);
            descent = std::min(descent, m_glyphs[i].descent);
            leading = std::max(leading, m_glyphs[i].leading);
        }
        return line.style->lineHeightFor(ascent - descent + leading);
    }

    base::Range rangeOf(const Line& line) const
    {
        uint64_t location = m_glyphs[line.begin].range.location;
        return { location, m_glyphs[line.end - 1].range.max() - location };
    }

    TextLayoutResult stack(const std::vector<Line>& lines, Size container, double padding) const
    {
        TextLayoutResult result;
        if (lines.empty()) {
            double height = m_metrics.lineMetrics(*m_emptyFont).lineHeight();
            if (height <= container.height) {
                result.lines.push_back({ { 0, 0 }, Rect(0, 0, container.width, height), 2 * padding });
                result.used = { 2 * padding, height };
            }
            return result;
        }
        double y = 0, spacing = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            const Line& line = lines[i];
            if (i > 0 && line.firstOfParagraph)
                spacing += line.style->paragraphSpacingBefore();
            double height = heightOf(line);
            if (y + spacing + height > container.height)
                break;
            y += spacing;
            const LineEdges& edges = line.edges;
            result.lines.push_back({ rangeOf(line), Rect(edges.left, y, edges.width(), height), line.width + 2 * padding });
            result.used.width = std::max(result.used.width, edges.left + line.width + 2 * padding);
            y += height;
            spacing = line.style->lineSpacing() + (line.lastOfParagraph ? line.style->paragraphSpacing() : 0);
        }
        result.used.height = y;
        return result;
    }

    GlyphMetrics& m_metrics;
    FontRef m_emptyFont;
    FontRef m_defaultFont;
    std::vector<Glyph> m_glyphs;
};

} // namespace

std::optional<Truncation> truncationToFit(const std::vector<double>& advances, double width, double ellipsisWidth,
                                          LineBreakMode mode)
{
    double total = 0;
    for (double advance : advances)
        total += advance;
    if (!truncates(mode) || total <= width)
        return std::nullopt;
    double budget = std::max(0.0, width - ellipsisWidth), kept = 0;
    size_t head = 0, tail = advances.size(); // keep [0, head) and [tail, size)
    auto keepHead = [&] { return head < tail && kept + advances[head] <= budget ? (kept += advances[head++], true) : false; };
    auto keepTail = [&] { return head < tail && kept + advances[tail - 1] <= budget ? (kept += advances[--tail], true) : false; };
    if (mode == LineBreakMode::ByTruncatingTail)
        while (keepHead()) { }
    else if (mode == LineBreakMode::ByTruncatingHead)
        while (keepTail()) { }
    else
        for (bool kept = true; kept;) {
            kept = keepHead(); // the head first, then the tail, each every round
            kept = keepTail() || kept;
        }
    return Truncation { head, tail - head };
}

TextLayoutResult layoutText(const AttributedString& text, Size container, double lineFragmentPadding,
                            GlyphMetrics& metrics, const FontRef& emptyFont)
{
    return Layouter(text, metrics, emptyFont).layout(container, lineFragmentPadding);
}

} // namespace ui
