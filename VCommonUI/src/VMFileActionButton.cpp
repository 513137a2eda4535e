/*
 * Borderless button with an empty title that shows only its image until setShouldShowTitle makes
 * room for the title to the right of it.
 */
#include "VCommonUI/VMFileActionButton.h"

VMFileActionButton::VMFileActionButton(const ui::Rect& frame)
    : VMIMImageButton(frame)
{
    setTitle({});
    setBordered(false);
    setImagePosition(ui::ImagePosition::ImageOnly);
}

VMFileActionButtonRef VMFileActionButton::create(const ui::Rect& frame)
{
    return VMFileActionButtonRef(new VMFileActionButton(frame));
}

void VMFileActionButton::setShouldShowTitle(bool flag)
{
    setImagePosition(flag ? ui::ImagePosition::ImageLeft : ui::ImagePosition::ImageOnly);
}
