/*
 * Keeps a button's colours and images for each state, works out its size, and carries its badge
 * and hover tracking. The colour and image setters store a value and ask for a redraw; the
 * getDisplay methods pick the value for the current state when it is needed. Both the fit methods
 * and fittingSize take their width from contentWidthWithMargins, which measures the normal image,
 * not the one displayed, so a change of state does not change the size. Hover comes from a
 * tracking area, which can be made only once a shared pointer owns the button.
 */
#include "VCommonUI/VMButton.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VMBadgeView.h"
#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMStringAttributes.h"
#include "VCommonUI/VMUtil.h"
#include "ui/Font.h"
#include "ui/TextMeasurer.h"

namespace {

constexpr uint32_t kTrackingOptions = ui::TrackingOption::MouseEnteredAndExited | ui::TrackingOption::ActiveAlways
    | ui::TrackingOption::InVisibleRect;

} // namespace

std::shared_ptr<VMButton> VMButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMButton>(new VMButton(frame));
}

// Starts with an empty title and the platform's border off, leaving the background and border to
// the colours held here.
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
    // The image serves twice: here for the choice by state and the measuring, and in the base
    // button through setImage. It is copied on this line because the next one moves it away.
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
void VMButton::setNormalBackgroundDrawer(BackgroundDrawer drawer) { m_normalBackgroundDrawer = std::move(drawer), redisplay(); }
void VMButton::setBorderColor(ui::ColorRef color) { m_borderColor = std::move(color), redisplay(); }
void VMButton::setHoverBorderColor(ui::ColorRef color) { m_hoverBorderColor = std::move(color), redisplay(); }
void VMButton::setPressBorderColor(ui::ColorRef color) { m_pressBorderColor = std::move(color), redisplay(); }
void VMButton::setDisableBorderColor(ui::ColorRef color) { m_disableBorderColor = std::move(color), redisplay(); }
void VMButton::setBorderWidth(double width) { m_borderWidth = width, redisplay(); }
void VMButton::setCornerRadius(double radius) { m_cornerRadius = radius, redisplay(); }
void VMButton::setButtonStyle(int style) { m_buttonStyle = style, redisplay(); }

void VMButton::setHovered(bool hovered)
{
    // A repeated enter or exit changes nothing and so costs no redraw.
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    redisplay();
}

// Lets the background drawer run: one of disabled, pressed, hovered or selected is enough to turn
// it off.
bool VMButton::isInNormalState() const { return isEnabled() && !isPressed() && !m_hovered && !m_selected; }

ui::ImageRef VMButton::getDisplayImage() const
{
    return displayValueForState(m_normalImage, m_hoverImage, m_pressImage, m_selectImage, m_disableImage);
}

ui::ColorRef VMButton::getDisplayTitleColor() const
{
    return displayValueForState(m_normalTitleColor, m_hoverTitleColor, m_pressTitleColor, m_selectTitleColor,
                                m_disableTitleColor);
}

ui::ColorRef VMButton::getDisplayBorderColor() const
{
    // Borders have no colour of their own for the selected state, so that place gets an empty
    // reference.
    return displayValueForState(m_borderColor, m_hoverBorderColor, m_pressBorderColor, ui::ColorRef(),
                                m_disableBorderColor);
}

// A toggle's selected look stays while the pointer passes over it.
ui::ColorRef VMButton::getDisplayBgColor() const
{
    // The first state that applies decides, in the order disabled, pressed, selected, hovered,
    // normal. If its colour is unset the choice goes straight to m_backgroundColor and not to the
    // next state: a button both selected and hovered, with only a hover colour set, gets
    // m_backgroundColor.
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
    // Without a colour or a font there are no attributes at all, and drawTitleInRect then passes
    // null for them.
    if (!color || !titleFont)
        return std::nullopt;
    auto attributes = stringAttributesWithColor(color, titleFont, ui::TextAlignment::Center);
    // A title too wide for its rectangle keeps both ends and loses its middle. The paragraph style
    // is used unchecked, so stringAttributesWithColor has to supply one.
    attributes.paragraphStyle->setLineBreakMode(ui::LineBreakMode::ByTruncatingMiddle);
    return attributes;
}

double VMButton::measuredTitleWidth() const
{
    if (!hasTitle())
        return 0;
    // Only the font is set, so the width can be measured even when no title colour is available
    // and titleAttributes gives nothing.
    ui::TextAttributes attributes;
    attributes.font = font();
    return ui::TextMeasurer::shared()->sizeOfString(ui::AttributedString(title(), attributes)).width;
}

// Drops the fraction, so 41.8 gives 41; the fit methods start from the unrounded width and round
// up instead.
int VMButton::getTitleStringWidth() const { return static_cast<int>(measuredTitleWidth()); }

void VMButton::widthToFit() { widthToFitWithMinWidth(0, 0); }

void VMButton::widthToFitWithMinWidth(double minWidth, double maxWidth)
{
    // Rounded up so that the title is not squeezed by a fraction of a unit. The maximum is applied
    // after the minimum and wins over it, and zero or less means no maximum: content of 80.2
    // becomes 81, a minimum of 100 raises it to 100, and a maximum of 90 brings it down to 90. The
    // height stays as it was.
    double width = std::max(std::ceil(contentWidthWithMargins()), minWidth);
    if (maxWidth > 0)
        width = std::min(width, maxWidth);
    setFrameSize(ui::Size(width, frame().size.height));
}

