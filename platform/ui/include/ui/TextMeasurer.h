#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "base/Strings.h"
#include "ui/Font.h"
#include "ui/Geometry.h"

namespace ui {

class AttributedString;
class GlyphMetrics;

// Vertical metrics of a font at its size, in points.
struct FontMetrics {
    double ascender { 0 };  // above the baseline, positive
    double descender { 0 }; // below the baseline, negative
    double leading { 0 };
    double lineHeight() const { return ascender - descender + leading; }
};

// One laid-out line: the characters it holds (UTF-16 range) and its rectangle
// in a flipped text container (y grows downwards from the top line).
struct LineFragment {
    base::Range characterRange;
    Rect rect;        // the full line: the width between the paragraph's indents
    double usedWidth { 0 };
};

// The one place where text is measured. It lays text out the way the
// platform's text system does: lines break at line separators, wrap at word
// boundaries (or as the paragraph style's line-break mode says), and take the
// height of their tallest font under the paragraph style's line-height rules.
//
// Two metrics: production reads the advances and line heights of the
// installed Liberation fonts through FreeType (font units scaled to the size,
// no hinting, so the results are the same on every machine that has these
// font files); tests switch to the fixed metric, in which every character
// advances 0.5 x the font size and a line is 1.2 x the size high (ascender 0.9,
// descender -0.3), so that layout arithmetic can be checked exactly. A face
// whose font file is missing falls back to the fixed metric, logged once.
class TextMeasurer {
public:
    enum class Metric { FontFile, Fixed };

    static constexpr double kUnbounded = 3.4028234663852886e38; // the largest single-precision value
    static constexpr const char* kDefaultFontDirectory = "/usr/share/fonts/truetype/liberation2";

    static TextMeasurer* shared();

    TextMeasurer();
    ~TextMeasurer();

    Metric metric() const;
    void setMetric(Metric metric);
    // Where the font files are read from (kDefaultFontDirectory unless changed).
    void setFontDirectory(std::filesystem::path directory);
    std::filesystem::path fontDirectory() const;

    FontMetrics metricsOfFont(const Font& font);
    double advanceOfCharacter(char32_t character, const Font& font);

    // The size of the text laid out without a width limit: lines only break
    // at line separators. An empty text is 0 wide and one line high.
    Size sizeOfString(std::string_view text, const FontRef& font);
    Size sizeOfString(const AttributedString& text);

    // The size the text uses in a container of that size: the widest line and
    // the height of the lines that fit (a line that does not fit whole is not
    // laid out). Lines wrap within width - 2 x padding; the used width counts
    // the padding on both sides. A line break at the end adds no empty line.
    Size usedSize(const AttributedString& text, Size container, double lineFragmentPadding = 0);
    // The byte length of the longest beginning of the text, cut between whole
    // characters (composed sequences), that is no wider than `width` once
    // `suffix` (an ellipsis, say) follows it: 0 when not even one character
    // fits. Found by halving, so a long text costs a few measurements rather
    // than one per character.
    size_t lengthOfPrefixFitting(std::string_view text, const FontRef& font, double width, std::string_view suffix = {});
    double heightForWidth(const AttributedString& text, double width);
    // The number of lines at that width (an empty text has one, empty, line).
    uint32_t numberOfLines(const AttributedString& text, double width);
    std::vector<LineFragment> lineFragments(const AttributedString& text, Size container,
                                            double lineFragmentPadding = 0);

private:
    GlyphMetrics& glyphMetrics();

    mutable std::recursive_mutex m_mutex;
    Metric m_metric { Metric::FontFile };
    std::filesystem::path m_fontDirectory { kDefaultFontDirectory };
    std::unique_ptr<GlyphMetrics> m_fixed;
    std::unique_ptr<GlyphMetrics> m_fontFile;
};

} // namespace ui
