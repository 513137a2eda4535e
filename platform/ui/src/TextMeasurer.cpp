/*
 * Measures text by running layoutText and returning the part of the result that was asked for: the
 * used size, the line fragments or a count. Glyph widths come either from fixed metrics or from
 * font files, as the current metric says. One mutex guards that choice, the font directory and the
 * metrics objects; methods built on other public methods leave the locking to those.
 */
#include "ui/TextMeasurer.h"

#include "GlyphMetrics.h"
#include "TextLayout.h"
#include "base/Singleton.h"
#include "base/ComposedCharacters.h"
#include "ui/AttributedString.h"

namespace ui {

TextMeasurer* TextMeasurer::shared()
{
    static base::Singleton<TextMeasurer> instance([] { return std::make_shared<TextMeasurer>(); });
    return instance.get();
}

TextMeasurer::TextMeasurer()
    : m_fixed(makeFixedGlyphMetrics())
{
}

TextMeasurer::~TextMeasurer() = default;

TextMeasurer::Metric TextMeasurer::metric() const
{
    std::lock_guard lock(m_mutex);
    return m_metric;
}

void TextMeasurer::setMetric(Metric metric)
{
    std::lock_guard lock(m_mutex);
    m_metric = metric;
}

void TextMeasurer::setFontDirectory(std::filesystem::path directory)
{
    std::lock_guard lock(m_mutex);
    m_fontDirectory = std::move(directory);
    // The metrics read from the old directory are dropped; glyphMetrics() builds new ones when
    // they are next needed.
    m_fontFile.reset();
}

std::filesystem::path TextMeasurer::fontDirectory() const
{
    std::lock_guard lock(m_mutex);
    return m_fontDirectory;
}

// Call with m_mutex held: this reads the chosen metric and may create m_fontFile on first use.
GlyphMetrics& TextMeasurer::glyphMetrics()
{
    if (m_metric == Metric::Fixed)
        return *m_fixed;
    if (!m_fontFile)
        m_fontFile = makeFontFileGlyphMetrics(m_fontDirectory, *m_fixed);
    return *m_fontFile;
}

FontMetrics TextMeasurer::metricsOfFont(const Font& font)
{
    std::lock_guard lock(m_mutex);
    return glyphMetrics().lineMetrics(font);
}

double TextMeasurer::advanceOfCharacter(char32_t character, const Font& font)
{
    std::lock_guard lock(m_mutex);
    return glyphMetrics().advance(character, font);
}

Size TextMeasurer::sizeOfString(std::string_view text, const FontRef& font)
{
    std::lock_guard lock(m_mutex);
    AttributedString attributed { std::string(text), TextAttributes { .font = font } };
    return layoutText(attributed, { kUnbounded, kUnbounded }, 0, glyphMetrics(), font).used;
}

Size TextMeasurer::sizeOfString(const AttributedString& text) { return usedSize(text, { kUnbounded, kUnbounded }); }

Size TextMeasurer::usedSize(const AttributedString& text, Size container, double lineFragmentPadding)
{
    std::lock_guard lock(m_mutex);
    return layoutText(text, container, lineFragmentPadding, glyphMetrics(), nullptr).used;
}

// Returns a length in bytes that falls between composed characters, found by binary search over
// their ends. This relies on longer prefixes not being narrower. With four one-byte characters of
// which two fit, the search tries 2 (fits), then 3 (does not), and returns 2.
size_t TextMeasurer::lengthOfPrefixFitting(std::string_view text, const FontRef& font, double width, std::string_view suffix)
{
    std::vector<size_t> ends { 0 };
    base::enumerateComposedCharacterSequences(text, [&](std::string_view sequence, base::Range) {
        ends.push_back(ends.back() + sequence.size());
        return true;
    });
    std::string candidate;
    const auto fits = [&](size_t length) {
        candidate.assign(text.substr(0, length));
        candidate.append(suffix);
        return sizeOfString(candidate, font).width <= width;
    };
    // The suffix counts here too, so a text that fits only without it is shortened. The result is
    // 0 when not even the suffix alone fits.
    if (fits(ends.back()))
        return ends.back();
    // ends[low] fits (or is the empty beginning); ends[high] does not.
    size_t low = 0;
    size_t high = ends.size() - 1;
    while (high - low > 1) {
        const size_t middle = low + (high - low) / 2;
        (fits(ends[middle]) ? low : high) = middle;
    }
    return ends[low];
}

double TextMeasurer::heightForWidth(const AttributedString& text, double width)
{
    return usedSize(text, { width, kUnbounded }).height;
}

uint32_t TextMeasurer::numberOfLines(const AttributedString& text, double width)
{
    // An empty text counts as one line, because the layout gives it a fragment of its own.
    return static_cast<uint32_t>(lineFragments(text, { width, kUnbounded }).size());
}

std::vector<LineFragment> TextMeasurer::lineFragments(const AttributedString& text, Size container, double lineFragmentPadding)
{
    std::lock_guard lock(m_mutex);
    return layoutText(text, container, lineFragmentPadding, glyphMetrics(), nullptr).lines;
}

} // namespace ui
