/*
 * A button that paints an image behind its content, chosen by its current state. The setters store
 * an image and ask for a redraw; the choice itself is made at drawing time, so a state change
 * needs no image to be set again.
 */
#include "VCommonUI/VMImageBackgroundButton.h"

#include "ui/GraphicsContext.h"
#include "ui/Image.h"

std::shared_ptr<VMImageBackgroundButton> VMImageBackgroundButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMImageBackgroundButton>(new VMImageBackgroundButton(frame));
}

VMImageBackgroundButton::VMImageBackgroundButton(const ui::Rect& frame) : VMButton(frame) { }

void VMImageBackgroundButton::setBackgroundImage(ui::ImageRef image)
{
    m_backgroundImage = std::move(image);
    setNeedsDisplay(true);
}

void VMImageBackgroundButton::setHoverBackgroundImage(ui::ImageRef image)
{
    m_hoverBackgroundImage = std::move(image);
    setNeedsDisplay(true);
}

void VMImageBackgroundButton::setPressBackgroundImage(ui::ImageRef image)
{
    m_pressBackgroundImage = std::move(image);
    setNeedsDisplay(true);
}

// Pressed outranks hover, and hover outranks normal. A state without its own image falls through
// to the next one, so a pressed button under the pointer can still show the hover image. The
// result is null when the normal image is needed but not set.
ui::ImageRef VMImageBackgroundButton::getDisplayBackgroundImage() const
{
    if (isPressed() && m_pressBackgroundImage)
        return m_pressBackgroundImage;
    if (hovered() && m_hoverBackgroundImage)
        return m_hoverBackgroundImage;
    return m_backgroundImage;
}

void VMImageBackgroundButton::setCustomTooltip(std::string tooltip) { m_customTooltip = std::move(tooltip); }

void VMImageBackgroundButton::drawBackground()
{
    auto image = getDisplayBackgroundImage();
    auto* context = ui::GraphicsContext::current();
    // With no image to show, the ordinary button background is drawn instead, so the button does
    // not lose its background.
    if (!image || !context) {
        VMButton::drawBackground();
        return;
    }
    context->drawImage(image, bounds(), {}, 1.0, ui::CompositingOperation::SourceOver, true);
}
