/*
 * Draws a flat button itself: a rounded gradient ground with the title centred over it. The
 * factory sets default colours that callers may replace, and drawRect picks between the two
 * gradients each time by the highlight state.
 */
#include "audio/captions/VPCCOptionButton.h"

#include "ui/BezierPath.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextDrawingAttributes.h"

namespace {

// Turns a level from 0 to 255 into an opaque grey, so 240 becomes about 0.94 in each channel.
ui::ColorRef optionButtonGrey(int level) { return ui::Color::colorWithDeviceRed(level / 255.0, level / 255.0, level / 255.0, 1); }

} // namespace

std::shared_ptr<VPCCOptionButton> VPCCOptionButton::optionButtonWithTitle(const std::string& title)
{
    std::shared_ptr<VPCCOptionButton> button(new VPCCOptionButton({}));
    button->setBordered(false);
    button->setTitle(title);
    button->m_titleColor = ui::Color::blackColor();
    button->m_gradient = ui::Gradient::create(ui::Color::whiteColor(), optionButtonGrey(240));
    button->m_highlightGradient = ui::Gradient::create(optionButtonGrey(204), optionButtonGrey(192));
    return button;
}

void VPCCOptionButton::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    auto shape = ui::BezierPath::bezierPathWithRoundedRect(bounds(), 2, 2);
    // Without a highlight gradient the normal one is used while pressed too; with neither, only
    // the title is drawn.
    const auto& fill = isHighlighted() && m_highlightGradient ? m_highlightGradient : m_gradient;
    if (fill)
        fill->drawInBezierPath(*shape, 90);
    ui::TextDrawingAttributes drawing;
    drawing.font = ui::Font::systemFontOfSize(12);
    drawing.alignment = ui::TextAlignment::Center;
    drawing.centredVertically = true;
    drawing.wraps = false;
    context->setFillColor(m_titleColor ? m_titleColor : ui::Color::blackColor());
    context->drawText(title(), bounds(), drawing.toDictionary());
}

// Drawing still works afterwards, as drawRect skips missing gradients and falls back to a black
// title.
void VPCCOptionButton::cleanUp()
{
    m_gradient = nullptr;
    m_highlightGradient = nullptr;
    m_titleColor = nullptr;
    setTargetAction(ui::Control::Action());
}
