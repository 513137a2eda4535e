#include "mainwindow/list/MeetingListAccess.h"

#include "core/VPLoader.h"
#include "phone/VMSIPCallHelper.h"

namespace meetinglist {

VPMeetingListHelper* listHelper()
{
    VPLoader* root = VPLoader::sharedInstance();
    return root ? root->meetingListController() : nullptr;
}

VMSIPWarningDlgController* sipWarningDlgMgr()
{
    VPLoader* root = VPLoader::sharedInstance();
    VMSIPCallHelper* sip = root ? root->sipCallHelper() : nullptr;
    return sip ? sip->sipWarningDlgMgr() : nullptr;
}

} // namespace meetinglist
