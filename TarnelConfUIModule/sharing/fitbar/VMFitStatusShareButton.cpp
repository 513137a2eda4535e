/*
 * Draws a button whose image and title sit side by side over a background. drawRect() picks one of
 * two mirrored routines by image position; any other position leaves the background alone. Both
 * share the helpers that centre vertically and measure the title.
 */
#include "sharing/fitbar/VMFitStatusShareButton.h"

#include "ui/TextMeasurer.h"

std::shared_ptr<VMFitStatusShareButton> VMFitStatusShareButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMFitStatusShareButton>(new VMFitStatusShareButton(frame));
}

void VMFitStatusShareButton::drawRect(const ui::Rect&)
{
    drawBackground();
    auto image = getDisplayImage();
    if (imagePosition() == ui::ImagePosition::ImageLeft)
        drawImageLeft(image);
    else if (imagePosition() == ui::ImagePosition::ImageRight)
        drawImageRight(image);
}

void VMFitStatusShareButton::drawImageLeft(const ui::ImageRef& image)
{
    const double width = bounds().size.width;
    double titleX = 0;
    if (image) {
        // An image 16 wide starts at 10 and puts the title at 31; a button 100 wide then leaves it
        // 59. Without a title the image is centred.
        const double imageX = hasTitle() ? 10 : (width - image->size().width) * 0.5;
        drawImage(image, imageX);
        titleX = imageX + image->size().width + 5;
    }
    if (hasTitle())
        drawTitle(titleX, width - titleX - 10);
}

void VMFitStatusShareButton::drawImageRight(const ui::ImageRef& image)
{
    double titleWidth = 0;
    // The title goes first, because its measured width decides where the image starts.
    if (hasTitle())
        titleWidth = drawTitle(10, std::nullopt);
    if (image)
        drawImage(image, hasTitle() ? 10 + titleWidth + 5 : (bounds().size.width - image->size().width) * 0.5);
}

double VMFitStatusShareButton::drawTitle(double x, std::optional<double> width)
{
    const double measured = ui::TextMeasurer::shared()->sizeOfString(title(), font()).width;
    const double y = (bounds().size.height - kTitleRowHeight) * 0.5 - 3;
    drawTitleInRect(ui::Rect(x, y, width.value_or(measured), kTitleRowHeight));
    return measured;
}

void VMFitStatusShareButton::drawImage(const ui::ImageRef& image, double x)
{
    drawImageAt(image, ui::Point(x, (bounds().size.height - image->size().height) * 0.5 - 3));
}
