/*
 * Builds the flat emoji button used for skin tone samples, leaving the click action to the caller.
 */
#include "emoji/skintone/SkinToneButtonLook.h"

#include "emoji/unicode/EmojiDisplayFont.h"
#include "ui/Color.h"

namespace skin_tone {

VMButtonRef makeSampleButton(const ui::Rect& frame, const std::string& title, long tag)
{
    auto button = VMButton::create(frame);
    button->setTag(tag);
    button->setTitle(title);
    button->setBordered(false);
    button->setFont(emoji_display::emojiFontOrSystemFont(22, 20));
    button->setBackgroundColor(ui::Color::whiteColor());
    // One colour serves both hover and press, so pressing a button already under the pointer does
    // not change its background.
    auto active = ui::Color::colorWithDeviceRed(232 / 255.0, 232 / 255.0, 239 / 255.0, 1);
    button->setPressBackgoundColor(active);
    button->setHoverBackgroundColor(active);
    button->setButtonStyle(VMButton::kStyleRounded);
    button->setCornerRadius(2);
    return button;
}

} // namespace skin_tone
