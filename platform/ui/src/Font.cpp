/*
 * Makes fonts from a name, a face and a size, and answers metric questions by passing the font to
 * the shared text measurer. Names are resolved first in the built-in table, then among the font
 * manager's registrations. The constructor replaces unusable sizes, so the factories need no check
 * of their own.
 */
#include "ui/Font.h"

#include <cmath>

#include "FontFaces.h"
#include "ui/FontManager.h"
#include "ui/TextMeasurer.h"

namespace ui {

namespace {

constexpr const char* kSystemFontName = ".SystemUIFont";
constexpr const char* kBoldSystemFontName = ".SystemUIFont-Bold";

// The comparison turns away zero, negatives and NaN; isfinite is needed for infinity.
double validSize(double size) { return size > 0 && std::isfinite(size) ? size : Font::kSystemFontSize; }

FontMetrics metricsOf(const Font& font)
{
    auto* measurer = TextMeasurer::shared();
    // Without a shared measurer the metrics are those of a default FontMetrics.
    return measurer ? measurer->metricsOfFont(font) : FontMetrics {};
}

} // namespace

Font::Font(std::string name, Face face, double size, bool system)
    : m_name(std::move(name))
    , m_face(face)
    , m_pointSize(validSize(size))
    , m_system(system)
{
}

FontRef Font::systemFontOfSize(double size) { return FontRef(new Font(kSystemFontName, Face::SansRegular, size, true)); }

FontRef Font::boldSystemFontOfSize(double size) { return FontRef(new Font(kBoldSystemFontName, Face::SansBold, size, true)); }

FontRef Font::fontWithName(std::string_view name, double size)
{
    // The manager is asked only for names the table lacks; since registerFont refuses the table's
    // names, the two cannot disagree.
    auto face = fontfaces::faceNamed(name);
    if (!face) {
        FontManager* manager = FontManager::sharedFontManager();
        face = manager ? manager->registeredFace(name) : std::nullopt;
    }
    if (!face)
        return nullptr;
    bool system = name == kSystemFontName || name == kBoldSystemFontName;
    return FontRef(new Font(std::string(name), *face, size, system));
}

FontRef Font::fontWithNameOrSystemFont(std::string_view name, double size)
{
    if (auto font = fontWithName(name, size))
        return font;
    return systemFontOfSize(size);
}

FontRef Font::defaultFont() { return systemFontOfSize(12); }

std::string Font::familyName() const { return std::string(fontfaces::familyName(m_face)); }

bool Font::isBold() const { return fontfaces::isBold(m_face); }

// Reuses the face already resolved, so this works even after a registered name has been
// unregistered.
FontRef Font::fontWithSize(double size) const { return FontRef(new Font(m_name, m_face, size, m_system)); }

double Font::ascender() const { return metricsOf(*this).ascender; }
double Font::descender() const { return metricsOf(*this).descender; }
double Font::leading() const { return metricsOf(*this).leading; }
double Font::defaultLineHeight() const { return metricsOf(*this).lineHeight(); }

double Font::advanceOfCharacter(char32_t character) const
{
    auto* measurer = TextMeasurer::shared();
    return measurer ? measurer->advanceOfCharacter(character, *this) : 0;
}

bool Font::isEqualToFont(const Font& other) const
{
    // The face is compared as well as the name, because a name can be unregistered and registered
    // again with another face. m_system follows from the name, so it needs no comparison.
    return m_name == other.m_name && m_face == other.m_face && m_pointSize == other.m_pointSize;
}

} // namespace ui
