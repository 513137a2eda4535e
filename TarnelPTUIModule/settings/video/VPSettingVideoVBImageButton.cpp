/*
 * Paints a list item in two layers: first an optional outline that follows the button's state,
 * then the picture or, without one, the title field. The presence of an image decides between the
 * two, not the no-image flag, so an item whose path gave no thumbnail shows its title as well.
 */
#include "settings/video/VPSettingVideoVBImageButton.h"

#include <cmath>

#include "VCommonUI/VMStringAttributes.h"
#include "settings/video/VideoTabLook.h"
#include "ui/AttributedString.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/TextMeasurer.h"

std::shared_ptr<VPSettingVideoVBImageButton> VPSettingVideoVBImageButton::create(const ui::Rect& frame)
{
    std::shared_ptr<VPSettingVideoVBImageButton> button(new VPSettingVideoVBImageButton(frame));
    button->setBordered(false);
    return button;
}

VPSettingVideoVBImageButton::VPSettingVideoVBImageButton(const ui::Rect& frame)
    : VMButton(frame)
{
}

void VPSettingVideoVBImageButton::drawRect(const ui::Rect& /*dirtyRect*/)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect frameRect = bounds();
    // Stays null for an item that is neither selected nor hovered, which then gets no frame;
    // selection wins over hovering.
    ui::ColorRef outline;
    if (state() == ui::ControlState::On)
        outline = ui::Color::colorWithDeviceRed(45.0 / 255, 140.0 / 255, 1, 1);
    else if (hovered())
        outline = videoTabGrey(221);
    if (outline) {
        context->setStrokeColor(outline);
        context->strokeRect(frameRect, 2);
    }
    // Leaves a gap between frame and picture: 86 x 52 becomes 78 x 44.
    const ui::Rect content = ui::rectInset(frameRect, 4, 4);
    if (ui::ImageRef picture = image()) {
        context->drawImage(picture, content, {}, 1, ui::CompositingOperation::SourceOver, true);
        return;
    }
    drawTitleField(content);
}

// No picture: a grey field with the title in the middle.
void VPSettingVideoVBImageButton::drawTitleField(const ui::Rect& content)
{
    // Not checked for null here, because drawRect returns before this call when there is no
    // context.
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    context->setFillColor(videoTabGrey(240));
    context->fillRect(content);
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFontOfSize(13);
    attributes.foregroundColor = videoTabGrey(102);
    const ui::Size text = ui::TextMeasurer::shared()->sizeOfString(ui::AttributedString(title(), attributes));
    const ui::Rect area = bounds();
    // Centred in the whole bounds, which share their middle with the evenly inset field. A text 30
    // x 17 in 86 x 52 starts at x 28 and y 17, rounded down from 17.5.
    const ui::Rect place((area.size.width - text.width) / 2, std::floor((area.size.height - text.height) / 2),
                         text.width, text.height);
    drawStringInRect(title(), place, &attributes);
}
