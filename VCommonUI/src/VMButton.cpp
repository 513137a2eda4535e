#include "VCommonUI/VMButton.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VMBadgeView.h"
#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMStringAttributes.h"
#include "VCommonUI/VMUtil.h"
#include "ui/BezierPath.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"

namespace {

constexpr uint32_t kTrackingOptions = ui::TrackingOption::MouseEnteredAndExited | ui::TrackingOption::ActiveAlways
    | ui::TrackingOption::InVisibleRect;

// The first of the candidates that is set.
template <class T>
T firstSet(std::initializer_list<T> candidates)
{
    for (const auto& candidate : candidates)
        if (candidate)
            return candidate;
    return nullptr;
}

} // namespace

std::shared_ptr<VMButton> VMButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMButton>(new VMButton(frame));
}

VMButton::VMButton(const ui::Rect& frame)
    : ui::Button(frame)
{
    setTitle({});
    setBordered(false);
}

VMButton::~VMButton() = default;

// Colours and images ----------------------------------------------------------

void VMButton::setNormalTitleColor(ui::ColorRef color) { m_normalTitleColor = std::move(color), redisplay(); }
void VMButton::setHoverTitleColor(ui::ColorRef color) { m_hoverTitleColor = std::move(color), redisplay(); }
void VMButton::setPressTitleColor(ui::ColorRef color) { m_pressTitleColor = std::move(color), redisplay(); }
void VMButton::setSelectTitleColor(ui::ColorRef color) { m_selectTitleColor = std::move(color), redisplay(); }
void VMButton::setDisableTitleColor(ui::ColorRef color) { m_disableTitleColor = std::move(color), redisplay(); }

void VMButton::setNormalImage(ui::ImageRef image)
{
    m_normalImage = image;
    setImage(std::move(image));
}

void VMButton::setHoverImage(ui::ImageRef image) { m_hoverImage = std::move(image), redisplay(); }
void VMButton::setPressImage(ui::ImageRef image) { m_pressImage = std::move(image), redisplay(); }
void VMButton::setSelectImage(ui::ImageRef image) { m_selectImage = std::move(image), redisplay(); }
void VMButton::setDisableImage(ui::ImageRef image) { m_disableImage = std::move(image), redisplay(); }

void VMButton::setBackgroundColor(ui::ColorRef color) { m_backgroundColor = std::move(color), redisplay(); }
void VMButton::setNormalBackgroundColor(ui::ColorRef color) { m_normalBackgroundColor = std::move(color), redisplay(); }
void VMButton::setHoverBackgroundColor(ui::ColorRef color) { m_hoverBackgroundColor = std::move(color), redisplay(); }
void VMButton::setPressBackgoundColor(ui::ColorRef color) { m_pressBackgoundColor = std::move(color), redisplay(); }
void VMButton::setSelectBackgroundColor(ui::ColorRef color) { m_selectBackgroundColor = std::move(color), redisplay(); }
void VMButton::setDisableBackgroundColor(ui::ColorRef color) { m_disableBackgroundColor = std::move(color), redisplay(); }
void VMButton::setBorderColor(ui::ColorRef color) { m_borderColor = std::move(color), redisplay(); }
void VMButton::setBorderWidth(double width) { m_borderWidth = width, redisplay(); }
void VMButton::setCornerRadius(double radius) { m_cornerRadius = radius, redisplay(); }

void VMButton::setHovered(bool hovered)
{
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    redisplay();
}

// Disabled wins, then pressed, hovered and selected; a state without its own
// image shows the normal one.
ui::ImageRef VMButton::getDisplayImage() const
{
    if (!isEnabled())
        return firstSet({ m_disableImage, m_normalImage });
    if (isPressed() && m_pressImage)
        return m_pressImage;
    if (m_hovered && m_hoverImage)
        return m_hoverImage;
    if (m_selected && m_selectImage)
        return m_selectImage;
    return m_normalImage;
}

ui::ColorRef VMButton::getDisplayTitleColor() const
{
    if (!isEnabled())
        return firstSet({ m_disableTitleColor, m_normalTitleColor });
    if (isPressed() && m_pressTitleColor)
        return m_pressTitleColor;
    if (m_hovered && m_hoverTitleColor)
        return m_hoverTitleColor;
    if (m_selected && m_selectTitleColor)
        return m_selectTitleColor;
    return m_normalTitleColor;
}

