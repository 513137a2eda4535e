/*
 * Draws three kinds of button by hand: one with an optional icon before its title, and two pop-up
 * buttons that add a triangle or a chevron to the title. Positions are worked out from the current
 * bounds on each draw, so nothing is cached and a resize needs no extra step. Missing fonts and
 * colours fall back to defaults, and without a graphics context nothing is drawn.
 */
#include "participants/VMPListButtons.h"

#include "VCommonUI/VMStringAttributes.h"
#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"

namespace {

constexpr double kPListIconSide = 16;
constexpr double kPListIconX = 5;
// Equals kPListIconX plus kPListIconSide (5 + 16), so the title's area begins where the icon ends;
// change the three together.
constexpr double kPListTitleAfterIcon = 21;

ui::FontRef plistFontOrSystem12(const ui::FontRef& font) { return font ? font : ui::Font::systemFontOfSize(12); }
ui::ColorRef plistColorOrBlack(const ui::ColorRef& color) { return color ? color : ui::Color::blackColor(); }

// The title at its natural size with its left edge at x, centred vertically.
ui::Rect plistDrawTitleAt(const std::string& title, double x, double height, const ui::FontRef& font, const ui::ColorRef& color)
{
    // The measured rectangle is returned so that a caller can place something right after the
    // text, as the chevron is.
    const ui::Size size = ui::TextMeasurer::shared()->sizeOfString(title, font);
    const ui::Rect rect(x, (height - size.height) / 2, size.width, size.height);
    const auto attributes = stringAttributesWithColor(color, font, ui::TextAlignment::Left);
    drawStringInRect(title, rect, &attributes);
    return rect;
}

} // namespace

std::shared_ptr<VMPListButton> VMPListButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMPListButton>(new VMPListButton(frame));
}

ui::ColorRef VMPListButton::displayTitleColor() const
{
    // Without a highlight colour a pressed button keeps its normal one, and black if that is unset
    // too.
    if (isHighlighted() && m_highlightTitleColor)
        return m_highlightTitleColor;
    return plistColorOrBlack(m_titleColor);
}

ui::ImageRef VMPListButton::displayImage() const { return isHighlighted() && m_highlightImage ? m_highlightImage : image(); }

void VMPListButton::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Size size = bounds().size;
    double titleX = kPListIconX;
    if (auto icon = displayImage()) {
        // Centred vertically: in a button 24 high the icon's y is (24 - 16) / 2 = 4.
        context->drawImage(icon, ui::Rect(kPListIconX, (size.height - kPListIconSide) / 2, kPListIconSide, kPListIconSide));
        titleX = kPListTitleAfterIcon;
    }
    if (title().empty())
        return;
    const ui::FontRef font = m_titleFont ? m_titleFont : ui::Font::fontWithNameOrSystemFont("Lucida Grande", 12);
    const double height = ui::TextMeasurer::shared()->sizeOfString(title(), font).height;
    const auto attributes = stringAttributesWithColor(displayTitleColor(), font, ui::TextAlignment::Center);
    // The title is centred in what the icon leaves, not in the whole button: at width 100 it is
    // centred in 21 to 100 with an icon, and in 5 to 100 without.
    drawStringInRect(title(), ui::Rect(titleX, (size.height - height) / 2, size.width - titleX, height), &attributes);
}

std::shared_ptr<VMPListPopupButton> VMPListPopupButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMPListPopupButton>(new VMPListPopupButton(frame));
}

void VMPListPopupButton::drawRectWithTitleOnly()
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Size size = bounds().size;
    plistDrawTitleAt(title(), 8, size.height, plistFontOrSystem12(font()), plistColorOrBlack(getDisplayTitleColor()));
    auto triangle = ui::BezierPath::bezierPath();
    // A filled triangle pointing right, 8 high and 6.4 wide. In a 100 by 20 button its corners are
    // (84, 6), (84, 14) and (90.4, 10). It is black whatever the title's colour.
    triangle->moveToPoint({ size.width - 16, (size.height - 8) / 2 });
    triangle->lineToPoint({ size.width - 16, (size.height + 8) / 2 });
    triangle->lineToPoint({ size.width - 9.6, size.height / 2 });
    triangle->closePath();
    context->setFillColor(ui::Color::blackColor());
    context->fillPath(*triangle);
}

std::shared_ptr<VMPListPopupButton2> VMPListPopupButton2::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMPListPopupButton2>(new VMPListPopupButton2(frame));
}

void VMPListPopupButton2::drawRectWithTitleOnly()
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Size size = bounds().size;
    const auto titleFont = plistFontOrSystem12(font());
    const auto color = plistColorOrBlack(getDisplayTitleColor());
    // Where the chevron starts when there is no title to follow.
    double x0 = 4;
    if (!title().empty()) {
        const ui::Size titleSize = ui::TextMeasurer::shared()->sizeOfString(title(), titleFont);
        // The 12 is the 4 gap plus the chevron's 8, so title and chevron are centred as one block.
        // With width 100 and a title 40 wide, the title starts at 24 and ends at 64, and the
        // chevron runs from 68 to 76, leaving 24 on both sides.
        const ui::Rect drawn = plistDrawTitleAt(title(), (size.width - (titleSize.width + 12)) / 2, size.height, titleFont, color);
        x0 = drawn.origin.x + drawn.size.width + 4;
    }
    const double y0 = (size.height - 5) / 2 + 1;
    auto chevron = ui::BezierPath::bezierPath();
    chevron->moveToPoint({ x0, y0 });
    chevron->lineToPoint({ x0 + 4, y0 + 5 });
    chevron->lineToPoint({ x0 + 8, y0 });
    chevron->setLineWidth(2);
    // The path stays open and is stroked, not filled, in the title's colour, so both change
    // together.
    context->setStrokeColor(color);
    context->strokePath(*chevron);
}
