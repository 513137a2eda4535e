/*
 * Makes labels and rounded push buttons for sheets; unlike the builders in notification_controls,
 * these take finished text instead of a localization key and leave it to the caller to add the
 * control to a view.
 */
#include "settings/notifications/SheetControls.h"

namespace sheet_controls {

ui::TextFieldRef label(const ui::Rect& frame, const std::string& text, const ui::FontRef& font)
{
    auto field = ui::TextField::create(frame);
    field->setEditable(false);
    field->setSelectable(false);
    field->setBordered(false);
    field->setBezeled(false);
    field->setDrawsBackground(false);
    field->setAlignment(ui::TextAlignment::Left);
    field->setFont(font);
    field->setStringValue(text);
    return field;
}

ui::ButtonRef button(const ui::Rect& frame, const std::string& title)
{
    auto made = ui::Button::create(frame);
    made->setBezelStyle(ui::BezelStyle::Rounded);
    made->setTitle(title);
    return made;
}

} // namespace sheet_controls
