/*
 * Keeps one image and paints it when the view is drawn; setting an image just requests a redraw.
 */
#include "signin/login/VPLoginBackgroundView.h"

#include "ui/GraphicsContext.h"

std::shared_ptr<VPLoginBackgroundView> VPLoginBackgroundView::create(const ui::Rect& frame)
{
    // The constructor is protected, so std::make_shared could not call it.
    return std::shared_ptr<VPLoginBackgroundView>(new VPLoginBackgroundView(frame));
}

VPLoginBackgroundView::VPLoginBackgroundView(const ui::Rect& frame)
    : ui::View(frame)
{
}

void VPLoginBackgroundView::setBgImage(ui::ImageRef image)
{
    m_bgImage = std::move(image);
    setNeedsDisplay(true);
}

// The dirty rectangle is ignored, as the image is scaled to the whole bounds.
void VPLoginBackgroundView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (m_bgImage && context)
        context->drawImage(m_bgImage, bounds(), {}, 1, ui::CompositingOperation::SourceOver, true);
}
