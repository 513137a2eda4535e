#pragma once

#include <filesystem>
#include <memory>

#include "ui/TextMeasurer.h"

namespace ui {

// Where the text measurer takes character advances and line heights from.
class GlyphMetrics {
public:
    virtual ~GlyphMetrics() = default;
    virtual FontMetrics lineMetrics(const Font& font) = 0;
    virtual double advance(char32_t character, const Font& font) = 0;
    virtual bool hasGlyph(char32_t character, const Font& font) = 0;
};

// Every character 0.5 x the size wide; ascender 0.9, descender -0.3, no leading.
std::unique_ptr<GlyphMetrics> makeFixedGlyphMetrics();
// The font files of `directory` read through FreeType; a face whose file
// cannot be opened uses `fallback`, with one warning in the log.
std::unique_ptr<GlyphMetrics> makeFontFileGlyphMetrics(std::filesystem::path directory, GlyphMetrics& fallback);

} // namespace ui
