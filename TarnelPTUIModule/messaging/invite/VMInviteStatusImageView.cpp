#include "messaging/invite/VMInviteStatusImageView.h"

#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Layer.h"

std::shared_ptr<VMInviteStatusImageView> VMInviteStatusImageView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMInviteStatusImageView>(new VMInviteStatusImageView(frame));
}

VMInviteStatusImageView::VMInviteStatusImageView(const ui::Rect& frame)
    : ui::ImageView(frame)
{
    setupMask();
}

// A full circle centred in the bounds inset by half a point, its radius half
// the inset width.
void VMInviteStatusImageView::setupMask()
{
    setWantsLayer(true);
    ui::Layer* backing = layer();
    if (!backing)
        return;
    backing->backgroundColor = ui::Color::whiteColor();
    const ui::Rect inset(bounds().origin.x + 0.5, bounds().origin.y + 0.5, bounds().width() - 1, bounds().height() - 1);
    const double radius = inset.width() / 2;
    m_maskPath = ui::BezierPath::bezierPathWithOvalInRect(
        ui::Rect(inset.midX() - radius, inset.midY() - radius, 2 * radius, 2 * radius));
}
