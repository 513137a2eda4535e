/*
 * Draws a menu item's title itself, with a tinted band and a heavier font while the item is
 * highlighted, reading both title and state from the enclosing item at each redraw.
 */
#include "phone/history/UserSIPMenuItemView.h"

#include "phone/widgets/VMSIPViewStyle.h"
#include "ui/GraphicsContext.h"
#include "ui/MenuItem.h"
#include "ui/TextDrawingAttributes.h"

std::shared_ptr<UserSIPMenuItemView> UserSIPMenuItemView::create(const ui::Rect& frame)
{
    return std::shared_ptr<UserSIPMenuItemView>(new UserSIPMenuItemView(frame));
}

void UserSIPMenuItemView::drawRect(const ui::Rect& dirtyRect)
{
    // Without a drawing context or an enclosing menu item there is nothing to draw into or to read
    // from.
    auto* context = ui::GraphicsContext::current();
    auto item = enclosingMenuItem();
    if (!context || !item)
        return;
    const bool highlighted = item->isHighlighted();
    if (highlighted) {
        context->setFillColor(sipRGB(149, 209, 255, 0.2));
        context->fillRect(dirtyRect);
    }
    ui::TextDrawingAttributes attributes;
    attributes.font = ui::Font::fontWithNameOrSystemFont(highlighted ? "SFUIText-Medium" : "SFUIText-Regular", 13);
    context->setFillColor(ui::Color::blackColor());
    // The title is inset by 28 on both sides, hence the 56: a width of 200 leaves 144.
    context->drawText(item->title(), ui::Rect(28, -2, dirtyRect.size.width - 56, 28), attributes.toDictionary());
}
