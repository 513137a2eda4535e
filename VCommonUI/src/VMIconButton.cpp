/*
 * A button that keeps its icon to the right of the title, with adjustable left, centre and right
 * margins.
 */
#include "VCommonUI/VMIconButton.h"

VMIconButtonRef VMIconButton::create(const ui::Rect& frame) { return VMIconButtonRef(new VMIconButton(frame)); }

VMIconButton::VMIconButton(const ui::Rect& frame)
    : VMButton(frame)
{
    setImagePosition(ui::ImagePosition::ImageRight);
}

void VMIconButton::setIcon(ui::ImageRef icon)
{
    setNormalImage(std::move(icon));
    // Set again so the icon returns to the right even if the position was changed after
    // construction.
    setImagePosition(ui::ImagePosition::ImageRight);
}

void VMIconButton::setMarginsLeft(double left, double center, double right)
{
    setLeftMargin(left);
    m_centerMargin = center;
    setRightMargin(right);
    setNeedsDisplay(true);
}