// A toggle's selected look stays while the pointer passes over it.
ui::ColorRef VMButton::getDisplayBgColor() const
{
    ui::ColorRef chosen;
    if (!isEnabled())
        chosen = m_disableBackgroundColor;
    else if (isPressed())
        chosen = m_pressBackgoundColor;
    else if (m_selected)
        chosen = m_selectBackgroundColor;
    else if (m_hovered)
        chosen = m_hoverBackgroundColor;
    else
        chosen = m_normalBackgroundColor;
    return chosen ? chosen : m_backgroundColor;
}

// Sizes -----------------------------------------------------------------------

std::optional<ui::TextAttributes> VMButton::titleAttributes() const
{
    auto color = getDisplayTitleColor();
    auto titleFont = font();
    if (!color || !titleFont)
        return std::nullopt;
    auto attributes = stringAttributesWithColor(color, titleFont, ui::TextAlignment::Center);
    attributes.paragraphStyle->setLineBreakMode(ui::LineBreakMode::ByTruncatingMiddle);
    return attributes;
}

double VMButton::measuredTitleWidth() const
{
    if (!hasTitle())
        return 0;
    ui::TextAttributes attributes;
    attributes.font = font();
    return ui::TextMeasurer::shared()->sizeOfString(ui::AttributedString(title(), attributes)).width;
}

double VMButton::getTitleStringWidth() const { return std::floor(measuredTitleWidth()); }

void VMButton::widthToFit() { widthToFitWithMinWidth(0, 0); }

void VMButton::widthToFitWithMinWidth(double minWidth, double maxWidth)
{
    auto image = m_normalImage;
    double imageWidth = image ? image->size().width : 0;
    double titleWidth = measuredTitleWidth();
    double content = 0;
    switch (imagePosition()) {
    case ui::ImagePosition::NoImage:
        content = titleWidth;
        break;
    case ui::ImagePosition::ImageOnly:
        content = imageWidth;
        break;
    case ui::ImagePosition::ImageAbove:
    case ui::ImagePosition::ImageBelow:
        content = std::max(imageWidth, titleWidth);
        break;
    default:
        content = imageWidth + (image && hasTitle() ? kImageTitleGap : 0) + titleWidth;
        break;
    }
    double width = std::max(std::ceil(m_leftMargin + content + m_rightMargin), minWidth);
    if (maxWidth > 0)
        width = std::min(width, maxWidth);
    setFrameSize(ui::Size(width, frame().size.height));
}

// Badges ----------------------------------------------------------------------

void VMButton::showBadgeWithNumber(int number, bool shouldLighten)
{
    if (number <= 0) {
        hideBadge();
        return;
    }
    ui::TextAttributes attributes;
    attributes.font = ui::Font::boldSystemFontOfSize(10);
    attributes.foregroundColor = ui::Color::whiteColor();
    ui::AttributedString text(number > 99 ? "99+" : std::to_string(number), attributes);
    auto background = VMColor::colorWithRGBString(shouldLighten ? "E0282880" : "E02828");
    showBadgeWithAttributeString(text, background, nullptr, 0, VMBadgeView::kHeight * 0.5, 0, 0);
}

void VMButton::showBadgeWithAttributeString(const ui::AttributedString& text, ui::ColorRef bgColor,
                                            ui::ColorRef borderColor, double borderWidth, double corner,
                                            double offsetX, double offsetY)
{
    hideBadge();
    m_badge = VMBadgeView::create(text, std::move(bgColor), std::move(borderColor), borderWidth, corner);
    m_badgeOffsetX = offsetX;
    m_badgeOffsetY = offsetY;
    placeBadge();
    addSubview(m_badge);
}

void VMButton::hideBadge()
{
    if (!m_badge)
        return;
    m_badge->removeFromSuperview();
    m_badge.reset();
}

// Its right edge on the button's right edge and its top on the button's top,
// then moved by the offsets.
void VMButton::placeBadge()
{
    auto size = m_badge->frame().size;
    m_badge->setFrameOrigin(ui::Point(bounds().size.width - size.width + m_badgeOffsetX, m_badgeOffsetY));
}

