/*
 * Builds the records behind the meeting list's rows and tells whether a record stands for a
 * personal meeting, which it asks the list helper by number.
 */
#include "mainwindow/VPMeetingListContent.h"

#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "mainwindow/VPMeetingListHelper.h"

std::shared_ptr<VPMeetingListContent> VPMeetingListContent::create()
{
    return std::shared_ptr<VPMeetingListContent>(new VPMeetingListContent());
}

std::shared_ptr<VPMeetingListContent> VPMeetingListContent::calendarConfigItem()
{
    auto item = create();
    item->isUpcoming = true;
    item->isCalendarConfigItem = true;
    return item;
}

bool VPMeetingListContent::isPMI() const
{
    // A calendar row is ruled out before the lookup, so its number is not compared with a personal
    // one.
    if (isFromCalendar)
        return false;
    auto helper = ptmanagers::meetingListController();
    return helper && helper->isPersonalMeetingNumber(originalMeetingNumberOrNumberOfMeeting());
}

std::string VPMeetingListContent::description() const
{
    return "<VPMeetingListContent>: " + meetingTopic.value_or("(null)");
}
