#include "ui/FontGlyphCoverage.h"

#include <memory>
#include <mutex>

#include "FontFaces.h"
#include "GlyphMetrics.h"
#include "base/Singleton.h"
#include "ui/TextMeasurer.h"

namespace ui {

namespace {

// The font files read for coverage, kept for the folder they were read from.
struct FontCoverageFiles {
    std::mutex mutex;
    std::filesystem::path directory;
    std::unique_ptr<GlyphMetrics> fixed = makeFixedGlyphMetrics();
    std::unique_ptr<GlyphMetrics> files;

    bool hasGlyph(char32_t character, const Font& font, const std::filesystem::path& folder)
    {
        std::lock_guard lock(mutex);
        if (!files || directory != folder) {
            directory = folder;
            files = makeFontFileGlyphMetrics(folder, *fixed);
        }
        return files->hasGlyph(character, font);
    }
};

base::Singleton<FontCoverageFiles> g_fontCoverageFiles([] { return std::make_shared<FontCoverageFiles>(); });

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

} // namespace

bool fontHasGlyphsForCharacters(const Font& font, std::u16string_view characters)
{
    TextMeasurer* measurer = TextMeasurer::shared();
    FontCoverageFiles* files = g_fontCoverageFiles.get();
    if (!measurer || !files)
        return false;
    const bool fixed = measurer->metric() == TextMeasurer::Metric::Fixed;
    const std::filesystem::path folder = measurer->fontDirectory();
    for (size_t i = 0; i < characters.size(); ++i) {
        char32_t character = characters[i];
        if (isLowSurrogate(characters[i]))
            return false;
        if (isHighSurrogate(characters[i])) {
            if (i + 1 == characters.size() || !isLowSurrogate(characters[i + 1]))
                return false;
            character = 0x10000 + ((char32_t(characters[i]) - 0xD800) << 10) + (char32_t(characters[i + 1]) - 0xDC00);
            ++i;
        }
        if (!fixed && !files->hasGlyph(character, font, folder))
            return false;
    }
    return true;
}

bool fontDrawsComposedCharactersAsOnePicture(const Font& font) { return fontfaces::colorEmojiFile(font).has_value(); }

} // namespace ui
