/*
 * Lays out and paints a tab button by hand. drawRect paints the background, then the title, then
 * the image; titleRect places the title and imageRect derives the image's place from it, so the
 * two move together. The on state decides the image, the font and the background alike. Nothing is
 * cached here: the geometry is worked out again from the current title, image and bounds at each
 * call.
 */
#include "audio/joinaudio/VMAudioTabItem.h"

#include <algorithm>

#include "VCommonUI/VMStringAttributes.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/TextMeasurer.h"

std::shared_ptr<VMAudioTabItem> VMAudioTabItem::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMAudioTabItem>(new VMAudioTabItem(frame));
}

VMAudioTabItem::VMAudioTabItem(const ui::Rect& frame)
    : ui::Button(frame)
{
}

ui::ImageRef VMAudioTabItem::shownImage() const
{
    // On without an alternate image falls back to the normal one. The result is null when that is
    // unset too, so callers must test it.
    if (isOn() && alternateImage())
        return alternateImage();
    return image();
}

ui::TextAttributes VMAudioTabItem::titleAttributes() const
{
    // titleRect measures with these attributes and drawRect draws with them. They must stay the
    // same, as the bold font of the on state needs more width than the plain one.
    ui::TextAttributes attributes = stringAttributesWithColor(
        isOn() ? ui::Color::whiteColor() : ui::Color::blackColor(),
        isOn() ? ui::Font::boldSystemFontOfSize(14) : ui::Font::systemFontOfSize(14), ui::TextAlignment::Center);
    if (attributes.paragraphStyle)
        attributes.paragraphStyle->setLineBreakMode(ui::LineBreakMode::ByTruncatingMiddle);
    return attributes;
}

// A title too long for the room starts right after the image and is cut in
// the middle; else it is centred with the image before it.
ui::Rect VMAudioTabItem::titleRect() const
{
    const ui::Rect box = bounds();
    if (title().empty())
        return {};
    auto image = shownImage();
    // s is the room taken by the image and its gap. In a tab 120 wide, with an image 16 wide and a
    // title 50 wide, s is 23 and the title starts at 11.5 + 35 = 46.5; the image then starts at
    // 23.5, leaving 23.5 free on both sides.
    const double s = image ? image->size().width + kImageTitleGap : 0;
    const ui::Size size = ui::TextMeasurer::shared()->sizeOfString(ui::AttributedString(title(), titleAttributes()));
    const double y = (box.size.height - size.height) / 2;
    if (size.width > box.size.width - s)
        return { s, y, box.size.width - s, size.height };
    return { s / 2 + (box.size.width - size.width) / 2, y, size.width, size.height };
}

ui::Rect VMAudioTabItem::imageRect() const
{
    auto image = shownImage();
    if (!image)
        return {};
    const ui::Size size = image->size();
    const double tx = titleRect().origin.x;
    // A title that fits starts at s or further right, so the max matters for an empty title, whose
    // rect gives no offset: the image then sits at the left edge.
    return { std::max(0.0, tx - (size.width + kImageTitleGap)), (bounds().size.height - size.height) / 2, size.width,
             size.height };
}

void VMAudioTabItem::drawBackground() const
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect box = bounds();
    if (!isOn()) {
        context->setFillColor(ui::Color::colorWithCalibratedWhite(246.0 / 255, 1));
        context->fillRect(box);
        context->setStrokeColor(ui::Color::colorWithCalibratedWhite(194.0 / 255, 1));
        context->strokeRect(box, 1);
        ui::BezierPath::strokeLineFromPoint({ 0, box.maxY() - 1 }, { box.size.width, box.maxY() - 1 });
        return;
    }
    const double w = box.size.width;
    auto path = ui::BezierPath::bezierPath();
    // The lower edge is at maxY in flipped coordinates and at 0 otherwise, so the notch is cut
    // into a different side of the path. In a tab 240 wide it runs from 112.5 to 127.5, with its
    // tip at 120.
    if (isFlipped()) {
        path->moveToPoint({ 0, 0 });
        path->lineToPoint({ box.maxX(), 0 });
        path->lineToPoint({ box.maxX(), box.maxY() });
        path->lineToPoint({ (w + kNotchWidth) / 2, box.maxY() });
        path->lineToPoint({ w / 2, box.maxY() - kNotchDepth });
        path->lineToPoint({ (w - kNotchWidth) / 2, box.maxY() });
        path->lineToPoint({ 0, box.maxY() });
    } else {
        path->moveToPoint({ 0, 0 });
        path->lineToPoint({ (w - kNotchWidth) / 2, 0 });
        path->lineToPoint({ w / 2, kNotchDepth });
        path->lineToPoint({ (w + kNotchWidth) / 2, 0 });
        path->lineToPoint({ box.maxX(), 0 });
        path->lineToPoint({ box.maxX(), box.maxY() });
        path->lineToPoint({ 0, box.maxY() });
    }
    path->closePath();
    context->setFillColor(ui::Color::colorWithCalibratedRed(55.0 / 255, 140.0 / 255, 250.0 / 255, 1));
    context->fillPath(*path);
}

// Drawn entirely here, never by the plain button.
void VMAudioTabItem::drawRect(const ui::Rect&)
{
    // The background must come first: it fills the tab and would cover the title and the image.
    drawBackground();
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    if (!title().empty()) {
        const ui::TextAttributes attributes = titleAttributes();
        drawStringInRect(title(), titleRect(), &attributes);
    }
    if (auto image = shownImage())
        context->drawImage(image, imageRect(), {}, 1, ui::CompositingOperation::SourceOver, true);
}
