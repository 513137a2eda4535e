/*
 * Draws a button with its title beside an image, and a bar with a line along its top edge.
 * drawRect() paints the background first, then picks one routine by image position; the left and
 * right layouts are its own, the others are inherited. Both of its own layouts place the title
 * through drawTitleAt(), so the row height and text style are set in one place.
 */
#include "breakout/leave/VMLeaveBOButton.h"

#include "VCommonUI/VMStringAttributes.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/TextMeasurer.h"

namespace {

constexpr double kLeaveButtonSideMargin = 6;
constexpr double kLeaveButtonImageGap = 4;
constexpr double kLeaveButtonTitleRow = 17;

} // namespace

std::shared_ptr<VMLeaveBOButton> VMLeaveBOButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMLeaveBOButton>(new VMLeaveBOButton(frame));
}

VMLeaveBOButton::VMLeaveBOButton(const ui::Rect& frame)
    : VMButton(frame)
{
}

void VMLeaveBOButton::drawRect(const ui::Rect&)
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
    case ui::ImagePosition::ImageLeft:
        drawRectWithImageLeft();
        break;
    case ui::ImagePosition::ImageRight:
        drawRectWithImageRight();
        break;
    // Other positions get the background alone, without title or image.
    default:
        break;
    }
}

void VMLeaveBOButton::drawTitleAt(double x, double y) const
{
    ui::TextAttributes attributes = stringAttributesWithColor(getDisplayTitleColor(), font(), ui::TextAlignment::Center);
    attributes.paragraphStyle->setLineBreakMode(ui::LineBreakMode::ByTruncatingMiddle);
    // The row is as wide as the measured title, so x is the title's left edge although the style
    // centres it.
    const double width = ui::TextMeasurer::shared()->sizeOfString(title(), font()).width;
    drawStringInRect(title(), ui::Rect(x, y, width, kLeaveButtonTitleRow), &attributes);
}

void VMLeaveBOButton::drawRectWithImageLeft()
{
    const ui::Rect box = bounds();
    double titleX = kLeaveButtonSideMargin;
    if (auto image = getDisplayImage()) {
        const ui::Size size = image->size();
        if (auto* context = ui::GraphicsContext::current())
            context->drawImage(image, ui::Rect(kLeaveButtonSideMargin, (box.size.height - size.height) / 2, size.width, size.height));
        // The title moves right only when there is an image: a 16-point one puts it at 6 + 16 + 4
        // = 26, otherwise it stays at 6.
        titleX += size.width + kLeaveButtonImageGap;
    }
    drawTitleAt(titleX, (box.size.height - kLeaveButtonTitleRow) / 2 - 1);
}

void VMLeaveBOButton::drawRectWithImageRight()
{
    const ui::Rect box = bounds();
    drawTitleAt(kLeaveButtonSideMargin, (box.size.height - kLeaveButtonTitleRow) / 2);
    if (auto image = getDisplayImage()) {
        const ui::Size size = image->size();
        // Placed from the right edge, whatever the title's width: in a 120-point button a 10-point
        // image starts at 120 - 6 - 10 = 104.
        if (auto* context = ui::GraphicsContext::current())
            context->drawImage(image, ui::Rect(box.size.width - kLeaveButtonSideMargin - size.width, (box.size.height - size.height) / 2,
                                               size.width, size.height));
    }
}

std::shared_ptr<VMLeaveBOWindowBottomView> VMLeaveBOWindowBottomView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMLeaveBOWindowBottomView>(new VMLeaveBOWindowBottomView(frame));
}

void VMLeaveBOWindowBottomView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect box = bounds();
    context->setFillColor(ui::Color::windowBackgroundColor());
    context->fillRect(box);
    context->setFillColor(ui::Color::colorWithDeviceWhite(191.0 / 255.0, 1));
    // In a flipped view the top edge is y 0; otherwise it is the last point of the height, y 39 in
    // a 40-point bar.
    context->fillRect(ui::Rect(0, isFlipped() ? 0 : box.size.height - 1, box.size.width, 1));
}
