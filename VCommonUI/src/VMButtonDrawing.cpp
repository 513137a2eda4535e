// How a VMButton draws: its background for the state, shaped by its button
// style, then its image and title where the image position puts them.
#include "VCommonUI/VMButton.h"

#include "RoundedShapes.h"
#include "VCommonUI/VMStringAttributes.h"
#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"

namespace {

// The style number goes to the shape code unchanged, so both sides must number the rounded sides
// alike. The assertions stop the build if either value changes alone, instead of letting the wrong
// corners be rounded.
ui::BezierPathRef backgroundPath(int style, const ui::Rect& rect, double radius)
{
    static_assert(VMButton::kStyleRoundedRight == vm_shapes::kRoundedRightSide);
    static_assert(VMButton::kStyleRoundedLeft == vm_shapes::kRoundedLeftSide);
    return vm_shapes::cornerShapedRect(style, rect, radius);
}

} // namespace

// A transparent button draws nothing, as the platform's buttons do; it still
// takes clicks.
void VMButton::drawRect(const ui::Rect&)
{
    if (isTransparent())
        return;
    // The background comes first so that the image and title land on top of it.
    drawBackground();
    switch (imagePosition()) {
    case ui::ImagePosition::NoImage:
        drawRectWithTitleOnly();
        break;
    case ui::ImagePosition::ImageOnly:
        drawRectWithImageOnly();
        break;
    case ui::ImagePosition::ImageRight:
        drawRectWithImageRight();
        break;
    case ui::ImagePosition::ImageAbove:
        drawRectWithImageAbove();
        break;
    default:
        drawRectWithImageLeft();
        break;
    }
}

void VMButton::drawBackground()
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // The drawer replaces the fill only, and only in the normal state. In other states, or without
    // a drawer, the state's colour fills the shape; the border below is drawn in either case.
    if (m_normalBackgroundDrawer && isInNormalState())
        m_normalBackgroundDrawer(*this, bounds());
    else if (auto color = getDisplayBgColor()) {
        context->setFillColor(color);
        context->fillPath(*backgroundPath(m_buttonStyle, bounds(), m_cornerRadius));
    }
    auto borderColor = getDisplayBorderColor();
    if (borderColor && m_borderWidth > 0) {
        // A stroke lies half on each side of its path, so a path on the bounds would lose its
        // outer half. Moving it in by half the width keeps the whole line inside: a width of 2
        // gives an inset of 1, and the line covers 0 to 2 from the edge.
        double inset = m_borderWidth * 0.5;
        auto border = backgroundPath(m_buttonStyle, ui::rectInset(bounds(), inset, inset), m_cornerRadius);
        border->setLineWidth(m_borderWidth);
        context->setStrokeColor(borderColor);
        context->strokePath(*border);
    }
}

void VMButton::drawRectWithTitleOnly()
{
    if (!hasTitle())
        return;
    const auto size = bounds().size;
    // The rectangle takes all the width between the margins, and the title's attributes centre the
    // text within it.
    drawTitleInRect(ui::Rect(m_leftMargin, (size.height - kTitleHeight) * 0.5,
                             size.width - m_leftMargin - m_rightMargin, kTitleHeight));
}

void VMButton::drawRectWithImageOnly()
{
    auto image = getDisplayImage();
    if (!image)
        return;
    const auto size = bounds().size;
    // Centred in the full bounds without regard to the margins, then moved by the adjustments: a
    // 16 wide image in a 40 wide button with an adjustment of 2 starts at 12 + 2 = 14.
    drawImageAt(image, ui::Point((size.width - image->size().width) * 0.5 + m_horizontalAdjust,
                                 (size.height - image->size().height) * 0.5 + m_verticalAdjust));
}

void VMButton::drawRectWithImageLeft()
{
    const auto size = bounds().size;
    // Without an image the title starts at the left margin. With margins of 8, an image 16 wide
    // and a gap of 4 it starts at 28, and in a button 100 wide it gets 100 - 28 - 8 = 64.
    double titleX = m_leftMargin;
    if (auto image = getDisplayImage()) {
        drawImageAt(image, ui::Point(m_leftMargin + m_horizontalAdjust,
                                     (size.height - image->size().height) * 0.5 + m_verticalAdjust));
        // The horizontal adjustment is left out here, so nudging the image does not move the
        // title.
        titleX += image->size().width + imageTitleGap();
    }
    if (hasTitle())
        drawTitleInRect(ui::Rect(titleX, (size.height - kTitleHeight) * 0.5, size.width - titleX - m_rightMargin,
                                 kTitleHeight));
}

void VMButton::drawRectWithImageRight()
{
    const auto size = bounds().size;
    double imageX = m_leftMargin;
    if (hasTitle()) {
        // The title gets its measured width and not the rest of the button, so the image follows
        // the text directly: a margin of 8, a title of 40 and a gap of 4 put it at 52.
        double titleWidth = measuredTitleWidth();
        drawTitleInRect(ui::Rect(m_leftMargin, (size.height - kTitleHeight) * 0.5, titleWidth, kTitleHeight));
        imageX += titleWidth + imageTitleGap();
    }
    if (auto image = getDisplayImage())
        drawImageAt(image, ui::Point(imageX + m_horizontalAdjust,
                                     (size.height - image->size().height) * 0.5 + m_verticalAdjust));
}

void VMButton::drawRectWithImageAbove()
{
    const auto size = bounds().size;
    auto image = getDisplayImage();
    double imageHeight = image ? image->size().height : 0;
    double titleHeight = hasTitle() ? kTitleHeight : 0;
    // Image and title are centred as one block, and a missing part counts as zero: a 24 high image
    // alone in a 60 high button starts at 18. Content taller than the button makes this negative
    // and spills equally at both ends.
    double top = (size.height - imageHeight - titleHeight) * 0.5;
    if (image)
        drawImageAt(image, ui::Point((size.width - image->size().width) * 0.5 + m_horizontalAdjust,
                                     top + m_verticalAdjust));
    if (hasTitle())
        drawTitleInRect(ui::Rect(m_leftMargin, top + imageHeight, size.width - m_leftMargin - m_rightMargin,
                                 kTitleHeight));
}

void VMButton::drawTitleInRect(const ui::Rect& rect) const
{
    // Kept in a local because the call below gets a pointer into it, which must stay valid until
    // the call returns.
    auto attributes = titleAttributes();
    drawStringInRect(title(), rect, attributes ? &*attributes : nullptr);
}

void VMButton::drawImageAt(const ui::ImageRef& image, ui::Point origin)
{
    auto* context = ui::GraphicsContext::current();
    // Callers may reach this outside a drawing pass, where there is no context to draw into.
    if (!context || !image)
        return;
    context->drawImage(image, ui::Rect(origin, image->size()), {}, 1.0, ui::CompositingOperation::SourceOver, true);
}
