#pragma once

class VMSIPWarningDlgController;
class VPMeetingListHelper;

// What the meeting list's classes reach through the module root: the one
// list helper, and the phone-call warning shown before entering a meeting.
// Null while the root or the manager does not exist.
namespace meetinglist {

VPMeetingListHelper* listHelper();
VMSIPWarningDlgController* sipWarningDlgMgr();

} // namespace meetinglist
