#include "VCommonUI/VMIMImageButton.h"

VMIMImageButton::VMIMImageButton(const ui::Rect& frame)
    : VMButton(frame)
{
    setImagePosition(VMImagePosition::ImageOnly);
}

VMIMImageButtonRef VMIMImageButton::create(const ui::Rect& frame)
{
    VMIMImageButtonRef button(new VMIMImageButton(frame));
    button->init();
    return button;
}

void VMIMImageButton::setImages(ui::ImageRef normal, ui::ImageRef hover, ui::ImageRef pressed)
{
    setImage(std::move(normal), VMButtonState::Normal);
    setImage(std::move(hover), VMButtonState::Hover);
    setImage(std::move(pressed), VMButtonState::Pressed);
}