ui::Size VMButton::fittingSize() const
{
    double imageHeight = m_normalImage ? m_normalImage->size().height : 0;
    // A title counts with the fixed kTitleHeight whatever its font, the same height the drawing
    // code gives it.
    double titleHeight = hasTitle() ? kTitleHeight : 0;
    double height = 0;
    // Stacked layouts add the two heights, while side by side the taller one decides. An image 30
    // high alone, with margins of 4 above and below, gives 38.
    switch (imagePosition()) {
    case ui::ImagePosition::NoImage:
        height = titleHeight;
        break;
    case ui::ImagePosition::ImageOnly:
        height = imageHeight;
        break;
    case ui::ImagePosition::ImageAbove:
    case ui::ImagePosition::ImageBelow:
        height = imageHeight + titleHeight;
        break;
    default:
        height = std::max(imageHeight, titleHeight);
        break;
    }
    return ui::Size(std::ceil(contentWidthWithMargins()), std::ceil(height + m_topMargin + m_bottomMargin));
}

double VMButton::contentWidthWithMargins() const
{
    auto image = m_normalImage;
    double imageWidth = image ? image->size().width : 0;
    double titleWidth = measuredTitleWidth();
    double content = 0;
    // Side by side the widths add up, while stacked the wider one decides. With margins of 8, an
    // image 16 wide, a gap of 4 and a title of 40, the first gives 8 + 16 + 4 + 40 + 8 = 76 and
    // the second 8 + 40 + 8 = 56.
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
        // The gap counts only when both parts are there, so an image or a title alone gets no
        // empty strip beside it.
        content = imageWidth + (image && hasTitle() ? imageTitleGap() : 0) + titleWidth;
        break;
    }
    return m_leftMargin + content + m_rightMargin;
}

// Badges ----------------------------------------------------------------------

void VMButton::showBadgeWithNumber(int number, bool shouldLighten)
{
    // Zero and negative counts take the badge away, so a caller can pass its count on without a
    // test of its own.
    if (number <= 0) {
        hideBadge();
        return;
    }
    ui::TextAttributes attributes;
    attributes.font = ui::Font::boldSystemFontOfSize(10);
    attributes.foregroundColor = ui::Color::whiteColor();
    // Longer numbers would stretch the badge: 99 still shows as 99, and 100 becomes 99+.
    ui::AttributedString text(number > 99 ? "99+" : std::to_string(number), attributes);
    // The two extra digits are the alpha: hex 80 is 128, and 128 / 255 makes the lighter badge
    // about half transparent.
    auto background = VMColor::colorWithRGBString(shouldLighten ? "E0282880" : "E02828");
    // A radius of half the badge's height rounds its ends fully.
    showBadgeWithAttributeString(text, background, nullptr, 0, VMBadgeView::kHeight * 0.5, 0, 0);
}

void VMButton::showBadgeWithAttributeString(const ui::AttributedString& text, ui::ColorRef bgColor,
                                            ui::ColorRef borderColor, double borderWidth, double corner,
                                            double offsetX, double offsetY)
{
    // The old badge has to leave the button before m_badge is replaced, or it would stay on show
    // with no pointer here to remove it by.
    hideBadge();
    m_badge = VMBadgeView::create(text, std::move(bgColor), std::move(borderColor), borderWidth, corner);
    m_badgeOffsetX = offsetX;
    m_badgeOffsetY = offsetY;
    // Needs the new badge and both offsets in place, since it reads all three.
    placeBadge();
    addSubview(m_badge);
}

void VMButton::hideBadge()
{
    // With no badge this does nothing, so showing a first badge can go through here too.
    if (!m_badge)
        return;
    m_badge->removeFromSuperview();
    m_badge.reset();
}

// Its right edge on the button's right edge and its top on the button's top,
// then moved by the offsets.
void VMButton::placeBadge()
{
    // Callers make sure that a badge exists. On a button 100 wide, a badge 20 wide with an x
    // offset of 5 lands at 100 - 20 + 5 = 85, so a positive offset pushes it past the right edge.
    auto size = m_badge->frame().size;
    m_badge->setFrameOrigin(ui::Point(bounds().size.width - size.width + m_badgeOffsetX, m_badgeOffsetY));
}

// The rest --------------------------------------------------------------------

std::string VMButton::accessibilityLabel() const { return m_descriptionBlock ? m_descriptionBlock() : title(); }

ui::Rect VMButton::getRectInScreen() const { return VMUtil::getScreenCoordinatesRectForView(this); }

// Lets go of the action, the tracking area, the badge and the two callables, so that nothing they
// hold is kept alive by the button. Colours and images stay.
void VMButton::cleanUp()
{
    setTargetAction({});
    if (m_trackingArea) {
        removeTrackingArea(m_trackingArea.get());
        m_trackingArea.reset();
    }
    hideBadge();
    m_descriptionBlock = nullptr;
    m_normalBackgroundDrawer = nullptr;
}

void VMButton::updateTrackingAreas()
{
    // While the constructor runs no shared pointer owns the button yet. Locking weak_from_this
    // then gives null, where shared_from_this would throw.
    auto owner = std::dynamic_pointer_cast<ui::Responder>(weak_from_this().lock());
    if (!owner)
        return; // still being made: the area comes when the button is placed
    // The previous area goes first; otherwise each update would add one more and a single crossing
    // could be reported several times.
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
    // The badge hangs on the right edge, so a new width has to move it.
    if (m_badge)
        placeBadge();
}
