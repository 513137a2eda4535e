/*
 * Builds text attributes from a colour, font and alignment, and draws strings with them. For
 * drawing, the attributes are flattened into a dictionary that goes to the graphics context with
 * the text.
 */
#include "VCommonUI/VMStringAttributes.h"

#include "ui/GraphicsContext.h"

ui::TextAttributes stringAttributesWithColor(const ui::ColorRef& color, const ui::FontRef& font,
                                             ui::TextAlignment alignment)
{
    ui::TextAttributes attributes;
    attributes.foregroundColor = color;
    attributes.font = font;
    ui::ParagraphStyle style;
    style.setAlignment(alignment);
    attributes.paragraphStyle = style;
    return attributes;
}

// Only attributes that are set get a key, so a missing font leaves out both "font" and
// "pointSize". The paragraph enums are stored as int32_t, and a reader must cast them back.
base::Dictionary drawingAttributes(const ui::TextAttributes& attributes)
{
    base::Dictionary dictionary;
    if (attributes.font) {
        dictionary.set("font", base::Value(attributes.font->fontName()));
        dictionary.set("pointSize", base::Value(attributes.font->pointSize()));
    }
    if (attributes.foregroundColor)
        dictionary.set("foregroundColor", base::Value(attributes.foregroundColor));
    if (attributes.paragraphStyle) {
        dictionary.set("alignment", base::Value(static_cast<int32_t>(attributes.paragraphStyle->alignment())));
        dictionary.set("lineBreakMode", base::Value(static_cast<int32_t>(attributes.paragraphStyle->lineBreakMode())));
    }
    return dictionary;
}

void drawStringInRect(std::string text, const ui::Rect& rect, const ui::TextAttributes* attributes)
{
    // With no current context nothing is drawn.
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // The text's colour is the fill colour while it draws; the caller's fill
    // colour is kept.
    auto previousFill = context->fillColor();
    if (attributes && attributes->foregroundColor)
        context->setFillColor(attributes->foregroundColor);
    // Null attributes give an empty dictionary, and the text then draws under the caller's own
    // fill colour.
    context->drawText(std::move(text), rect, attributes ? drawingAttributes(*attributes) : base::Dictionary {});
    context->setFillColor(previousFill);
}
