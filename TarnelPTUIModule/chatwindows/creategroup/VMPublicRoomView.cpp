/*
 * Draws one result row by measuring each string's height in its own font and centring it in the
 * bounds. Name and owner are read at drawing time, so setting them changes nothing on screen until
 * the row is drawn again.
 */
#include "chatwindows/creategroup/VMPublicRoomView.h"

#include "VCommonUI/VMStringAttributes.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/TextMeasurer.h"

namespace {

constexpr double kPublicRoomOwnerWidth = 100;

ui::TextAttributes publicRoomText(double points, double grey, ui::TextAlignment alignment)
{
    ui::TextAttributes attributes = stringAttributesWithColor(ui::Color::colorWithCalibratedWhite(grey, 1),
                                                              ui::Font::systemFontOfSize(points), alignment);
    // The paragraph style may be null; tail cutting is set only when there is one.
    if (attributes.paragraphStyle)
        attributes.paragraphStyle->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    return attributes;
}

} // namespace

std::shared_ptr<VMPublicRoomView> VMPublicRoomView::create()
{
    return std::shared_ptr<VMPublicRoomView>(new VMPublicRoomView());
}

// Flexible left margin, width and right margin.
VMPublicRoomView::VMPublicRoomView()
    : ui::View(ui::Rect(0, 0, 400, kRowHeight))
{
    setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::WidthSizable | ui::Autoresizing::MaxXMargin);
}

void VMPublicRoomView::drawRect(const ui::Rect&)
{
    const ui::Size box = bounds().size;
    const auto nameText = publicRoomText(13, 0.4, ui::TextAlignment::Left);
    const double nameHeight = ui::TextMeasurer::shared()->sizeOfString(m_name, nameText.font).height;
    // At a width of 400 the name spans x 3 to 298 and the owner 297 to 397, leaving 3 points free
    // at the outer edges.
    drawStringInRect(m_name, ui::Rect(3, (box.height - nameHeight) / 2, box.width - 105, nameHeight), &nameText);
    if (m_ownerName.empty())
        return;
    const auto ownerText = publicRoomText(12, 2.0 / 3.0, ui::TextAlignment::Right);
    const double ownerHeight = ui::TextMeasurer::shared()->sizeOfString(m_ownerName, ownerText.font).height;
    drawStringInRect(m_ownerName,
                     ui::Rect(box.width - 103, (box.height - ownerHeight) / 2 - 1, kPublicRoomOwnerWidth, ownerHeight),
                     &ownerText);
}
