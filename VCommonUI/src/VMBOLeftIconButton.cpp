#include "VCommonUI/VMBOLeftIconButton.h"

#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"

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

ui::Rect VMBOLeftIconButton::iconRect() const
{
    const auto size = bounds().size;
    double y = (size.height - kIconHeight) * 0.5;
    if (!hasTitle())
        return { (size.width - kIconWidth) * 0.5, y, kIconWidth, kIconHeight };
    return { leftMargin(), y, kIconWidth, kIconHeight };
}

void VMBOLeftIconButton::drawRect(const ui::Rect&)
{
    drawBackground();
    drawIcon();
    if (!hasTitle())
        return;
    const auto size = bounds().size;
    double titleX = leftMargin() + kIconWidth + kIconTitleGap;
    drawTitleInRect(ui::Rect(titleX, (size.height - kTitleHeight) * 0.5, size.width - titleX - rightMargin(),
                             kTitleHeight));
}

void VMBOLeftIconButton::drawIcon()
{
    auto* context = ui::GraphicsContext::current();
    auto color = getDisplayIconColor();
    if (!context || m_iconType == VMBOIconType::None || !color)
        return;
    ui::Rect r = iconRect();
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
