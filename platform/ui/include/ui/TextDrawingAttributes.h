#pragma once

#include "base/Value.h"
#include "ui/Font.h"
#include "ui/ParagraphStyle.h"

namespace ui {

// How a text drawing is to be set: the font, the horizontal alignment in its
// rect, whether the lines are centred vertically (a button's title) and may
// wrap, and an underline. Views hand these to GraphicsContext::drawText as a
// dictionary, which a renderer reads back; keys it does not find take the
// defaults (the default font, natural alignment, top-aligned wrapping lines).
struct TextDrawingAttributes {
    static constexpr const char* kFontKey = "font";
    static constexpr const char* kPointSizeKey = "pointSize";
    static constexpr const char* kAlignmentKey = "alignment";
    static constexpr const char* kCentredVerticallyKey = "centredVertically";
    static constexpr const char* kWrapsKey = "wraps";
    static constexpr const char* kUnderlineStyleKey = "underlineStyle";

    FontRef font;
    TextAlignment alignment { TextAlignment::Natural };
    bool centredVertically { false };
    bool wraps { true };
    int underlineStyle { 0 };

    base::Dictionary toDictionary() const;
    // An unknown font name falls back to the system font of the size given.
    static TextDrawingAttributes fromDictionary(const base::Dictionary& dictionary);
};

} // namespace ui
