/*
 * Tries the emoji font by name and uses the system font if that returns null.
 */
#include "emoji/unicode/EmojiDisplayFont.h"

namespace emoji_display {

ui::FontRef emojiFontOrSystemFont(double size, double fallbackSize)
{
    if (auto font = ui::Font::fontWithName("Apple Color Emoji", size))
        return font;
    return ui::Font::systemFontOfSize(fallbackSize);
}

} // namespace emoji_display
