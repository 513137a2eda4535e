/*
 * Converts text drawing attributes to a dictionary and back. Font name and size are written every
 * time, the other entries only when they differ from natural alignment, no vertical centring,
 * wrapping and no underline. Reading leaves a field at its initial value when its entry is absent,
 * so those initial values must agree with what writing leaves out.
 */
#include "ui/TextDrawingAttributes.h"

namespace ui {

base::Dictionary TextDrawingAttributes::toDictionary() const
{
    FontRef shown = font ? font : Font::defaultFont();
    base::Dictionary dictionary;
    dictionary.set(kFontKey, base::Value(shown->fontName()));
    dictionary.set(kPointSizeKey, base::Value(shown->pointSize()));
    if (alignment != TextAlignment::Natural)
        dictionary.set(kAlignmentKey, base::Value(static_cast<int64_t>(alignment)));
    if (centredVertically)
        dictionary.set(kCentredVerticallyKey, base::Value(true));
    if (!wraps)
        dictionary.set(kWrapsKey, base::Value(false));
    if (underlineStyle != 0)
        dictionary.set(kUnderlineStyleKey, base::Value(static_cast<int64_t>(underlineStyle)));
    return dictionary;
}

TextDrawingAttributes TextDrawingAttributes::fromDictionary(const base::Dictionary& dictionary)
{
    TextDrawingAttributes attributes;
    double size = Font::defaultFont()->pointSize();
    // A size that is missing, not a number, zero or negative leaves the default font's size in
    // force.
    if (auto* value = dictionary.find(kPointSizeKey); value && value->isNumber() && value->doubleValue() > 0)
        size = value->doubleValue();
    // The size is settled first because both ways of making the font need it.
    auto* name = dictionary.find(kFontKey);
    attributes.font = name && name->isString() ? Font::fontWithNameOrSystemFont(*name->string(), size)
                                               : Font::systemFontOfSize(size);
    if (auto* value = dictionary.find(kAlignmentKey); value && value->isNumber()) {
        auto raw = value->longLongValue();
        // Checked before the cast, so a stray number is ignored. Natural serves as the upper
        // limit: an enumerator placed above it would be written but not read back.
        if (raw >= 0 && raw <= static_cast<int64_t>(TextAlignment::Natural))
            attributes.alignment = static_cast<TextAlignment>(raw);
    }
    if (auto* value = dictionary.find(kCentredVerticallyKey))
        attributes.centredVertically = value->boolValue();
    if (auto* value = dictionary.find(kWrapsKey))
        attributes.wraps = value->boolValue();
    if (auto* value = dictionary.find(kUnderlineStyleKey); value && value->isNumber())
        attributes.underlineStyle = value->intValue();
    return attributes;
}

} // namespace ui
