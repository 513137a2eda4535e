/*
 * Draws a string line by line in a space of its own, with the origin at the rect's top-left and y
 * down, whatever the direction of the caller's coordinates. The measurer supplies the line
 * fragments, the ascender and the advances; the font cache supplies the face and the glyph
 * indices. Both must mean the same font, or glyphs would drift from the measured layout.
 */
#include "TextPainter.h"

#include <vector>

#include "CairoConversions.h"
#include "base/Strings.h"
#include "ui/AttributedString.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/TextMeasurer.h"
#include "ui/TextStorage.h"

namespace ui::rendering {

namespace {

// The rect's own space for text: the origin at its top-left, y down.
AffineTransform textToDevice(const Rect& rect, const AffineTransform& toDevice)
{
    // When user y runs up, the space starts at maxY and is mirrored, which cancels the mirroring
    // in toDevice and keeps the glyphs upright.
    AffineTransform toUser = isTopDown(toDevice) ? AffineTransform { 1, 0, 0, 1, rect.minX(), rect.minY() }
                                                 : AffineTransform { 1, 0, 0, -1, rect.minX(), rect.maxY() };
    return toUser.appending(toDevice);
}

double alignedStart(TextAlignment alignment, double width, double used)
{
    // For a width of 100 with 60 used, centred text starts at 20 and right-aligned text at 40. A
    // line wider than the rect gets a negative start, and the clip in paint() cuts it.
    switch (alignment) {
    case TextAlignment::Center: return (width - used) / 2;
    case TextAlignment::Right: return width - used;
    default: return 0;
    }
}

void setUnhintedFont(cairo_t* cr, cairo_font_face_t* face, double size)
{
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    // Hinting would snap outlines and metrics to the pixel grid, while the glyph positions come
    // from unrounded measurements.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

} // namespace

void TextPainter::paint(cairo_t* cr, const std::string& text, const Rect& rect, const base::Dictionary& attributes,
                        const Color* color, const AffineTransform& toDevice)
{
    auto style = TextDrawingAttributes::fromDictionary(attributes);
    cairo_font_face_t* face = m_faces.faceFor(style.font->face());
    if (!face || text.empty())
        return;
    auto* measurer = TextMeasurer::shared();
    // The fragments' character ranges count UTF-16 units, so the glyph loop indexes this copy and
    // not the UTF-8 text.
    std::u16string units = base::utf8ToUtf16(text);
    double wrapWidth = style.wraps ? rect.width() : TextMeasurer::kUnbounded;
    auto lines = measurer->lineFragments(AttributedString(text, { .font = style.font }),
                                         { wrapWidth, TextMeasurer::kUnbounded });
    if (lines.empty())
        return;
    // The last line's bottom is the height of the whole text: 14 in a rect of 20 leaves 3 above.
    // Text taller than the rect gives a negative top and loses as much above as below.
    double top = style.centredVertically ? (rect.height() - lines.back().rect.maxY()) / 2 : 0;
    double ascender = measurer->metricsOfFont(*style.font).ascender;

    cairo_save(cr);
    setMatrix(cr, textToDevice(rect, toDevice));
    cairo_rectangle(cr, 0, 0, rect.width(), rect.height());
    cairo_clip(cr);
    setUnhintedFont(cr, face, style.font->pointSize());
    setSourceColor(cr, color, *Color::blackColor());
    for (const auto& line : lines) {
        double x = alignedStart(style.alignment, rect.width(), line.usedWidth);
        double baseline = top + line.rect.minY() + ascender;
        double start = x;
        std::vector<cairo_glyph_t> glyphs;
        for (uint64_t i = line.characterRange.location; i < line.characterRange.max() && i < units.size(); ++i) {
            char16_t unit = units[i];
            // Line breaks belong to the line's range but get neither a glyph nor an advance.
            if (TextStorage::isLineBreak(unit))
                continue;
            glyphs.push_back({ m_faces.glyphIndex(style.font->face(), unit), x, baseline });
            x += measurer->advanceOfCharacter(unit, *style.font);
        }
        cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
        // Runs as wide as the advances just added up, from one unit below the baseline, in the
        // text's colour.
        if (style.underlineStyle != 0) {
            cairo_rectangle(cr, start, baseline + 1, x - start, 1);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

} // namespace ui::rendering
