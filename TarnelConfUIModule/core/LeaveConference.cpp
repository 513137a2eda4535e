/*
 * Picks one of two leave commands from the computer's sleep state and the leave window's choice,
 * then hands it to the conference interface.
 */
#include "core/LeaveConference.h"

#include "business/IQorConfMgrAPI.h"
#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VPLeaveConfConfirmWindowController.h"

namespace {
constexpr int32_t kConfCmdLeave = 0;
constexpr int32_t kConfCmdLeaveKeepingTelephone = 51;
} // namespace

void leave_conference_by_api(IQorConfMgrAPI* api)
{
    if (!api)
        return;
    auto manager = managers::uiMgr();
    auto* leaveWindow = VPLeaveConfConfirmWindowController::sharedLeaveWindow();
    // Either reason is enough, and a missing manager or leave window counts as no.
    const bool keepTelephone = (manager && manager->isSystemSleep())
        || (leaveWindow && leaveWindow->shouldKeepTeleRunningWhenLeaveMeeting());
    api->HandleConfCmd(keepTelephone ? kConfCmdLeaveKeepingTelephone : kConfCmdLeave);
}
