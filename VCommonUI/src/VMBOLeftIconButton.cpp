#include "VCommonUI/VMBOLeftIconButton.h"

#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"

#include <algorithm>

namespace {

constexpr double kIconLineWidth = 2;

} // namespace

VMBOLeftIconButton::VMBOLeftIconButton(const ui::Rect& frame, VMBOIconType iconType)
    : VMButton(frame)
    , m_iconType(iconType)
{
}

VMBOLeftIconButtonRef VMBOLeftIconButton::create(const ui::Rect& frame, VMBOIconType iconType)
{
    return VMBOLeftIconButtonRef(new VMBOLeftIconButton(frame, iconType));
}

void VMBOLeftIconButton::setIconType(VMBOIconType type) { m_iconType = type, setNeedsDisplay(true); }
void VMBOLeftIconButton::setIconColor(ui::ColorRef color) { m_iconColor = std::move(color), setNeedsDisplay(true); }
void VMBOLeftIconButton::setHoverIconColor(ui::ColorRef color) { m_hoverIconColor = std::move(color), setNeedsDisplay(true); }
void VMBOLeftIconButton::setPressIconColor(ui::ColorRef color) { m_pressIconColor = std::move(color), setNeedsDisplay(true); }
void VMBOLeftIconButton::setDisableIconColor(ui::ColorRef color) { m_disableIconColor = std::move(color), setNeedsDisplay(true); }

ui::ColorRef VMBOLeftIconButton::getDisplayIconColor() const
{
    return displayValueForState(m_iconColor, m_hoverIconColor, m_pressIconColor, ui::ColorRef(), m_disableIconColor);
}

void VMBOLeftIconButton::setContentCentered(bool centered) { m_contentCentered = centered, setNeedsDisplay(true); }

double VMBOLeftIconButton::iconPartWidth() const
{
    return m_iconType == VMBOIconType::None ? 0 : kIconWidth + kIconTitleGap;
}

double VMBOLeftIconButton::contentX() const
{
    if (!m_contentCentered)
        return leftMargin();
    return (bounds().size.width - iconPartWidth() - measuredTitleWidth()) * 0.5;
}

// Not centred, the title keeps the icon's room even without an icon, so that
// titles of buttons with and without one line up.
double VMBOLeftIconButton::titleX() const
{
    if (!m_contentCentered)
        return leftMargin() + kIconWidth + kIconTitleGap;
    return contentX() + iconPartWidth();
}

double VMBOLeftIconButton::rightIconPartWidth() const
{
    return m_iconType == VMBOIconType::None ? 0 : m_iconLeftMargin + kIconWidth + m_iconRightMargin;
}

ui::Rect VMBOLeftIconButton::iconRect() const
{
    const auto size = bounds().size;
    double y = (size.height - kIconHeight) * 0.5;
    if (m_iconOnRight)
        return { size.width - m_iconRightMargin - kIconWidth, y, kIconWidth, kIconHeight };
    if (!hasTitle())
        return { (size.width - kIconWidth) * 0.5, y, kIconWidth, kIconHeight };
    return { contentX(), y, kIconWidth, kIconHeight };
}

// Without centring the title takes the rest of the width up to the right
// margin (the title itself is centred in that); centred, it takes its own
// width beside the icon.
ui::Rect VMBOLeftIconButton::titleRect() const
{
    const auto size = bounds().size;
    if (m_iconOnRight) {
        const double x = leftMargin();
        const double width = size.width - x - m_titleRightMargin - rightIconPartWidth();
        return { x, (size.height - kTitleHeight) * 0.5, std::max(0.0, width), kTitleHeight };
    }
    const double x = titleX();
    const double width = m_contentCentered ? measuredTitleWidth() : size.width - x - rightMargin();
    return { x, (size.height - kTitleHeight) * 0.5, width, kTitleHeight };
}

ui::Size VMBOLeftIconButton::fittingSize() const
{
    ui::Size size = VMButton::fittingSize();
    if (m_iconOnRight)
        size.width += m_titleRightMargin + rightIconPartWidth();
    else if (m_iconType != VMBOIconType::None)
        size.width += hasTitle() ? iconPartWidth() : kIconWidth;
    return size;
}

void VMBOLeftIconButton::drawRect(const ui::Rect&)
{
    drawBackground();
    drawIcon();
    if (hasTitle())
        drawTitleInRect(titleRect());
}

void VMBOLeftIconButton::drawIcon()
{
    auto* context = ui::GraphicsContext::current();
    auto color = getDisplayIconColor();
    if (!context || m_iconType == VMBOIconType::None || !color)
        return;
    ui::Rect r = iconRect();
    if (m_iconType == VMBOIconType::Triangle) {
        context->setFillColor(color);
        drawTriangle(*context, r);
        return;
    }
    if (m_iconType == VMBOIconType::Stop) {
        context->setFillColor(color);
        context->fillRect(ui::Rect(r.origin.x, r.midY() - kIconWidth * 0.5, kIconWidth, kIconWidth));
        return;
    }
    bool right = m_iconType == VMBOIconType::ArrowRight;
    double tipX = right ? r.maxX() : r.origin.x;
    double tailX = right ? r.origin.x : r.maxX();
    auto path = ui::BezierPath::bezierPath();
    path->moveToPoint({ tailX, r.maxY() });
    path->lineToPoint({ tipX, r.midY() });
    path->lineToPoint({ tailX, r.origin.y });
    path->setLineWidth(kIconLineWidth);
    context->setStrokeColor(color);
    context->strokePath(*path);
}

// A triangle as wide as the icon and half as high, centred in its rectangle;
// the view is flipped, so "down" puts the point at the larger y.
void VMBOLeftIconButton::drawTriangle(ui::GraphicsContext& context, const ui::Rect& r) const
{
    const double half = kIconWidth * 0.25;
    const double baseY = m_isDown ? r.midY() - half : r.midY() + half;
    const double tipY = m_isDown ? r.midY() + half : r.midY() - half;
    auto path = ui::BezierPath::bezierPath();
    path->moveToPoint({ r.origin.x, baseY });
    path->lineToPoint({ r.maxX(), baseY });
    path->lineToPoint({ r.midX(), tipY });
    path->closePath();
    context.fillPath(*path);
}
