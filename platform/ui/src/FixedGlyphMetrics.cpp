/*
 * Supplies metrics worked out from the point size alone, so text measures the same whatever fonts
 * are installed.
 */
#include "GlyphMetrics.h"

namespace ui {

namespace {

class FixedGlyphMetrics final : public GlyphMetrics {
public:
    FontMetrics lineMetrics(const Font& font) override
    {
        double size = font.pointSize();
        // At 10 points the ascender is 9, the descender -3 and the leading 0.
        return { size * 9 / 10, -size * 3 / 10, 0 };
    }
    double advance(char32_t, const Font& font) override { return font.pointSize() / 2; }
    bool hasGlyph(char32_t, const Font&) override { return true; }
};

} // namespace

std::unique_ptr<GlyphMetrics> makeFixedGlyphMetrics() { return std::make_unique<FixedGlyphMetrics>(); }

} // namespace ui
