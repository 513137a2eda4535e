/*
 * Builds the fonts, colours, spacing and attributed text that cards share, and draws their images
 * and single-style texts. Nothing is kept here between calls.
 */
#include "chatview/cards/CardLook.h"

#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMStringAttributes.h"
#include "ui/GraphicsContext.h"
#include "ui/TextAttachmentCell.h"

namespace chat_cards {

ui::ColorRef colorOf(const char* rrggbb) { return VMColor::colorWithRGBString(rrggbb); }

ui::ColorRef colorOr(const ui::ColorRef& color) { return color ? color : colorOf(kTextColor); }

ui::FontRef italicFont(bool bold, double size)
{
    // The face is looked up by name and may be missing; the fallback below is upright and bold
    // even when bold is false.
    if (auto font = ui::Font::fontWithName(bold ? "Verdana-BoldItalic" : "Verdana-Italic", size))
        return font;
    return ui::Font::boldSystemFontOfSize(size);
}

ui::ParagraphStyle spacing(double before, double after)
{
    ui::ParagraphStyle style;
    style.setParagraphSpacingBefore(before);
    style.setParagraphSpacing(after);
    return style;
}

ui::TextAttributes plainText(double size)
{
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFontOfSize(size);
    attributes.foregroundColor = colorOf(kTextColor);
    return attributes;
}

ui::AttributedString attachmentOf(const std::shared_ptr<ui::TextAttachmentCell>& cell)
{
    return ui::AttributedString::withAttachment({ .cell = cell });
}

void drawImageAt(const ui::ImageRef& image, ui::Point origin)
{
    auto* context = ui::GraphicsContext::current();
    // There is nothing to draw into without a current context, and the image must be present
    // because its size is read next.
    if (!context || !image)
        return;
    context->drawImage(image, ui::Rect(origin, image->size()), {}, 1.0, ui::CompositingOperation::SourceOver, true);
}

void drawTextInRect(const ui::AttributedString& text, const ui::Rect& rect)
{
    if (text.empty())
        return;
    // The first character's attributes are used for the whole string, so further styles in the
    // text would be lost. The empty test above guarantees that index 0 exists.
    const ui::TextAttributes attributes = text.attributesAtIndex(0);
    drawStringInRect(text.string(), rect, &attributes);
}

} // namespace chat_cards
