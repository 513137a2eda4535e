#pragma once

#include <vector>

#include "mainwindow/VPMeetingListContent.h"

namespace meetinglist {

// Orders upcoming rows: the personal meeting, the calendar-configuration row,
// dated rows by start time (undated ones after them, by topic), then
// recurring rows by topic; topics compare ignoring case. Equal rows keep
// their order. Each row is asked once whether it is the personal meeting (a
// business look-up), not once per comparison; `personal`, when given, gets
// those answers in the new order.
void sortUpcomingRows(std::vector<VPMeetingListContentRef>& rows, std::vector<bool>* personal = nullptr);

} // namespace meetinglist
