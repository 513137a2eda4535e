/*
 * Paints the colour well from the inside of its frame outwards to a colour field on top, using the
 * pressed state and the stored colour. Setting a colour only stores it; it shows at the next
 * drawing.
 */
#include "settings/video/VPSettingVideoVBPickColorButton.h"

#include "settings/video/VideoTabLook.h"
#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VPSettingVideoVBPickColorButton> VPSettingVideoVBPickColorButton::create(const ui::Rect& frame)
{
    std::shared_ptr<VPSettingVideoVBPickColorButton> button(new VPSettingVideoVBPickColorButton(frame));
    button->setBordered(false);
    button->setTitle("");
    return button;
}

VPSettingVideoVBPickColorButton::VPSettingVideoVBPickColorButton(const ui::Rect& frame)
    : ui::Button(frame)
{
}

void VPSettingVideoVBPickColorButton::drawRect(const ui::Rect& /*dirtyRect*/)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // Inset by one point, so the one-point stroke runs from 0.5 to 1.5 and is not cut off at the
    // edge.
    auto frame = ui::BezierPath::bezierPathWithRoundedRect(ui::rectInset(bounds(), 1, 1), 3, 3);
    frame->setLineWidth(1);
    context->setFillColor(isHighlighted() ? videoTabGrey(240) : ui::Color::whiteColor());
    context->fillPath(*frame);
    context->setStrokeColor(videoTabGrey(128));
    context->strokePath(*frame);
    // Until a colour is set, the well stays an empty frame.
    if (!m_backgroundColor)
        return;
    context->setFillColor(m_backgroundColor);
    context->fillRect(ui::rectInset(bounds(), 5, 5));
}
