/*
 * Paints the breakout dialog's card: first the translucent rounded rectangle, then a bundled
 * picture on top of it. The other views of the dialog are its subviews.
 */
#include "mainwindow/breakout/VMBOBackgroundView.h"

#include "VCommonUI/VPBundleHelper.h"
#include "mainwindow/breakout/VMBOColors.h"
#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"

namespace {
constexpr double kBOCardRadius = 3;
constexpr double kBOPictureInset = 6;
} // namespace

std::shared_ptr<VMBOBackgroundView> VMBOBackgroundView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMBOBackgroundView>(new VMBOBackgroundView(frame));
}

// The picture is read again on every draw, so that it follows the resources.
void VMBOBackgroundView::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(bo_colors::background());
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(bounds(), kBOCardRadius, kBOCardRadius));
    // The result replaces whatever m_bkImage held; if the image is not found, the plain card
    // remains.
    m_bkImage = VPBundleHelper::resBundleImageForResource("bo_animation_bk", "png");
    if (!m_bkImage)
        return;
    const ui::Size size = m_bkImage->size();
    // Drawn at the picture's own size, so a larger picture is not scaled to fit the card. Copy
    // replaces the card's pixels under it instead of blending with them.
    context->drawImage(m_bkImage, ui::Rect(kBOPictureInset, kBOPictureInset, size.width, size.height), ui::Rect({}, size), 1,
                       ui::CompositingOperation::Copy, true);
}
