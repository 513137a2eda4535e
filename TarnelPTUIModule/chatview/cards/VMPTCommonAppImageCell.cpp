/*
 * Sizes and draws the small pictures in a card's text: a plain one is centred on the font size,
 * while the folding triangle swaps its image with its state and is drawn from the top of its
 * frame.
 */
#include "chatview/cards/VMPTCommonAppImageCell.h"

#include <cmath>

#include "VCommonUI/VPBundleHelper.h"
#include "chatview/cards/CardLook.h"

std::shared_ptr<VMPTCommonAppImageCell> VMPTCommonAppImageCell::create(ui::ImageRef image)
{
    return std::shared_ptr<VMPTCommonAppImageCell>(new VMPTCommonAppImageCell(std::move(image)));
}

ui::Size VMPTCommonAppImageCell::cellSize() const
{
    if (!image())
        return { 1, 1 };
    // The extra 14 leaves 7 on each side of the picture.
    return { image()->size().width + 14, image()->size().height + 2 };
}

// The picture sits on the text's line: its middle on the middle of the font size.
void VMPTCommonAppImageCell::drawWithFrame(const ui::Rect& cellFrame, ui::View* /*controlView*/)
{
    if (!image())
        return;
    // A picture 16 high with font size 12 moves down by 2; one lower than the font size gives a
    // negative offset.
    const float offset = float((image()->size().height - m_fontSize) * 0.5);
    chat_cards::drawImageAt(image(), { std::ceil(cellFrame.origin.x + 7), std::ceil(cellFrame.origin.y + offset) + 1 });
}

std::shared_ptr<VMPTCommonAppExpandCell> VMPTCommonAppExpandCell::create()
{
    auto cell = std::shared_ptr<VMPTCommonAppExpandCell>(new VMPTCommonAppExpandCell());
    // The constructor passes no image, so this call loads the collapsed one.
    cell->setIsExpanded(false);
    return cell;
}

void VMPTCommonAppExpandCell::setIsExpanded(bool expanded)
{
    m_isExpanded = expanded;
    setImage(VPBundleHelper::getImageByName(expanded ? "cell_expanded" : "cell_collapsed"));
}

void VMPTCommonAppExpandCell::drawWithFrame(const ui::Rect& cellFrame, ui::View* /*controlView*/)
{
    chat_cards::drawImageAt(image(), { std::ceil(cellFrame.origin.x) + 7, std::ceil(cellFrame.origin.y) });
}
