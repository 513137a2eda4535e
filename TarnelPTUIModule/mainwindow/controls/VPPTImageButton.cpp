/*
 * Draws an image button with an optional gradient face, mask and caption. Each draw picks one set
 * of colours and image from the button's state, paints the face, and hands the resulting image
 * rectangle on to place the icon and the caption. A separate flag records whether a title was set,
 * and both caption drawing and width measuring depend on it.
 */
#include "mainwindow/VPPTImageButton.h"

#include <cmath>

#include "VCommonUI/VMAXHelper.h"
#include "VCommonUI/VMStringAttributes.h"
#include "VCommonUI/VPBundleHelper.h"
#include "ui/BezierPath.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"

namespace {

ui::TextAttributes captionAttributes(const ui::ColorRef& color)
{
    auto attributes = stringAttributesWithColor(color, ui::Font::systemFontOfSize(VPPTImageButton::kCaptionFontSize),
                                                ui::TextAlignment::Center);
    return attributes;
}

ui::ColorRef defaultCaptionColor() { return ui::Color::colorWithDeviceRed(0.34, 0.34, 0.42, 1); }

} // namespace

std::shared_ptr<VPPTImageButton> VPPTImageButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPPTImageButton>(new VPPTImageButton(frame));
}

VPPTImageButton::VPPTImageButton(const ui::Rect& frame)
    : VPTrackingButton(frame)
{
}

VPPTImageButton::~VPPTImageButton() { cleanUp(); }

void VPPTImageButton::cleanUp()
{
    // Clearing the references leaves empty looks, which drawing copes with by skipping the
    // gradient and images. Running it again does no more here, so an explicit call before the
    // destructor's own is fine.
    m_normalStartColor = m_normalEndColor = m_hoverStartColor = m_hoverEndColor = nullptr;
    m_pressedStartColor = m_pressedEndColor = m_disabledStartColor = m_disabledEndColor = nullptr;
    m_normalImage = m_highlightImage = m_disabledImage = m_maskImage = nullptr;
    m_fontColor = nullptr;
    VPTrackingButton::cleanUp();
}

void VPPTImageButton::setTitle(std::string title)
{
    m_titleSet = true;
    // Set before the title is moved into the base class, which would leave nothing to describe.
    setAccessibilityDescription(title);
    VPTrackingButton::setTitle(std::move(title));
}

void VPPTImageButton::removeTitle()
{
    m_titleSet = false;
    setAccessibilityDescription({});
    VPTrackingButton::setTitle({});
}

int VPPTImageButton::getTitleWidth() const
{
    if (!m_titleSet)
        return 0;
    // Measured with the same attributes drawCaption() uses, so the width matches the drawn text.
    const ui::AttributedString text(title(), captionAttributes(m_fontColor ? m_fontColor : defaultCaptionColor()));
    const ui::Size used = ui::TextMeasurer::shared()->usedSize(text, ui::Size(kTitleMeasureWidth, frame().size.height));
    // Rounded up before the cast, which would otherwise cut the fraction off: 50.2 becomes 51, and
    // with the margin 55.
    return static_cast<int>(std::ceil(used.width)) + 4;
}

ui::FocusRingType VPPTImageButton::focusRingType() const
{
    return VMAXHelper::isTabToAllControlOptionOn() ? ui::FocusRingType::Exterior : ui::FocusRingType::None;
}

ui::Point VPPTImageButton::modifyButtonFrameOriginPSO(ui::Point point) const
{
    // Two captions are recognised by their localized text and drawn at y = -8; others keep the
    // point passed in. Changing either string key changes where its caption lands.
    if (title() == VPBundleHelper::localizedString("Start with video")
        || title() == VPBundleHelper::localizedString("Start without video"))
        return ui::Point(0, -8);
    return point;
}

VPPTImageButton::Look VPPTImageButton::currentLook() const
{
    // The order sets the priority: disabled wins over pressed, and pressed over hover. Hover
    // shares the normal image, so only its gradient differs.
    if (!isEnabled())
        return { m_disabledStartColor, m_disabledEndColor, m_disabledImage };
    if (isHighlighted())
        return { m_pressedStartColor, m_pressedEndColor, m_highlightImage };
    if (hovered())
        return { m_hoverStartColor, m_hoverEndColor, m_normalImage };
    return { m_normalStartColor, m_normalEndColor, m_normalImage };
}

ui::Rect VPPTImageButton::drawFace(const Look& look)
{
    auto* context = ui::GraphicsContext::current();
    const ui::Size bounds = this->bounds().size;
    const ui::Size icon = look.image ? look.image->size() : ui::Size();
    // Without a mask no gradient is drawn, and the icon goes to the top centre. A missing icon
    // counts as zero sized but still yields a position for the caption.
    if (!m_maskImage)
        return ui::Rect(std::floor((bounds.width - icon.width) / 2), std::floor(bounds.height - icon.height), icon.width,
                        icon.height);
    const ui::Size mask = m_maskImage->size();
    const ui::Rect maskRect(std::floor((bounds.width - mask.width) / 2), std::floor(bounds.height - mask.height),
                            mask.width, mask.height);
    // The face is the mask inset by one point on each side, so a mask of one point or less leaves
    // no area to fill. Both colours are needed as well.
    if (mask.width > 1 && mask.height > 1 && look.start && look.end) {
        const ui::Rect face(maskRect.origin.x + 1, maskRect.origin.y + 1, maskRect.size.width - 2, maskRect.size.height - 2);
        // Saving and restoring the state confines the clip to the gradient; the mask image and
        // icon are then drawn unclipped.
        ui::GraphicsContext::saveGraphicsState();
        context->clipToPath(*ui::BezierPath::bezierPathWithRoundedRect(face, kCornerRadius, kCornerRadius));
        context->drawLinearGradient({ look.start, look.end }, { 0, 1 }, face, m_angle - 90);
        ui::GraphicsContext::restoreGraphicsState();
    }
    context->drawImage(m_maskImage, maskRect);
    // The icon is centred on the mask. With bounds 60 high, a 32 point mask spans 28 to 60, and a
    // 20 point icon starts at 60 - 26 = 34, so both have their middle at 44.
    return ui::Rect(std::floor((bounds.width - icon.width) / 2), std::floor(bounds.height - (icon.height + mask.height) / 2),
                    icon.width, icon.height);
}

void VPPTImageButton::drawCaption(const ui::Rect& imageRect)
{
    if (!m_titleSet)
        return;
    const ui::Point origin = modifyButtonFrameOriginPSO(ui::Point(0, -3));
    const auto attributes = captionAttributes(m_fontColor ? m_fontColor : defaultCaptionColor());
    // The caption's height is the image's y position, so it gets the space below the image: 34
    // points for an image starting at 34.
    drawStringInRect(title(), ui::Rect(origin.x, origin.y, bounds().size.width, imageRect.origin.y), &attributes);
}

void VPPTImageButton::drawRect(const ui::Rect&)
{
    // This check also covers drawFace(), which uses the context without testing it.
    if (!ui::GraphicsContext::current())
        return;
    const Look look = currentLook();
    // The face is painted before the icon so that the icon lies on top of the gradient and mask.
    const ui::Rect imageRect = drawFace(look);
    if (look.image)
        ui::GraphicsContext::current()->drawImage(look.image, imageRect);
    drawCaption(imageRect);
}
