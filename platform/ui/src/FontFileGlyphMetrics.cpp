#include "GlyphMetrics.h"

#include <map>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include "FontFaces.h"
#include "base/Log.h"

namespace ui {

namespace {

// One font file's metrics in font units, with the advances asked for so far.
// A face of bitmap strikes only (a colour emoji font) has no font units: its
// metrics are read in pixels of its first strike, which then stand for units.
struct LoadedFace {
    FT_Face face { nullptr };
    double unitsPerEm { 1 };
    bool strike { false };
    std::unordered_map<char32_t, double> advances; // in font units
};

// Reads metrics unscaled and unhinted, then scales them to the point size, so
// that the results depend only on the font file.
class FontFileGlyphMetrics final : public GlyphMetrics {
public:
    FontFileGlyphMetrics(std::filesystem::path directory, GlyphMetrics& fallback)
        : m_directory(std::move(directory))
        , m_fallback(fallback)
    {
        if (FT_Init_FreeType(&m_library) != 0) {
            m_library = nullptr;
            base::Log::warning("ui", "FreeType cannot start; text is measured with the fixed metric");
        }
    }

    ~FontFileGlyphMetrics() override
    {
        for (auto& [face, loaded] : m_faces)
            if (loaded.face)
                FT_Done_Face(loaded.face);
        if (m_library)
            FT_Done_FreeType(m_library);
    }

    FontMetrics lineMetrics(const Font& font) override
    {
        LoadedFace* loaded = faceOf(font);
        if (!loaded)
            return m_fallback.lineMetrics(font);
        double scale = font.pointSize() / loaded->unitsPerEm;
        FT_Face f = loaded->face;
        if (loaded->strike) {
            const FT_Size_Metrics& pixels = f->size->metrics;
            double ascender = pixels.ascender / 64.0 * scale, descender = pixels.descender / 64.0 * scale;
            double leading = pixels.height / 64.0 * scale - (ascender - descender);
            return { ascender, descender, leading > 0 ? leading : 0 };
        }
        double ascender = f->ascender * scale, descender = f->descender * scale;
        double leading = f->height * scale - (ascender - descender);
        return { ascender, descender, leading > 0 ? leading : 0 };
    }

    double advance(char32_t character, const Font& font) override
    {
        LoadedFace* loaded = faceOf(font);
        if (!loaded)
            return m_fallback.advance(character, font);
        return unitsAdvance(*loaded, character) * font.pointSize() / loaded->unitsPerEm;
    }

    bool hasGlyph(char32_t character, const Font& font) override
    {
        LoadedFace* loaded = faceOf(font);
        // An emoji font whose file cannot be read draws nothing.
        if (!loaded)
            return !fontfaces::colorEmojiFile(font) && m_fallback.hasGlyph(character, font);
        return FT_Get_Char_Index(loaded->face, character) != 0;
    }

private:
    // A character the face has no glyph for is one em wide, as a wide
    // fallback glyph would be.
    double unitsAdvance(LoadedFace& loaded, char32_t character)
    {
        if (auto it = loaded.advances.find(character); it != loaded.advances.end())
            return it->second;
        FT_UInt glyph = FT_Get_Char_Index(loaded.face, character);
        FT_Fixed units = 0;
        double advance = loaded.unitsPerEm;
        if (glyph != 0 && loaded.strike && FT_Load_Glyph(loaded.face, glyph, FT_LOAD_COLOR) == 0)
            advance = loaded.face->glyph->advance.x / 64.0;
        else if (glyph != 0 && !loaded.strike && FT_Get_Advance(loaded.face, glyph, FT_LOAD_NO_SCALE, &units) == 0)
            advance = double(units);
        loaded.advances.emplace(character, advance);
        return advance;
    }

    // Null when the face's file cannot be used (reported once per file). A
    // colour emoji font reads its own file, any other font its face's file in
    // the font folder.
    LoadedFace* faceOf(const Font& font)
    {
        std::filesystem::path path = m_directory / fontfaces::fileName(font.face());
        if (auto emojiFile = fontfaces::colorEmojiFile(font))
            path = *emojiFile;
        auto [it, inserted] = m_faces.try_emplace(path.string());
        if (inserted)
            load(path, it->second);
        return it->second.face ? &it->second : nullptr;
    }

    void load(const std::filesystem::path& path, LoadedFace& loaded)
    {
        if (m_library && FT_New_Face(m_library, path.c_str(), 0, &loaded.face) == 0 && loaded.face->units_per_EM == 0
            && loaded.face->num_fixed_sizes > 0 && FT_Select_Size(loaded.face, 0) == 0 && loaded.face->size->metrics.y_ppem > 0) {
            loaded.strike = true;
            loaded.unitsPerEm = loaded.face->size->metrics.y_ppem;
            return;
        }
        if (!m_library || !loaded.face || loaded.face->units_per_EM == 0) {
            if (loaded.face)
                FT_Done_Face(loaded.face);
            loaded.face = nullptr;
            base::Log::warning("ui", "font file " + path.string() + " cannot be read; text in it is measured with the fixed metric");
            return;
        }
        loaded.unitsPerEm = loaded.face->units_per_EM;
    }

    std::filesystem::path m_directory;
    GlyphMetrics& m_fallback;
    FT_Library m_library { nullptr };
    std::map<std::string, LoadedFace> m_faces; // by file path
};

} // namespace

std::unique_ptr<GlyphMetrics> makeFontFileGlyphMetrics(std::filesystem::path directory, GlyphMetrics& fallback)
{
    return std::make_unique<FontFileGlyphMetrics>(std::move(directory), fallback);
}

} // namespace ui
