#include "VCommonUI/VPTrackingButton.h"

VPTrackingButton::VPTrackingButton(const ui::Rect& frame)
    : VMButton(frame)
{
}

VPTrackingButtonRef VPTrackingButton::create(const ui::Rect& frame)
{
    VPTrackingButtonRef button(new VPTrackingButton(frame));
    button->init();
    return button;
}
