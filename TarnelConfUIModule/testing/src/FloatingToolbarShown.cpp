/*
 * Tells whether the floating toolbar has a broadcast button that is not hidden, going from the fit
 * manager to its window to the tagged view; a missing step gives false.
 */
#include "confui/test/FloatingToolbarShown.h"

#include "core/MeetingManagers.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMFitToolbarWindow.h"
#include "sharing/fitbar/VMFitToolbarView.h"

namespace confui::test {

bool floatingToolbarBroadcastShows()
{
    auto fit = managers::getFitMgr();
    auto window = fit ? fit->fitToolbarWindow() : nullptr;
    auto button = window ? window->contentView()->viewWithTag(VMFitToolbarView::kBroadcastTag) : nullptr;
    return button && !button->isHidden();
}

} // namespace confui::test
