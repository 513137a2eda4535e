// The unread badge and the address-picked back colour of the round avatar.
#include "VCommonUI/VMPTRoundImageView.h"

#include <algorithm>

#include "VCommonUI/VMStringAttributes.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"

namespace {

constexpr int64_t kMaxShownNumber = 99;
constexpr double kBadgeHeight = 14;
constexpr double kBadgeFontSize = 9;

} // namespace

// Zero and negative numbers give an empty text, which makes drawMessageNumber draw nothing. 99 is
// shown as it is, 100 becomes "99+".
std::string VMPTRoundImageView::messageNumberText(int64_t number)
{
    if (number <= 0)
        return {};
    return number > kMaxShownNumber ? "99+" : std::to_string(number);
}

void VMPTRoundImageView::generateBackColorWithJID(std::string_view jid)
{
    // The index is shared with the initials' shape, so this recolours that too; the flag below
    // extends the colour to avatars with a picture.
    m_colorIndex = colorIndexForJID(jid);
    m_hasBackColor = true;
    setNeedsDisplay(true);
}

void VMPTRoundImageView::drawMessageNumber(ui::GraphicsContext& context) const
{
    const std::string text = messageNumberText(m_messageNumber);
    if (text.empty())
        return;
    const auto font = ui::Font::systemFontOfSize(kBadgeFontSize);
    const ui::Size textSize = ui::TextMeasurer::shared()->sizeOfString(text, font);
    // Never narrower than high, so a short number sits in a circle: text 5 wide gives 14, text 16
    // wide gives 24.
    const double width = std::max(kBadgeHeight, textSize.width + 8);
    const ui::Rect box = bounds();
    const ui::Rect badge(box.size.width - width, box.size.height - kBadgeHeight, width, kBadgeHeight);
    context.setFillColor(ui::Color::colorWithCalibratedRed(230.0 / 255, 78.0 / 255, 78.0 / 255, 1));
    context.fillPath(*ui::BezierPath::bezierPathWithRoundedRect(badge, kBadgeHeight / 2, kBadgeHeight / 2));
    const auto attributes = stringAttributesWithColor(ui::Color::whiteColor(), font, ui::TextAlignment::Center);
    // The rectangle has the text's own height and is centred in the badge: text 10 high starts 2
    // above the badge's origin.
    drawStringInRect(text,
                     ui::Rect(badge.origin.x, badge.origin.y + (kBadgeHeight - textSize.height) / 2, width,
                              textSize.height),
                     &attributes);
}
