/*
 * Draws a navigator button by hand: an image centred near the top, a red badge with the unread
 * number at its upper right, and a caption at the bottom. drawRect works out the image's position
 * and hands it to drawBadge, so the two stay aligned. Selection takes two steps: makeItemSelected
 * passes the request to the selection view, while setItemSelected records the state and asks for a
 * redraw. The caption's size and colour depend on the product build.
 */
#include "core/VMPTNavigatorItemView.h"

#include <algorithm>

#include "VCommonUI/VMAXHelper.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "core/navigator/VMPTNavigatorSelectionView.h"
#include "ui/BezierPath.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/TextMeasurer.h"

namespace {
constexpr double kImageY = 10;
constexpr double kBadgeY = 6;
constexpr double kBadgeHeight = 14;
constexpr double kBadgeRadius = 7;
constexpr double kBadgeMinimumWidth = 18;
constexpr double kBadgeTextPadding = 12;
constexpr double kBadgeNarrowText = 6;
constexpr double kCaptionBaseline = 11;

// Colour channels run from 0 to 255 and are scaled to 0 to 1, while alpha is already given from 0
// to 1: rgb(230, 78, 78) becomes about 0.90, 0.31, 0.31.
ui::ColorRef rgb(double red, double green, double blue, double alpha = 1)
{
    return ui::Color::colorWithDeviceRed(red / 255, green / 255, blue / 255, alpha);
}

// Text set in the font it was measured in, on the one line it was measured for.
base::Dictionary oneLineIn(const ui::FontRef& font)
{
    return ui::TextDrawingAttributes { .font = font, .alignment = ui::TextAlignment::Natural, .centredVertically = false, .wraps = false }
        .toDictionary();
}

ui::FontRef badgeFont()
{
    ui::FontRef font = ui::Font::fontWithName("Helvetica Neue", 9);
    // The named font may be missing; the system font then stands in at the same size.
    return font ? font : ui::Font::systemFontOfSize(9);
}

bool isSmallCaptionEdition() { return VMProductBuildMgr::isBuildForLarkspan() || VMProductBuildMgr::isBuildForMerrin(); }
} // namespace

std::shared_ptr<VMPTNavigatorItemView> VMPTNavigatorItemView::initWithSelectionView(
    const std::shared_ptr<VMPTNavigatorSelectionView>& view, int32_t type)
{
    std::shared_ptr<VMPTNavigatorItemView> item(new VMPTNavigatorItemView());
    item->setBordered(false);
    // It draws its image and caption itself: no title of a plain button.
    item->setTitle({});
    // The keyboard reaches the buttons only when the user moves it to all controls.
    item->setFocusRingType(VMAXHelper::isTabToAllControlOptionOn() ? ui::FocusRingType::Exterior : ui::FocusRingType::None);
    item->setAccessibilityRole("AXButton");
    item->m_itemType = type;
    item->m_selectionView = view;
    return item;
}

void VMPTNavigatorItemView::makeItemSelected()
{
    // The view is held weakly, so once it is gone, or after cleanup, the request does nothing.
    if (auto view = m_selectionView.lock())
        view->setItemSelected(self<VMPTNavigatorItemView>());
}

void VMPTNavigatorItemView::setItemSelected(bool selected)
{
    if (m_isSelected == selected)
        return;
    m_isSelected = selected;
    setNeedsDisplay(true);
}

// 99 is written out and 100 becomes "99+", which keeps the badge narrow however large the number
// gets.
std::string VMPTNavigatorItemView::badgeText(int64_t number) { return number < 100 ? std::to_string(number) : "99+"; }

void VMPTNavigatorItemView::cleanup()
{
    m_selectionView.reset();
    m_normalImage.reset();
    m_highlightedImage.reset();
    m_infoText.clear();
    setTargetAction({});
}

