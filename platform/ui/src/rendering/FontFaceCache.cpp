/*
 * Turns font files into Cairo faces on first request and keeps them by Font::Face, next to the
 * FreeType face that answers glyph lookups. Both lookups go through loaded(), which calls load()
 * once for a face and remembers a failure as an empty entry. The Cairo face owns the FreeType
 * objects through its user data, so they live until its last reference is dropped.
 */
#include "FontFaceCache.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "../FontFaces.h"
#include "base/Log.h"

namespace ui::rendering {

namespace {

// A face keeps its own FreeType library: Cairo may hold the face in its caches
// after this cache has gone, and frees both with the face.
struct FreeTypeFace {
    FT_Library library { nullptr };
    FT_Face face { nullptr };
};

// Also runs on a half-made face when load() fails, hence the null checks. The face goes first,
// because FT_Done_FreeType frees the faces still belonging to its library.
void releaseFace(void* data)
{
    auto* owned = static_cast<FreeTypeFace*>(data);
    if (owned->face)
        FT_Done_Face(owned->face);
    if (owned->library)
        FT_Done_FreeType(owned->library);
    delete owned;
}

// Cairo tells user data apart by the key's address, so its content plays no part.
const cairo_user_data_key_t kFaceKey {};

} // namespace

FontFaceCache::FontFaceCache(std::filesystem::path directory)
    : m_directory(std::move(directory))
{
}

FontFaceCache::~FontFaceCache()
{
    for (auto& [face, loaded] : m_faces)
        if (loaded.face)
            cairo_font_face_destroy(loaded.face);
}

FontFaceCache::Loaded& FontFaceCache::loaded(Font::Face face)
{
    auto [it, inserted] = m_faces.try_emplace(face);
    if (inserted)
        it->second = load(face);
    return it->second;
}

cairo_font_face_t* FontFaceCache::faceFor(Font::Face face) { return loaded(face).face; }

unsigned long FontFaceCache::glyphIndex(Font::Face face, char32_t character)
{
    auto* owned = static_cast<FreeTypeFace*>(loaded(face).freeTypeFace);
    return owned ? FT_Get_Char_Index(owned->face, character) : 0;
}

FontFaceCache::Loaded FontFaceCache::load(Font::Face face)
{
    auto path = m_directory / fontfaces::fileName(face);
    auto* owned = new FreeTypeFace;
    if (FT_Init_FreeType(&owned->library) != 0 || FT_New_Face(owned->library, path.c_str(), 0, &owned->face) != 0) {
        releaseFace(owned);
        base::Log::warning("ui", "font file " + path.string() + " cannot be read; its text is not drawn");
        return {};
    }
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(owned->face, FT_LOAD_NO_HINTING);
    // From success on, Cairo calls releaseFace with the last reference to the face; on failure
    // nothing owns the FreeType objects yet, so they are released by hand.
    if (cairo_font_face_set_user_data(cairoFace, &kFaceKey, owned, releaseFace) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(cairoFace);
        releaseFace(owned);
        return {};
    }
    return { cairoFace, owned };
}

} // namespace ui::rendering
