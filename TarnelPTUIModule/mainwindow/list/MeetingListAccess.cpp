/*
 * Both look-ups ask the managers afresh on each call and hand out bare pointers, which the caller
 * does not own.
 */
#include "mainwindow/list/MeetingListAccess.h"

#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "phone/VMSIPCallHelper.h"

namespace meetinglist {

VPMeetingListHelper* listHelper()
{
    return ptmanagers::meetingListController().get();
}

VMSIPWarningDlgController* sipWarningDlgMgr()
{
    auto sip = ptmanagers::sipCallHelper();
    return sip ? sip->sipWarningDlgMgr() : nullptr;
}

} // namespace meetinglist
