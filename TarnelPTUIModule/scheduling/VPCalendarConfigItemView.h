#pragma once

#include "ui/View.h"

// The meeting list's calendar-configuration row: its connect button opens the
// account's calendar web page and then asks the list to refresh the calendar
// configuration ("Noti_Refresh_CalendarConfig", "refreshTimes" 10).
//
// Not built yet: declared for the meeting list, made by nothing.
class VPCalendarConfigItemView : public ui::View {
public:
    virtual void onConnectCalendar() { }

protected:
    explicit VPCalendarConfigItemView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }
};
