#include "VCommonUI/VMBOLeftIconButton.h"

#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"

namespace {

constexpr double kIconTitleGap = 6;
constexpr double kIconLineWidth = 2;

} // namespace

VMBOLeftIconButton::VMBOLeftIconButton(const ui::Rect& frame, VMBOIconType iconType)
    : VMButton(frame)
    , m_iconType(iconType)
{
}

VMBOLeftIconButtonRef VMBOLeftIconButton::create(const ui::Rect& frame, VMBOIconType iconType)
{
    VMBOLeftIconButtonRef button(new VMBOLeftIconButton(frame, iconType));
    button->init();
    return button;
}

void VMBOLeftIconButton::setIconType(VMBOIconType type)
{
    m_iconType = type;
    setNeedsDisplay(true);
}

void VMBOLeftIconButton::setIconColor(ui::ColorRef color, VMButtonState state)
{
    m_iconColors[static_cast<size_t>(state)] = std::move(color);
    setNeedsDisplay(true);
}

ui::ColorRef VMBOLeftIconButton::iconColorForState(VMButtonState state) const
{
    if (auto color = m_iconColors[static_cast<size_t>(state)])
        return color;
    return m_iconColors[static_cast<size_t>(VMButtonState::Normal)];
}

ui::Rect VMBOLeftIconButton::iconRect() const
{
    ui::Rect area = contentRect();
    double y = area.midY() - kIconHeight / 2;
    if (titleSize().width <= 0)
        return { area.midX() - kIconWidth / 2, y, kIconWidth, kIconHeight };
    return { area.origin.x, y, kIconWidth, kIconHeight };
}

void VMBOLeftIconButton::drawContent(const ui::Rect& area)
{
    auto* context = ui::GraphicsContext::current();
    auto color = iconColorForState(currentState());
    if (m_iconType != VMBOIconType::None && color) {
        ui::Rect r = iconRect();
        bool right = m_iconType == VMBOIconType::ArrowRight;
        double tipX = right ? r.origin.x + r.size.width : r.origin.x;
        double tailX = right ? r.origin.x : r.origin.x + r.size.width;
        auto path = ui::BezierPath::bezierPath();
        path->moveToPoint({ tailX, r.origin.y + r.size.height });
        path->lineToPoint({ tipX, r.midY() });
        path->lineToPoint({ tailX, r.origin.y });
        path->setLineWidth(kIconLineWidth);
        context->setStrokeColor(color);
        context->strokePath(*path);
    }
    if (titleSize().width <= 0)
        return;
    ui::Rect rest = area;
    double used = kIconWidth + kIconTitleGap;
    rest.origin.x += used;
    rest.size.width = std::max(0.0, rest.size.width - used);
    VMButton::drawContent(rest);
}
