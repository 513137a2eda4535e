/*
 * Builds and draws a borderless-bezel search field whose look is set once at creation. When the
 * field draws, textRect works out a vertically centred strip from the current bounds and font, and
 * drawContent either hands over to the base class or paints the placeholder itself.
 */
#include "emoji/groupsetting/VMSearchTextField.h"

#include "VCommonUI/VPBundleHelper.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextDrawingAttributes.h"

namespace {

ui::ColorRef searchFieldColor(int red, int green, int blue) { return ui::Color::colorWithSRGBRed(red / 255.0, green / 255.0, blue / 255.0, 1); }

} // namespace

// A field 200 by 24 at the origin with a natural height of 16 gives x 10, y 4, width 180, height
// 16. Text taller than the field gets a negative offset and sticks out equally above and below.
ui::Rect VMSearchTextFieldCell::editingRect(const ui::Rect& bounds, double naturalHeight)
{
    return ui::Rect(bounds.origin.x + kLeftInset, bounds.origin.y + (bounds.size.height - naturalHeight) / 2,
                    bounds.size.width - kWidthInset, naturalHeight);
}

std::shared_ptr<VMSearchTextField> VMSearchTextField::create(const ui::Rect& frame)
{
    std::shared_ptr<VMSearchTextField> field(new VMSearchTextField(frame));
    field->setBordered(false);
    field->setBezeled(false);
    field->setDrawsBackground(false);
    field->setFocusRingType(ui::FocusRingType::None);
    field->setBorderWidth(1);
    field->setCornerRadius(3);
    field->setActiveBorderColor(searchFieldColor(100, 160, 225));
    field->setBorderColor(searchFieldColor(216, 216, 216));
    field->setFont(ui::Font::systemFontOfSize(13));
    field->setTextColor(ui::Color::blackColor());
    field->setPlaceholderString(VPBundleHelper::localizedString("LN_GROUP_NOTIFY_SEARCH_TXT_19895"));
    return field;
}

ui::Rect VMSearchTextField::textRect() const
{
    // Without a font, 16 stands in for the line height so that the rectangle still has one.
    const double natural = font() ? font()->defaultLineHeight() : 16;
    return VMSearchTextFieldCell::editingRect(bounds(), natural);
}

void VMSearchTextField::drawContent(ui::GraphicsContext& context, const ui::Rect& textRect)
{
    // The placeholder shows just while the field is empty and not being edited; in every other
    // state the base class draws.
    if (isEditing() || !stringValue().empty()) {
        VMTextField::drawContent(context, textRect);
        return;
    }
    ui::TextDrawingAttributes attributes { .font = font() };
    context.setFillColor(searchFieldColor(211, 202, 192));
    context.drawText(placeholderString(), textRect, attributes.toDictionary());
}
