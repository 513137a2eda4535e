#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Date.h"
#include "base/TimeZone.h"
#include "scheduling/schedule/ScheduleTimeZoneList.h"

struct ScheduleWindowOutlets;

// The "When" box of the schedule window: the start date and its earliest
// value, the duration pop-ups, the time-zone list and its pop-up, and the
// recurring-meeting switch. The window controller owns it and answers the
// box's operations through it.
class ScheduleWhenBox {
public:
    static constexpr int kScheduleTypeRecurring = 3;
    static constexpr int kScheduleTypeOnce = 2;

    explicit ScheduleWhenBox(ScheduleWindowOutlets& outlets)
        : m_o(outlets)
    {
    }

    // The next full hour after `date`.
    static base::Date getMeetingStartDateFromDate(base::Date date);
    // The start of the day of `date`.
    static base::Date getMinimalStartDateFromDate(base::Date date);
    void initStartDate();

    void initDurationTime();
    int getMeetingDurationMinutes() const;
    void updateDurationInMinutes(int minutes);

    void initTimeZonesContents();
    void initTimeZones();
    base::TimeZone getSelectedTimeZone() const;
    void updateTimeZoneItem(const std::string& zoneName);
    void click2SelectTimeZone();
    void systemTimeZoneChanged();
    const std::vector<ScheduleTimeZoneList::Entry>& arrayTimeZone() const { return m_arrayTimeZone; }
    void clearTimeZones() { m_arrayTimeZone.clear(); }

    void updateRecurringButtonAndBox();
    int scheduleType() const;

private:
    void applySelectedTimeZoneToPicker();

    ScheduleWindowOutlets& m_o;
    std::vector<ScheduleTimeZoneList::Entry> m_arrayTimeZone;
};
