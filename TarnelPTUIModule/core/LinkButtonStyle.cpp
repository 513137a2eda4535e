/*
 * Restyles the title before sizing, so the button fits the new text; an empty title is only sized.
 */
#include "core/LinkButtonStyle.h"

#include "core/AttributedStringExtensions.h"

namespace link_button_style {

void styleAsLink(const ui::ButtonRef& button)
{
    if (auto link = AttributedStringExtensions::hyperlinkFromString(button->title(), button->font()))
        button->setAttributedTitle(*link);
    button->sizeToFit();
}

} // namespace link_button_style
