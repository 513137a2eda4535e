/*
 * Maps font names to faces, and faces to their file, family and weight, by linear search through
 * constant tables. Many names share one face, so "Arial" and "Helvetica" both end at the same font
 * file. Colour emoji fonts stand outside the tables: their files come from the font manager,
 * looked up by the font's name.
 */
#include "FontFaces.h"

#include <array>
#include <utility>

#include "ui/FontManager.h"

namespace ui::fontfaces {

namespace {

using Face = Font::Face;

// One row per face. The views point at string literals, which live as long as the program, so the
// lookups can hand them out without copying.
struct FaceInfo {
    Face face;
    std::string_view file;
    std::string_view family;
    // Set for the bold italic face too, not just the plain bold ones.
    bool bold;
};

// The regular sans face has to stay first, because info() falls back to the first row. A new Face
// value needs a row here, or it would be given that face's file, family and weight.
constexpr std::array kFaces {
    FaceInfo { Face::SansRegular, "LiberationSans-Regular.ttf", "Liberation Sans", false },
    FaceInfo { Face::SansBold, "LiberationSans-Bold.ttf", "Liberation Sans", true },
    FaceInfo { Face::SansItalic, "LiberationSans-Italic.ttf", "Liberation Sans", false },
    FaceInfo { Face::SansBoldItalic, "LiberationSans-BoldItalic.ttf", "Liberation Sans", true },
    FaceInfo { Face::SerifRegular, "LiberationSerif-Regular.ttf", "Liberation Serif", false },
    FaceInfo { Face::SerifBold, "LiberationSerif-Bold.ttf", "Liberation Serif", true },
    FaceInfo { Face::MonoRegular, "LiberationMono-Regular.ttf", "Liberation Mono", false },
    FaceInfo { Face::MonoBold, "LiberationMono-Bold.ttf", "Liberation Mono", true },
};

// Installed names. The desktop names map to the Liberation face that shares
// their metrics, as font configuration does on a Linux desktop.
constexpr std::array<std::pair<std::string_view, Face>, 51> kNames { {
    { ".SystemUIFont", Face::SansRegular },
    { ".SystemUIFont-Bold", Face::SansBold },
    { "LiberationSans", Face::SansRegular },
    { "LiberationSans-Regular", Face::SansRegular },
    { "Liberation Sans", Face::SansRegular },
    { "Helvetica", Face::SansRegular },
    { "Helvetica Neue", Face::SansRegular },
    { "HelveticaNeue", Face::SansRegular },
    { "Arial", Face::SansRegular },
    { "ArialMT", Face::SansRegular },
    { "Lucida Grande", Face::SansRegular },
    { "LucidaGrande", Face::SansRegular },
    { "LiberationSans-Bold", Face::SansBold },
    { "Helvetica-Bold", Face::SansBold },
    { "HelveticaNeue-Bold", Face::SansBold },
    { "Arial-BoldMT", Face::SansBold },
    { "Arial Bold", Face::SansBold },
    { "LucidaGrande-Bold", Face::SansBold },
    { "LiberationSans-Italic", Face::SansItalic },
    { "Helvetica-Oblique", Face::SansItalic },
    { "Arial-ItalicMT", Face::SansItalic },
    { "LiberationSans-BoldItalic", Face::SansBoldItalic },
    { "Helvetica-BoldOblique", Face::SansBoldItalic },
    { "Arial-BoldItalicMT", Face::SansBoldItalic },
    { "LiberationSerif", Face::SerifRegular },
    { "LiberationSerif-Regular", Face::SerifRegular },
    { "Liberation Serif", Face::SerifRegular },
    { "Times", Face::SerifRegular },
    { "Times-Roman", Face::SerifRegular },
    { "Times New Roman", Face::SerifRegular },
    { "TimesNewRomanPSMT", Face::SerifRegular },
    { "LiberationSerif-Bold", Face::SerifBold },
    { "Times-Bold", Face::SerifBold },
    { "TimesNewRomanPS-BoldMT", Face::SerifBold },
    { "LiberationMono", Face::MonoRegular },
    { "LiberationMono-Regular", Face::MonoRegular },
    { "Liberation Mono", Face::MonoRegular },
    { "Courier", Face::MonoRegular },
    { "Courier New", Face::MonoRegular },
    { "CourierNewPSMT", Face::MonoRegular },
    { "Menlo", Face::MonoRegular },
    { "Menlo-Regular", Face::MonoRegular },
    { "Monaco", Face::MonoRegular },
    { "LiberationMono-Bold", Face::MonoBold },
    { "Courier-Bold", Face::MonoBold },
    { "CourierNewPS-BoldMT", Face::MonoBold },
    { "Menlo-Bold", Face::MonoBold },
    { "Liberation Mono Bold", Face::MonoBold },
    { "Liberation Sans Bold", Face::SansBold },
    { "Liberation Serif Bold", Face::SerifBold },
    { "Lucida Grande Bold", Face::SansBold },
} };

// Returns a valid reference for any value, so the accessors below need no failure case.
const FaceInfo& info(Face face)
{
    for (const auto& f : kFaces)
        if (f.face == face)
            return f;
    return kFaces[0];
}

} // namespace

std::string_view fileName(Face face) { return info(face).file; }
std::string_view familyName(Face face) { return info(face).family; }
bool isBold(Face face) { return info(face).bold; }

// Asks by name and not by face, since a colour emoji font is registered under SansRegular and its
// face looks like any ordinary sans font. Without a manager no font counts as an emoji font.
std::optional<std::filesystem::path> colorEmojiFile(const Font& font)
{
    const FontManager* manager = FontManager::sharedFontManager();
    return manager ? manager->colorEmojiFontFile(font.fontName()) : std::nullopt;
}

// The match is exact, case and spaces included: "Helvetica Neue" and "HelveticaNeue" each need a
// row, and "arial" finds nothing. FontManager::registerFont relies on this to refuse names already
// taken, so a name added to the table can no longer be registered by an application.
std::optional<Face> faceNamed(std::string_view name)
{
    // The first match wins, so a second row for the same name would have no effect. The table's
    // length is written out in its type and has to grow with each new row.
    for (const auto& [known, face] : kNames)
        if (known == name)
            return face;
    return std::nullopt;
}

} // namespace ui::fontfaces
