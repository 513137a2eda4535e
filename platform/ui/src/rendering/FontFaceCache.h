#pragma once

#include <filesystem>
#include <map>

#include <cairo.h>

#include "ui/Font.h"

namespace ui::rendering {

// Cairo font faces made from the font files the text-measuring service reads,
// one per face, so that drawn glyphs are the glyphs that were measured. A face
// whose file cannot be read is null (its text is left out, logged once).
class FontFaceCache {
public:
    explicit FontFaceCache(std::filesystem::path directory);
    ~FontFaceCache();
    FontFaceCache(const FontFaceCache&) = delete;
    FontFaceCache& operator=(const FontFaceCache&) = delete;

    // Null when the face's file cannot be read.
    cairo_font_face_t* faceFor(Font::Face face);
    // The face's glyph for the character; 0 (the missing-glyph box) when it has none.
    unsigned long glyphIndex(Font::Face face, char32_t character);

private:
    struct Loaded {
        cairo_font_face_t* face { nullptr };
        void* freeTypeFace { nullptr }; // owned by `face`
    };
    Loaded& loaded(Font::Face face);
    Loaded load(Font::Face face);

    std::filesystem::path m_directory;
    std::map<Font::Face, Loaded> m_faces;
};

} // namespace ui::rendering
