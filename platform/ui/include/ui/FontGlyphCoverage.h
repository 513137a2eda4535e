#pragma once

#include <string_view>

#include "ui/Font.h"

namespace ui {

// Which characters a font has glyphs for, by the text measurer's metric: the
// font files (a colour emoji font its own file) have what their character
// maps list; the fixed metric of tests has a glyph for every character.

// YES when the font has a glyph for every character of the UTF-16 text; a
// surrogate pair is one character, a lone surrogate has no glyph; joiners,
// variation selectors and tags (drawn as nothing) need none. An empty text
// gives YES.
bool fontHasGlyphsForCharacters(const Font& font, std::u16string_view characters);

// The font draws each composed character sequence as one picture (a colour
// emoji font registered with the font manager).
bool fontDrawsComposedCharactersAsOnePicture(const Font& font);

} // namespace ui
