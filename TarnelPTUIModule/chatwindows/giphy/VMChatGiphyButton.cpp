/*
 * Draws a button by hand from left to right: a rounded grey badge, an optional size text in
 * parentheses, and a small triangle whose shape follows the expanded flag. Text is measured before
 * it is drawn, and a running x position carries the width used so far to the next part. The size
 * string and the flag are read afresh on each draw.
 */
#include "chatwindows/VMChatGiphyButton.h"

#include "VCommonUI/VMStringAttributes.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"

namespace {

constexpr const char* kBadgeText = "GIF";
constexpr double kBadgeX = 2;
constexpr double kBadgeY = 1;
constexpr double kBadgePadding = 10;
constexpr double kBadgeRadius = 2;
// The triangle's centre lies this far after the badge.
constexpr double kTriangleGap = 3 + 2;
constexpr double kSizeTextY = 2;
constexpr double kSizeTextGap = 2;

ui::ColorRef badgeGrey() { return ui::Color::colorWithDeviceRed(137 / 255.0, 137 / 255.0, 158 / 255.0, 1); }

ui::Size sizeOf(const std::string& text, const ui::TextAttributes& attributes)
{
    return ui::TextMeasurer::shared()->sizeOfString(ui::AttributedString(text, attributes));
}

// Sets its own dark grey first, because the context still holds the badge's fill colour.
void fillTriangle(ui::GraphicsContext& context, ui::Point a, ui::Point b, ui::Point c)
{
    auto triangle = ui::BezierPath::bezierPath();
    triangle->moveToPoint(a);
    triangle->lineToPoint(b);
    triangle->lineToPoint(c);
    triangle->closePath();
    context.setFillColor(ui::Color::colorWithDeviceRed(0.2, 0.2, 0.2, 1));
    context.fillPath(*triangle);
}

} // namespace

std::shared_ptr<VMChatGiphyButton> VMChatGiphyButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatGiphyButton>(new VMChatGiphyButton(frame));
}

VMChatGiphyButton::VMChatGiphyButton(const ui::Rect& frame)
    : ui::Button(frame)
{
}

void VMChatGiphyButton::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const auto badgeAttributes
        = stringAttributesWithColor(ui::Color::whiteColor(), ui::Font::systemFontOfSize(12), ui::TextAlignment::Center);
    const ui::Size badgeTextSize = sizeOf(kBadgeText, badgeAttributes);
    // The padding widens the badge only; with centred text that leaves 5 points on either side.
    // The height is the text's own.
    const ui::Rect badge(kBadgeX, kBadgeY, badgeTextSize.width + kBadgePadding, badgeTextSize.height);
    context->setFillColor(badgeGrey());
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(badge, kBadgeRadius, kBadgeRadius));
    drawStringInRect(kBadgeText, badge, &badgeAttributes);

    // Single precision, as the position has always been kept.
    float x = static_cast<float>(badgeTextSize.width + kBadgePadding + kTriangleGap);
    if (!m_sizeString.empty()) {
        const std::string text = "(" + m_sizeString + ")";
        const ui::TextAttributes attributes { .font = ui::Font::systemFontOfSize(13), .foregroundColor = badgeGrey() };
        const ui::Size size = sizeOf(text, attributes);
        drawStringInRect(text, ui::Rect(x, kSizeTextY, size.width, size.height), &attributes);
        // With a badge text 24 wide, x starts at 24 + 10 + 5 = 39; a size text 50 wide moves it to
        // 39 + 50 + 2 = 91.
        x += static_cast<float>(size.width + kSizeTextGap);
    }
    // Both triangles are centred on x and on y 8. Expanded is 7 wide and 4 high with its tip at y
    // 10; collapsed is 4 wide and 7 high with its tip at x + 2.
    if (m_isExpanded)
        fillTriangle(*context, { x - 3.5, 6 }, { x + 3.5, 6 }, { x, 10 });
    else
        fillTriangle(*context, { x - 2, 4.5 }, { x - 2, 11.5 }, { x + 2, 8 });
}
