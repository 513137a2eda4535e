#pragma once

#include "ui/Font.h"

namespace emoji_display {

// The font the picker draws emoji with: the colour emoji font at `size`, or
// the system font at `fallbackSize` where that font is missing.
ui::FontRef emojiFontOrSystemFont(double size, double fallbackSize);

} // namespace emoji_display
