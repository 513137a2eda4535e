/*
 * Turns a tip's side number into the point on its anchor's edge, with y growing upwards. The
 * family of the side picks the edge, and each point is the middle of that edge.
 */
#include "toolbar/TipAnchorPoint.h"

#include "VCommonUI/VMTipWindow.h"

namespace tip_anchor {

ui::Point pointOfSide(const ui::Rect& anchor, int side)
{
    // Rejected before familyOfSide() is asked, so that only 0 to 11 reach it.
    if (side < 0 || side >= 12)
        return {};
    const double midY = anchor.origin.y + anchor.size.height * 0.5;
    switch (VMTipWindow::familyOfSide(side)) {
    case VMTipWindow::Family::Left:
        return { anchor.origin.x, midY };
    case VMTipWindow::Family::Below:
        return bottomCentre(anchor);
    case VMTipWindow::Family::Right:
        return { anchor.origin.x + anchor.size.width, midY };
    case VMTipWindow::Family::Above:
        break;
    }
    return topCentre(anchor);
}

} // namespace tip_anchor
