/*
 * Draws a button with a coloured strip on the left for its icon and the title in the rest. The
 * strip's width centres the icon, shifts the title and enters the preferred width, so these must
 * change together.
 */
#include "VCommonUI/VMPTLoginStyleButton.h"

#include <algorithm>

#include "ui/GraphicsContext.h"
#include "ui/Image.h"

VMPTLoginStyleButtonRef VMPTLoginStyleButton::create(const ui::Rect& frame)
{
    return VMPTLoginStyleButtonRef(new VMPTLoginStyleButton(frame));
}

VMPTLoginStyleButton::VMPTLoginStyleButton(const ui::Rect& frame)
    : VMButton(frame)
{
}

void VMPTLoginStyleButton::setIconBackgroundWidth(double width)
{
    m_iconBackgroundWidth = std::max(0.0, width);
    setNeedsDisplay(true);
}

void VMPTLoginStyleButton::setIconBackgroundColor(ui::ColorRef color)
{
    m_iconBackgroundColor = std::move(color);
    setNeedsDisplay(true);
}

double VMPTLoginStyleButton::preferedWidth() const
{
    // Mirrors the title's rectangle in drawRect: at this width, what remains after the strip and
    // both margins is exactly the measured title.
    return m_iconBackgroundWidth + 2 * kTitleMargin + measuredTitleWidth();
}

void VMPTLoginStyleButton::drawRect(const ui::Rect&)
{
    if (isTransparent())
        return;
    drawBackground();
    const ui::Size size = bounds().size;
    auto* context = ui::GraphicsContext::current();
    if (context && m_iconBackgroundColor && m_iconBackgroundWidth > 0) {
        context->setFillColor(m_iconBackgroundColor);
        context->fillRect(ui::Rect(0, 0, m_iconBackgroundWidth, size.height));
    }
    // The icon is centred on the strip, not on the button: a 16 wide icon on a 40 wide strip
    // starts at x 12.
    if (auto image = getDisplayImage())
        drawImageAt(image, ui::Point((m_iconBackgroundWidth - image->size().width) * 0.5,
                                     (size.height - image->size().height) * 0.5));
    if (hasTitle())
        drawTitleInRect(ui::Rect(m_iconBackgroundWidth + kTitleMargin, (size.height - kTitleHeight) * 0.5,
                                 size.width - m_iconBackgroundWidth - 2 * kTitleMargin, kTitleHeight));
}
