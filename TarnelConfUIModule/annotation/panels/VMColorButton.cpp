/*
 * Draws the format panel's controls by hand: colour swatches, line-width bars, the bold and italic
 * letters, and the font size with its triangle. Each drawRect leaves early when there is no
 * current graphics context, and the helpers it calls rely on that check. The hover outline comes
 * last, so it lies over the content. State such as colour, index or size is set from outside and
 * read again at each drawing.
 */
#include "annotation/panels/VMColorButton.h"

#include <string>

#include "ui/BezierPath.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/TextMeasurer.h"

namespace {

// The letters' family, with the face of the same metrics where it is missing.
ui::FontRef letterFont(int32_t textType)
{
    // Italic is tested first, and a type that is neither bold nor italic gets the regular face. If
    // the Verdana face cannot be loaded, the Arial face of the same style is asked for, with the
    // system font behind it.
    constexpr double kSize = 20;
    const bool italic = textType == VMFontTextStyleButton::kItalic;
    const bool bold = !italic && textType == VMFontTextStyleButton::kBold;
    const char* name = bold ? "Verdana-Bold" : italic ? "Verdana-Italic" : "Verdana";
    const char* fallback = bold ? "Arial-BoldMT" : italic ? "Arial-ItalicMT" : "Arial";
    auto font = ui::Font::fontWithName(name, kSize);
    return font ? font : ui::Font::fontWithNameOrSystemFont(fallback, kSize);
}

void drawText(const std::string& text, const ui::FontRef& font, const ui::ColorRef& color, ui::Point at)
{
    // The context is used without a check, so call this from a drawRect that has already found
    // one. The rectangle is exactly the measured size of the text, and wrapping is off so that a
    // rounding difference cannot break the line.
    auto* context = ui::GraphicsContext::current();
    ui::TextDrawingAttributes drawing;
    drawing.font = font;
    drawing.wraps = false;
    const ui::Size used = ui::TextMeasurer::shared()->sizeOfString(text, font);
    context->setFillColor(color);
    context->drawText(text, ui::Rect(at.x, at.y, used.width, used.height), drawing.toDictionary());
}

} // namespace

VMColorButton::VMColorButton(const ui::Rect& frame)
    : VPTrackingButton(frame)
{
}

std::shared_ptr<VMColorButton> VMColorButton::create(const ui::Rect& frame) { return std::shared_ptr<VMColorButton>(new VMColorButton(frame)); }

void VMColorButton::setColor(ui::ColorRef color)
{
    // The swatch is repainted after each change; a null colour leaves it empty apart from the
    // hover outline.
    m_color = std::move(color);
    setNeedsDisplay(true);
}

void VMColorButton::cleanUp()
{
    // Without a colour the button draws no swatch, and VMColorPanel::onColorSelected ignores a
    // click on it.
    m_color = nullptr;
    VPTrackingButton::cleanUp();
}

// Shared with VMLineButton. It uses the current context unchecked, so drawRect must have tested it
// before.
void VMColorButton::strokeWhenHovered() const
{
    if (!hovered())
        return;
    auto* context = ui::GraphicsContext::current();
    context->setStrokeColor(ui::Color::gridColor());
    ui::BezierPath::strokeRect(bounds());
}

void VMColorButton::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    if (m_color) {
        // The inset of 2 on each side takes 4 off both dimensions: a button of 27.5 by 27 shows a
        // swatch of 23.5 by 23.
        const ui::Rect b = bounds();
        context->setFillColor(m_color);
        ui::BezierPath::bezierPathWithRoundedRect(ui::Rect(b.origin.x + 2, b.origin.y + 2, b.size.width - 4, b.size.height - 4), 2, 2)->fill();
    }
    strokeWhenHovered();
}

std::shared_ptr<VMLineButton> VMLineButton::create(const ui::Rect& frame) { return std::shared_ptr<VMLineButton>(new VMLineButton(frame)); }

void VMLineButton::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect b = bounds();
    // The limit is written back to the member, so lineWidth() returns the lowered value
    // afterwards. At the panel's height of 27 the indices 0 to 3 pass unchanged.
    if (m_lineWidth > b.size.height)
        m_lineWidth = static_cast<int32_t>(b.size.height);
    // Index 1 gives a thickness of 3, so in a button 27 high the bar starts at y 12 and is
    // centred. It keeps 4 points free at each end.
    const double thickness = barThickness(m_lineWidth);
    context->setFillColor(state() == ui::ControlState::On ? ui::Color::blueColor() : ui::Color::whiteColor());
    ui::BezierPath::fillRect(ui::Rect(4, (b.size.height - thickness) / 2, b.size.width - 8, thickness));
    strokeWhenHovered();
}

std::shared_ptr<VMFontTextStyleButton> VMFontTextStyleButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMFontTextStyleButton>(new VMFontTextStyleButton(frame));
}

void VMFontTextStyleButton::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const auto font = letterFont(m_textType);
    // The letter is measured in the same font it is drawn in; otherwise the centring below would
    // be off.
    const ui::Size used = ui::TextMeasurer::shared()->sizeOfString(letter(), font);
    const ui::Rect b = bounds();
    const auto color = state() == ui::ControlState::On ? ui::Color::colorWithDeviceRed(0.21, 0.66, 0.99, 1) : ui::Color::whiteColor();
    drawText(letter(), font, color, ui::Point { (b.size.width - used.width) / 2, (b.size.height - used.height) / 2 });
    if (hovered()) {
        context->setStrokeColor(ui::Color::gridColor());
        // A stroke is centred on its path, so the half-point inset keeps a one-point line wholly
        // inside the bounds.
        ui::BezierPath::bezierPathWithRoundedRect(ui::Rect(0.5, 0.5, b.size.width - 1, b.size.height - 1), 2, 2)->stroke();
    }
}

std::shared_ptr<VMFontSizeButton> VMFontSizeButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMFontSizeButton>(new VMFontSizeButton(frame));
}

void VMFontSizeButton::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const std::string text = std::to_string(m_size);
    const auto font = ui::Font::systemFontOfSize(14);
    const ui::Size used = ui::TextMeasurer::shared()->sizeOfString(text, font);
    const ui::Rect b = bounds();
    // The lowest 6 points are kept out of the centring to leave room for the triangle. In a button
    // 30 high, text 17 high starts at y 3.5.
    drawText(text, font, ui::Color::colorWithCalibratedRed(0.21, 0.66, 0.99, 1),
             ui::Point { (b.size.width - used.width) / 2, (b.size.height - 6 - used.height) / 2 });
    auto triangle = ui::BezierPath::bezierPath();
    // The heights 21 and 25 are fixed, so the button must be taller than 25. At a width of 30 the
    // base runs from x 11.5 to 18.5 and the tip, at x 15, points down in the flipped coordinates.
    triangle->moveToPoint(ui::Point { b.size.width / 2 - 3.5, 21 });
    triangle->lineToPoint(ui::Point { b.size.width / 2 + 3.5, 21 });
    triangle->lineToPoint(ui::Point { b.size.width / 2, 25 });
    triangle->closePath();
    context->setFillColor(ui::Color::colorWithDeviceWhite(182.0 / 255, 1));
    triangle->fill();
    if (hovered()) {
        context->setStrokeColor(ui::Color::gridColor());
        ui::BezierPath::bezierPathWithRoundedRect(ui::Rect(1.5, 1.5, b.size.width - 3, b.size.height - 3), 2, 2)->stroke();
    }
}
