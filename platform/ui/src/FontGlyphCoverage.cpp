/*
 * Tells whether a font can draw a whole UTF-16 string, by decoding it into code points and looking
 * each up in the font's file. The opened files are kept in one shared, locked object and replaced
 * when the measurer's font folder changes. Under the fixed metric no file is consulted, so any
 * well-formed text passes.
 */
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
    // Declared before files, which keeps a reference to it: members are destroyed in reverse
    // order, so the fallback outlives its user.
    std::unique_ptr<GlyphMetrics> fixed = makeFixedGlyphMetrics();
    std::unique_ptr<GlyphMetrics> files;

    bool hasGlyph(char32_t character, const Font& font, const std::filesystem::path& folder)
    {
        // Held during the lookup too, because hasGlyph may load a font file into the shared map.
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

// Joiners, variation selectors and tags draw as nothing in any font (a font
// need not list them), so they never lack a glyph.
bool isDefaultIgnorable(char32_t c)
{
    return c == 0xAD || c == 0x34F || (c >= 0x180B && c <= 0x180F) || (c >= 0x200B && c <= 0x200F)
        || (c >= 0x2060 && c <= 0x206F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || (c >= 0xE0000 && c <= 0xE0FFF);
}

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
        // A low surrogate met here has no high one before it, since a valid pair is consumed whole
        // below.
        if (isLowSurrogate(characters[i]))
            return false;
        if (isHighSurrogate(characters[i])) {
            if (i + 1 == characters.size() || !isLowSurrogate(characters[i + 1]))
                return false;
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            character = 0x10000 + ((char32_t(characters[i]) - 0xD800) << 10) + (char32_t(characters[i + 1]) - 0xDC00);
            ++i;
        }
        if (!fixed && !isDefaultIgnorable(character) && !files->hasGlyph(character, font, folder))
            return false;
    }
    // An empty string also ends here, as it has no character that could lack a glyph.
    return true;
}

bool fontDrawsComposedCharactersAsOnePicture(const Font& font) { return fontfaces::colorEmojiFile(font).has_value(); }

} // namespace ui
