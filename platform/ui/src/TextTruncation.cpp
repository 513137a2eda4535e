/*
 * Shortens text in advance so that what is drawn fits its box, with an ellipsis for the part left
 * out. Truncating modes measure each paragraph by itself against the box width; wrapping modes
 * first lay the text out in the box and then shorten just the last line that fits. Both routes end
 * in truncatedLine, which measures character by character and rebuilds the string around the cut.
 */
#include "TextTruncation.h"

#include <vector>

#include "TextLayout.h"
#include "base/Strings.h"
#include "ui/AttributedString.h"
#include "ui/TextMeasurer.h"

namespace ui {

namespace {

bool isTruncating(LineBreakMode mode)
{
    return mode == LineBreakMode::ByTruncatingHead || mode == LineBreakMode::ByTruncatingTail
        || mode == LineBreakMode::ByTruncatingMiddle;
}

bool isWrapping(LineBreakMode mode) { return mode == LineBreakMode::ByWordWrapping || mode == LineBreakMode::ByCharWrapping; }

std::vector<char32_t> codePoints(const std::string& text)
{
    std::vector<char32_t> points;
    for (size_t at = 0; at < text.size();) {
        const auto decoded = base::decodeUtf8(text, at);
        points.push_back(decoded.codePoint);
        at += decoded.size;
    }
    return points;
}

// One line of text cut to the width with an ellipsis, as the mode hides its
// head, middle or tail; unchanged when it fits.
std::string truncatedLine(const std::string& line, const Font& font, double width, LineBreakMode mode)
{
    auto* measurer = TextMeasurer::shared();
    const std::vector<char32_t> points = codePoints(line);
    std::vector<double> advances;
    advances.reserve(points.size());
    for (char32_t point : points)
        advances.push_back(measurer->advanceOfCharacter(point, font));
    // The cut is counted in code points, matching both `advances` and `points`; byte offsets into
    // `line` would not fit here.
    const auto cut = truncationToFit(advances, width, measurer->advanceOfCharacter(kEllipsisCharacter, font), mode);
    if (!cut)
        return line;
    std::string shown;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i == cut->first)
            base::appendUtf8(shown, kEllipsisCharacter);
        // With ten characters and a cut of first 4, count 3, this keeps 0 to 3, puts the ellipsis
        // before index 4 and resumes at 7.
        if (i < cut->first || i >= cut->first + cut->count)
            base::appendUtf8(shown, points[i]);
    }
    // A cut that starts at the end is not reached inside the loop, so its ellipsis is added here.
    if (cut->first >= points.size())
        base::appendUtf8(shown, kEllipsisCharacter);
    return shown;
}

std::string trimmedLineEnd(std::string line)
{
    while (!line.empty() && (line.back() == ' ' || line.back() == '\n' || line.back() == '\r' || line.back() == '\t'))
        line.pop_back();
    return line;
}

// Each paragraph on its one line, cut as the mode says.
std::string truncatedParagraphs(const std::string& text, const Font& font, double width, LineBreakMode mode)
{
    std::string shown;
    size_t start = 0;
    while (true) {
        // Text ending in a line break yields one more, empty paragraph, so the number of line
        // breaks stays the same.
        const size_t end = text.find('\n', start);
        shown += truncatedLine(text.substr(start, end == std::string::npos ? std::string::npos : end - start), font, width, mode);
        if (end == std::string::npos)
            return shown;
        shown += '\n';
        start = end + 1;
    }
}

// The lines that fit whole, the last of them holding as much of the rest
// as fits before an ellipsis.
std::string truncatedLastVisibleLine(const std::string& text, const FontRef& font, Size box)
{
    const AttributedString attributed(text, { .font = font });
    const auto lines = TextMeasurer::shared()->lineFragments(attributed, box);
    // When the last fragment reaches the end of the text, nothing is hidden and the text needs no
    // ellipsis.
    if (lines.empty() || lines.back().characterRange.max() >= attributed.length())
        return text;
    std::string shown;
    // A fragment may or may not end in a break of its own. Trimming it and adding one break gives
    // exactly one per line, whether it wrapped or was broken.
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        shown += trimmedLineEnd(base::substringWithRange(text, lines[i].characterRange)) + '\n';
    // The last line is refilled from its start to the end of the whole text, not just from its own
    // fragment, so part of a word that had wrapped away can fill the space before the ellipsis.
    const uint64_t restStart = lines.back().characterRange.location;
    std::string rest = base::substringWithRange(text, { restStart, attributed.length() - restStart });
    // Breaks in the rest become spaces, since it is all measured and shown as a single line.
    for (char& c : rest)
        if (c == '\n' || c == '\r')
            c = ' ';
    return shown + truncatedLine(rest, *font, box.width, LineBreakMode::ByTruncatingTail);
}

} // namespace

std::string truncatedTextForBox(const std::string& text, const FontRef& font, Size box, LineBreakMode mode,
                                bool truncatesLastVisibleLine)
{
    // The helpers dereference the font, so a null one is replaced first.
    const FontRef shownFont = font ? font : Font::defaultFont();
    if (isTruncating(mode))
        return truncatedParagraphs(text, *shownFont, box.width, mode);
    if (isWrapping(mode) && truncatesLastVisibleLine)
        return truncatedLastVisibleLine(text, shownFont, box);
    return text;
}

} // namespace ui
