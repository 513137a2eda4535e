/*
 * A button that shows its image without a title and takes its normal, hover and pressed images
 * together in one call.
 */
#include "VCommonUI/VMIMImageButton.h"

VMIMImageButton::VMIMImageButton(const ui::Rect& frame)
    : VMButton(frame)
{
    setImagePosition(ui::ImagePosition::ImageOnly);
}

VMIMImageButtonRef VMIMImageButton::create(const ui::Rect& frame)
{
    return VMIMImageButtonRef(new VMIMImageButton(frame));
}

void VMIMImageButton::setImages(ui::ImageRef normal, ui::ImageRef hover, ui::ImageRef pressed)
{
    setNormalImage(std::move(normal));
    setHoverImage(std::move(hover));
    setPressImage(std::move(pressed));
}
