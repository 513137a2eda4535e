/*
 * Sizes and paints one attachment row of an app card. The extension picks the icon, which is kept
 * as the cell's image and read again when drawing. The frame worked out for the container comes
 * back as the drawing frame, and the title's width and the download mark's place are taken from
 * its right edge, so both follow a narrowed row.
 */
#include "chatview/cards/VMPTCommonAppFileCell.h"

#include <cmath>

#include "VCommonUI/VPBundleHelper.h"
#include "chatview/cards/CardLook.h"
#include "ui/BezierPath.h"
#include "ui/FileTypeIcon.h"
#include "ui/GraphicsContext.h"
#include "ui/TextContainer.h"

std::shared_ptr<VMPTCommonAppFileCell> VMPTCommonAppFileCell::create()
{
    // The constructor is private, so std::make_shared could not reach it.
    return std::shared_ptr<VMPTCommonAppFileCell>(new VMPTCommonAppFileCell());
}

void VMPTCommonAppFileCell::setExtension(Text extension)
{
    m_extension = std::move(extension);
    // The member is read here because the parameter has been moved from; no extension counts as an
    // empty one.
    setImage(ui::iconForFileType(m_extension.value_or("")));
}

ui::Rect VMPTCommonAppFileCell::cellFrameForTextContainer(const ui::TextContainer* container,
                                                          const ui::Rect& /*proposedLineFragment*/,
                                                          ui::Point /*glyphPosition*/, uint64_t /*charIndex*/)
{
    double width = kWidth;
    // A container 200 wide gives a row of 196, while one of 240 or more gives the full 240.
    if (container && container->containerSize().width < kWidth)
        width = container->containerSize().width - 4;
    return { 0, 0, width, kHeight };
}

// The icon scaled to the box's width, its middle on the box's.
void VMPTCommonAppFileCell::drawIcon(const ui::Rect& box)
{
    const auto& icon = image();
    auto* context = ui::GraphicsContext::current();
    // A zero width would be divided by below.
    if (!icon || icon->size().width <= 0)
        return;
    // The proportions are kept: a 32 by 32 icon becomes 40 by 40 in the 40 by 50 box and starts 5
    // below its top.
    const double height = std::floor(icon->size().height * box.size.width / icon->size().width);
    const ui::Rect shown(box.origin.x, std::ceil(box.origin.y + (box.size.height - height) * 0.5), box.size.width, height);
    context->drawImage(icon, shown, {}, 1.0, ui::CompositingOperation::SourceOver, true);
}

void VMPTCommonAppFileCell::drawWithFrame(const ui::Rect& cellFrame, ui::View* /*controlView*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const double x = cellFrame.origin.x, y = cellFrame.origin.y, w = cellFrame.size.width;
    context->setStrokeColor(chat_cards::colorOf(chat_cards::kBandColor));
    context->strokePath(*ui::BezierPath::bezierPathWithRoundedRect(cellFrame, 6, 6));
    // The box is 50 high with 6 above and below, which fills the row's height of 62.
    const ui::Rect box(x + 6, y + 6, 40, 50);
    context->setStrokeColor(chat_cards::colorOf(chat_cards::kInnerFrameColor));
    context->strokePath(*ui::BezierPath::bezierPathWithRoundedRect(box, 4, 4));
    drawIcon(box);
    if (auto mark = VPBundleHelper::getImageByName("cell_download"))
        chat_cards::drawImageAt(mark, { std::floor(x + w - mark->size().width - 12), std::floor(y + 34) });
    // The text starts 8 past the box, and the title stops 10 short of the right edge: 176 wide in
    // a row of 240.
    if (m_fileName)
        chat_cards::drawTextInRect(*m_fileName, ui::Rect(x + 54, y + 8, w - 64, 13));
    if (m_fileDescription)
        chat_cards::drawTextInRect(*m_fileDescription, ui::Rect(x + 54, y + 20, 140, 13));
}
