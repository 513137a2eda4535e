#include "VCommonUI/VMAnotherChatButton.h"

#include "VCommonUI/VMColor.h"

VMAnotherChatButton::VMAnotherChatButton(const ui::Rect& frame)
    : VMButton(frame)
{
    setButtonStyle(VMButtonStyle::Rounded);
    setCornerRadius(kCornerRadius);
    setBackgroundColor(NSColorRGB(14, 114, 237), VMButtonState::Normal);
    setBackgroundColor(NSColorRGB(11, 92, 190), VMButtonState::Hover);
    setBackgroundColor(NSColorRGB(9, 76, 158), VMButtonState::Pressed);
    setBackgroundColor(NSColorRGB(191, 191, 191), VMButtonState::Disabled);
    setTitleColor(ui::Color::whiteColor());
}

VMAnotherChatButtonRef VMAnotherChatButton::create(const ui::Rect& frame)
{
    VMAnotherChatButtonRef button(new VMAnotherChatButton(frame));
    button->init();
    return button;
}
