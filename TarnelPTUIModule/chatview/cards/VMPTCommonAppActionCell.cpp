/*
 * Measures and paints one rounded button with a title and, on the More button, an arrow. cellSize
 * and drawWithFrame both measure the title through nameSize and rely on the same paddings, so a
 * change to one needs the matching change in the other. The hover flag picks the background at
 * drawing time and has no effect on the size.
 */
#include "chatview/cards/VMPTCommonAppActionCell.h"

#include <cmath>

#include "VCommonUI/VPBundleHelper.h"
#include "chatview/cards/CardLook.h"
#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"

namespace {
ui::ImageRef moreArrow() { return VPBundleHelper::getImageByName("cell_expanded"); }
} // namespace

std::shared_ptr<VMPTCommonAppActionCell> VMPTCommonAppActionCell::create()
{
    return std::shared_ptr<VMPTCommonAppActionCell>(new VMPTCommonAppActionCell());
}

ui::Size VMPTCommonAppActionCell::nameSize() const { return ui::TextMeasurer::shared()->sizeOfString(m_name); }

ui::Size VMPTCommonAppActionCell::cellSize() const
{
    const ui::Size name = nameSize();
    double width = name.width + 24;
    if (m_isMoreButton) {
        auto arrow = moreArrow();
        // The 34 is 12 at each end plus a gap of 10: a title 40 wide with an arrow 8 wide gives
        // 82, the title spanning 12 to 52 and the arrow 62 to 70.
        width = name.width + (arrow ? arrow->size().width : 0) + 34;
    }
    return { width, name.height + 10 };
}

void VMPTCommonAppActionCell::drawWithFrame(const ui::Rect& cellFrame, ui::View* /*controlView*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(chat_cards::colorOf(m_isHover ? chat_cards::kHoveredButtonColor : chat_cards::kButtonColor));
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(cellFrame, 3, 3));
    if (m_name.empty())
        return;
    const double x = cellFrame.origin.x, y = cellFrame.origin.y, w = cellFrame.size.width, h = cellFrame.size.height;
    if (m_isMoreButton)
        if (auto arrow = moreArrow())
            chat_cards::drawImageAt(arrow, { std::ceil(x + w - 12 - arrow->size().width),
                                             std::ceil((h - arrow->size().height) * 0.5 + y) });
    const ui::Size name = nameSize();
    chat_cards::drawTextInRect(m_name, ui::Rect(x + 12, (h - name.height) * 0.5 + y, name.width, name.height));
}
