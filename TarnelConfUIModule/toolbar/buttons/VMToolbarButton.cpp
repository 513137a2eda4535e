/*
 * Lays a toolbar button out by its image position: drawRect paints the background first, then
 * passes control to one layout method, so image and title land on top of it. Only the image-above
 * layout is defined here.
 */
#include "toolbar/buttons/VMToolbarButton.h"

std::shared_ptr<VMToolbarButton> VMToolbarButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMToolbarButton>(new VMToolbarButton(frame));
}

void VMToolbarButton::drawRect(const ui::Rect&)
{
    drawBackground();
    switch (imagePosition()) {
    case ui::ImagePosition::ImageOnly:
        drawRectWithImageOnly();
        break;
    case ui::ImagePosition::NoImage:
        drawRectWithTitleOnly();
        break;
    case ui::ImagePosition::ImageAbove:
        drawRectWithImageAbove();
        break;
    default:
        drawRectWithImageLeft();
        break;
    }
}

void VMToolbarButton::drawRectWithImageAbove()
{
    if (auto image = getDisplayImage()) {
        // A 24-point image in a 60-point button starts at 18; an image wider than the button gets
        // a negative x and overhangs both sides equally.
        double x = (bounds().size.width - image->size().width) * 0.5;
        if (horizontalAdjust() != 0)
            x += horizontalAdjust();
        drawImageAt(image, ui::Point(x, kImageTop));
    }
    drawTitleInBottomRow();
}

void VMToolbarButton::drawTitleInBottomRow() const
{
    if (!hasTitle())
        return;
    const auto size = bounds().size;
    drawTitleInRect(ui::Rect(0, size.height - kTitleBottom, size.width, kTitleHeight));
}
