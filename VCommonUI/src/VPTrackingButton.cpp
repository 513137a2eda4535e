/*
 * A VMButton whose constructor and factory pass the frame straight on.
 */
#include "VCommonUI/VPTrackingButton.h"

VPTrackingButton::VPTrackingButton(const ui::Rect& frame)
    : VMButton(frame)
{
}

VPTrackingButtonRef VPTrackingButton::create(const ui::Rect& frame)
{
    return VPTrackingButtonRef(new VPTrackingButton(frame));
}