// The rest --------------------------------------------------------------------

std::string VMButton::accessibilityLabel() const { return m_descriptionBlock ? m_descriptionBlock() : title(); }

ui::Rect VMButton::getRectInScreen() const { return VMUtil::getScreenCoordinatesRectForView(this); }

void VMButton::cleanUp()
{
    setTargetAction({});
    if (m_trackingArea) {
        removeTrackingArea(m_trackingArea.get());
        m_trackingArea.reset();
    }
    hideBadge();
    m_descriptionBlock = nullptr;
}

void VMButton::updateTrackingAreas()
{
    auto owner = std::dynamic_pointer_cast<ui::Responder>(weak_from_this().lock());
    if (!owner)
        return; // still being made: the area comes when the button is placed
    if (m_trackingArea)
        removeTrackingArea(m_trackingArea.get());
    m_trackingArea = ui::TrackingArea::create(bounds(), kTrackingOptions, owner);
    addTrackingArea(m_trackingArea);
}

void VMButton::mouseEntered(const ui::Event&) { setHovered(true); }

void VMButton::mouseExited(const ui::Event&) { setHovered(false); }

void VMButton::frameDidChange(const ui::Rect& oldFrame)
{
    ui::Button::frameDidChange(oldFrame);
    if (m_badge)
        placeBadge();
}

// Drawing ---------------------------------------------------------------------

void VMButton::drawRect(const ui::Rect&)
{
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
    if (auto color = getDisplayBgColor()) {
        context->setFillColor(color);
        context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(bounds(), m_cornerRadius, m_cornerRadius));
    }
    if (m_borderColor && m_borderWidth > 0) {
        double inset = m_borderWidth * 0.5;
        auto border = ui::BezierPath::bezierPathWithRoundedRect(ui::rectInset(bounds(), inset, inset), m_cornerRadius,
                                                                m_cornerRadius);
        border->setLineWidth(m_borderWidth);
        context->setStrokeColor(m_borderColor);
        context->strokePath(*border);
    }
}

void VMButton::drawRectWithTitleOnly()
{
    if (!hasTitle())
        return;
    const auto size = bounds().size;
    drawTitleInRect(ui::Rect(m_leftMargin, (size.height - kTitleHeight) * 0.5,
                             size.width - m_leftMargin - m_rightMargin, kTitleHeight));
}

void VMButton::drawRectWithImageOnly()
{
    auto image = getDisplayImage();
    if (!image)
        return;
    const auto size = bounds().size;
    drawImageAt(image, ui::Point((size.width - image->size().width) * 0.5 + m_horizontalAdjust,
                                 (size.height - image->size().height) * 0.5 + m_verticalAdjust));
}

void VMButton::drawRectWithImageLeft()
{
    const auto size = bounds().size;
    double titleX = m_leftMargin;
    if (auto image = getDisplayImage()) {
        drawImageAt(image, ui::Point(m_leftMargin + m_horizontalAdjust,
                                     (size.height - image->size().height) * 0.5 + m_verticalAdjust));
        titleX += image->size().width + kImageTitleGap;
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
        double titleWidth = measuredTitleWidth();
        drawTitleInRect(ui::Rect(m_leftMargin, (size.height - kTitleHeight) * 0.5, titleWidth, kTitleHeight));
        imageX += titleWidth + kImageTitleGap;
    }
    if (auto image = getDisplayImage())
        drawImageAt(image, ui::Point(imageX + m_horizontalAdjust,
                                     (size.height - image->size().height) * 0.5 + m_verticalAdjust));
}

void VMButton::drawTitleInRect(const ui::Rect& rect) const
{
    auto attributes = titleAttributes();
    drawStringInRect(title(), rect, attributes ? &*attributes : nullptr);
}

void VMButton::drawImageAt(const ui::ImageRef& image, ui::Point origin)
{
    auto* context = ui::GraphicsContext::current();
    if (!context || !image)
        return;
    context->drawImage(image, ui::Rect(origin, image->size()), {}, 1.0, ui::CompositingOperation::SourceOver, true);
}
