/*
 * Draws a tool button and passes its mouse events on to the window that holds it, so a drag that
 * starts on the button can be handled there. The button keeps only its highlight; on release it
 * lets the window handle the event first and then asks it whether to send the action.
 */
#include "annotation/toolwindow/VMAnnoToolButton.h"

#include "annotation/VMAnnoToolWindow.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VMAnnoToolButton> VMAnnoToolButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMAnnoToolButton>(new VMAnnoToolButton(frame));
}

// The platform's own tracking does not run: the window decides on mouse-up
// whether the press was a click.
void VMAnnoToolButton::mouseDown(const ui::Event& event)
{
    setHighlighted(true);
    if (auto owner = window())
        owner->mouseDown(event);
    setNeedsDisplay(true);
}

void VMAnnoToolButton::mouseDragged(const ui::Event& event)
{
    setHighlighted(true);
    if (auto owner = window())
        owner->mouseDragged(event);
    setNeedsDisplay(true);
}

void VMAnnoToolButton::mouseUp(const ui::Event& event)
{
    setHighlighted(false);
    // Held until the end, so the window outlives its own mouse-up handling and can still be asked
    // about the click.
    auto owner = window();
    if (owner)
        owner->mouseUp(event);
    setNeedsDisplay(true);
    auto palette = std::dynamic_pointer_cast<VMAnnoToolWindow>(owner);
    // Read only after the window has seen the mouse-up. In a window of another class the cast
    // gives null and no action is sent.
    if (palette && palette->triggerClick() && target() && hasAction())
        sendAction();
}

void VMAnnoToolButton::drawRectWithImageOnly()
{
    ui::ImageRef image = normalImage();
    // A pressed button without a press image falls through to the hover image, then to the normal
    // one.
    if (isHighlighted() && pressImage())
        image = pressImage();
    else if (hovered() && hoverImage())
        image = hoverImage();
    auto* context = ui::GraphicsContext::current();
    if (!image || !context || image->size().height <= 0)
        return;
    const ui::Size size = bounds().size;
    const float height = static_cast<float>(size.height);
    // Fills the height and keeps the proportions: a 40 by 20 image in a button 30 high becomes 60
    // wide. The check above rules out dividing by zero.
    const float width = static_cast<float>(image->size().width) / static_cast<float>(image->size().height) * height;
    const ui::Rect destination((size.width - width) / 2, (size.height - height) / 2, width, height);
    context->drawImage(image, destination, {}, 1.0, ui::CompositingOperation::SourceOver, true);
}

void VMAnnoToolButton::drawRectWithImageAbove()
{
    const double width = bounds().size.width;
    double titleTop = kTopMargin;
    if (auto image = getDisplayImage()) {
        const float imageWidth = static_cast<float>(image->size().width);
        const float imageHeight = static_cast<float>(image->size().height);
        drawImageAt(image, ui::Point((width - imageWidth) / 2, kTopMargin));
        // The title's row starts on the image's last row of points.
        titleTop = imageHeight + 1;
    }
    if (hasTitle())
        drawTitleInRect(ui::Rect(0, titleTop, width, kTitleHeight));
}
