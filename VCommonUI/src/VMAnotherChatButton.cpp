/*
 * Dresses a VMButton in a fixed palette of blues with a white title, and lets its corners be
 * switched between rounded and square after creation.
 */
#include "VCommonUI/VMAnotherChatButton.h"

#include "VCommonUI/VMColor.h"

VMAnotherChatButton::VMAnotherChatButton(const ui::Rect& frame)
    : VMButton(frame)
{
    setButtonStyle(kStyleRounded);
    setCornerRadius(kCornerRadius);
    setNormalBackgroundColor(NSColorRGB(14, 114, 237));
    setHoverBackgroundColor(NSColorRGB(11, 92, 190));
    setPressBackgoundColor(NSColorRGB(9, 76, 158));
    setDisableBackgroundColor(NSColorRGB(191, 191, 191));
    setNormalTitleColor(ui::Color::whiteColor());
}

VMAnotherChatButtonRef VMAnotherChatButton::create(const ui::Rect& frame)
{
    return VMAnotherChatButtonRef(new VMAnotherChatButton(frame));
}

void VMAnotherChatButton::setIsSquare(bool square)
{
    m_isSquare = square;
    // Passing false goes back to kCornerRadius, not to a radius set by other means in between.
    setCornerRadius(square ? 0 : kCornerRadius);
    setNeedsDisplay(true);
}