void VMPTNavigatorItemView::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    // drawBadge and drawCaption use the current context without a check of their own, so they rely
    // on this test and must run within drawRect.
    if (!context)
        return;
    const ui::ImageRef image = currentImage();
    // Without an image the size is zero and imageX falls on the middle of the button, so a badge
    // still has a place. In a button 80 wide, an image 32 wide starts at 24.
    const ui::Size imageSize = image ? image->size() : ui::Size();
    const double imageX = (bounds().size.width - imageSize.width) / 2;
    if (image)
        context->drawImage(image, ui::Rect(imageX, kImageY, imageSize.width, imageSize.height), {}, 1,
                           ui::CompositingOperation::SourceOver, true);
    // Drawn after the image, so that the badge lies on top of it. Zero and negative numbers give
    // no badge.
    if (m_unreadMessageNumber >= 1)
        drawBadge(imageX, imageSize.width);
    if (!m_infoText.empty())
        drawCaption();
}

void VMPTNavigatorItemView::drawBadge(double imageX, double imageWidth)
{
    ui::GraphicsContext& context = *ui::GraphicsContext::current();
    const std::string text = badgeText(m_unreadMessageNumber);
    const ui::FontRef font = badgeFont();
    const ui::Size textSize = ui::TextMeasurer::shared()->sizeOfString(text, font);
    // Text up to 6 wide gets the fixed width of 18, and wider text gets 12 added: a text 10 wide
    // makes a badge 22 wide.
    const double width = textSize.width > kBadgeNarrowText ? textSize.width + kBadgeTextPadding : kBadgeMinimumWidth;
    // Half of the extra width goes to each side, so the badge's centre stays 1 point left of the
    // image's right edge. For an image from 24 to 56, a badge 18 wide starts at 46 and one 22 wide
    // at 44; both are centred on 55.
    const double x = imageX + imageWidth - 10 - (width - kBadgeMinimumWidth) / 2;
    const ui::Rect badge(x, kBadgeY, width, kBadgeHeight);
    const auto path = ui::BezierPath::bezierPathWithRoundedRect(badge, kBadgeRadius, kBadgeRadius);
    context.setFillColor(rgb(230, 78, 78));
    context.fillPath(*path);
    context.setFillColor(ui::Color::whiteColor());
    // Centred in the badge and then raised by 2, as y grows downwards here. The rectangle has
    // exactly the measured size, so the text must be drawn in the font it was measured in.
    context.drawText(text,
                     ui::Rect(x + (width - textSize.width) / 2, kBadgeY + (kBadgeHeight - textSize.height) / 2 - 2,
                              textSize.width, textSize.height),
                     oneLineIn(font));
    // The outline is stroked after the fill, so it lies over the fill's edge.
    path->setLineWidth(1);
    context.setStrokeColor(rgb(43, 42, 61));
    context.strokePath(*path);
}

ui::ColorRef VMPTNavigatorItemView::captionColor() const
{
    // These editions use white whether the item is selected or not; the branches below tell the
    // two states apart by colour.
    if (isSmallCaptionEdition())
        return ui::Color::whiteColor();
    if (VMProductBuildMgr::isBuildForKWM())
        return m_isSelected ? rgb(0, 144, 205) : rgb(191, 191, 191);
    return m_isSelected ? rgb(70, 142, 200) : ui::Color::colorWithDeviceWhite(1, 0.5);
}

// Centred, with its baseline 11 points above the button's bottom edge.
void VMPTNavigatorItemView::drawCaption()
{
    const ui::FontRef font = ui::Font::systemFontOfSize(isSmallCaptionEdition() ? 10 : 11);
    const ui::Size size = ui::TextMeasurer::shared()->sizeOfString(m_infoText, font);
    const double height = bounds().size.height;
    ui::GraphicsContext& context = *ui::GraphicsContext::current();
    context.setFillColor(captionColor());
    // In a button 80 by 60, a caption measuring 40 by 13 starts at x 20 and y 60 - 11 - 13 = 36.
    context.drawText(m_infoText,
                     ui::Rect((bounds().size.width - size.width) / 2, height - kCaptionBaseline - size.height, size.width,
                              size.height),
                     oneLineIn(font));
}
