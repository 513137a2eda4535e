// The edition layer of the schedule window: the same-account join option
// (its text, blank state, loading from a meeting and writing into one) and the
// signed-in-users option of the editions that have them.
#include "scheduling/VPScheduleWindowController.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/VPMeetingItemAdapter.h"
#include "scheduling/schedule/ScheduleFormLayout.h"
#include "scheduling/schedule/ScheduleRequest.h"
#include "scheduling/schedule/ScheduleWindowOutlets.h"

// Carries the same-account join check box between the form and a meeting item, and gives it a
// place in the options layout. Loading by meeting number and writing back both depend on
// m_isSignInSameAccountMeetingOn, while initPMISettingPSO sets the box without asking for it. The
// layout methods go by whether the box is hidden, so visibility has to be settled before heights
// and positions are worked out.
void VPScheduleWindowController::initLocalStringsPSO()
{
    const auto& option = m_outlets->onlySignInSameAccountJoin;
    const std::string text = VPBundleHelper::localizedString("Only signed-in user on same account");
    option->setTitle(text);
    option->setToolTip(text);
}

void VPScheduleWindowController::initInitialItemsPSO()
{
    m_outlets->onlySignInSameAccountJoin->setState(ui::ControlState::Off);
}

void VPScheduleWindowController::initSignedInUserJoinOptionPSO()
{
    // Nothing here shows the option again, so in other builds it keeps whatever visibility it
    // already had.
    if (VMProductBuildMgr::isBuildForPelto())
        m_outlets->onlySignedInUserJoin->setHidden(true);
}

void VPScheduleWindowController::initPMISettingPSO(const VPMeetingItemAdapter& item)
{
    m_outlets->onlySignInSameAccountJoin->setState(item.isSignedInSameAccountMeetingOn() ? ui::ControlState::On : ui::ControlState::Off);
}

void VPScheduleWindowController::initByMeetingNumberPSO(const VPMeetingItemAdapter& item)
{
    if (m_isSignInSameAccountMeetingOn)
        initPMISettingPSO(item);
}

void VPScheduleWindowController::updateMeetingItemPSO(VPMeetingItemAdapter& item)
{
    // With the flag off the item is left untouched, so a value it already holds survives.
    if (!m_isSignInSameAccountMeetingOn)
        return;
    const auto& option = m_outlets->onlySignInSameAccountJoin;
    // A hidden option counts as on: hidden and Off writes true, while visible and Off writes
    // false.
    item.turnOnSignedInSameAccountMeeting(option->isHidden() || option->state() == ui::ControlState::On);
}

void VPScheduleWindowController::rearrangeMeetingOptionsSubItemsNotAdvanceUIModePSO()
{
    const auto& option = m_outlets->onlySignInSameAccountJoin;
    option->setFrameOrigin(ui::Point { option->frame().origin.x, ScheduleFormLayout::kHiddenY });
}

ui::Rect VPScheduleWindowController::rearrangeMeetingOptionsSubItemsAdvanceUIModePSO(const ui::Rect& frame)
{
    const auto& option = m_outlets->onlySignInSameAccountJoin;
    if (option->isHidden())
        return frame;
    // The row goes one row height below the frame passed in, and its own frame is returned so that
    // the next row can be placed under it.
    option->setFrameOrigin(ui::Point { option->frame().origin.x, frame.origin.y - ScheduleFormLayout::kRowHeight });
    return option->frame();
}

double VPScheduleWindowController::requiredMeetingBoxHeightPSO(double height)
{
    // This must use the same hidden test as the advanced layout, or the box height and the rows
    // placed in it would disagree.
    return m_outlets->onlySignInSameAccountJoin->isHidden() ? height : height + ScheduleFormLayout::kRowHeight;
}

std::string VPScheduleWindowController::stringWithErrorCodePSO(int code, const std::string& errMsg) const
{
    return ScheduleRequest::errorText(code, errMsg);
}
