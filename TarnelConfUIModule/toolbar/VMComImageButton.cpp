/*
 * Draws a button as a centred image, or as an image at the left with a title beside it. drawRect
 * paints the background first and picks the layout by whether there is a title; both layouts take
 * their image from getDisplayImage.
 */
#include "toolbar/VMComImageButton.h"

namespace {

constexpr double kImageLeft = 5;

// Positions are worked out in double precision and kept in single
// precision, not rounded to whole points.
double single(double value) { return static_cast<float>(value); }

} // namespace

std::shared_ptr<VMComImageButton> VMComImageButton::create(const ui::Rect& frame)
{
    // The constructor is protected, so std::make_shared could not call it.
    return std::shared_ptr<VMComImageButton>(new VMComImageButton(frame));
}

ui::ImageRef VMComImageButton::getDisplayImage() const
{
    if (!isEnabled())
        return normalImage();
    // Pressed outranks hovered, but a pressed button without a pressed image still falls through
    // to the hover image.
    if (isPressed() && pressImage())
        return pressImage();
    if (hovered() && hoverImage())
        return hoverImage();
    return normalImage();
}

void VMComImageButton::drawRect(const ui::Rect&)
{
    drawBackground();
    if (hasTitle())
        drawRectWithImageLeft();
    else
        drawRectWithImageOnly();
}

void VMComImageButton::drawRectWithImageOnly()
{
    auto image = getDisplayImage();
    if (!image)
        return;
    const auto size = bounds().size;
    drawImageAt(image, ui::Point(single((size.width - image->size().width) * 0.5),
                                 single((size.height - image->size().height) * 0.5)));
}

void VMComImageButton::drawRectWithImageLeft()
{
    const auto size = bounds().size;
    double titleX = 0;
    if (auto image = getDisplayImage()) {
        drawImageAt(image, ui::Point(kImageLeft, single((size.height - image->size().height) * 0.5)));
        // A 16 point wide image puts the title at 5 + 16 + 2 = 23.
        titleX = kImageLeft + image->size().width + kImageTitleGap;
    }
    drawTitleInRect(ui::Rect(titleX, (size.height - kTitleHeight) * 0.5, size.width - titleX, kTitleHeight));
}
