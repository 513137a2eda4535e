/*
 * Runs the part of the form that says when a meeting takes place: start date, duration, time zone
 * and recurrence. The init methods fill the controls with defaults, the update methods put given
 * values into them, and the getters read the current choice back. The controls themselves hold the
 * selection; the only list kept beside them is m_arrayTimeZone, which links a menu title to its
 * zone name. initTimeZones has to fill that list and the menu before a zone can be selected or
 * looked up.
 */
#include "scheduling/schedule/ScheduleWhenBox.h"

#include <cstdlib>
#include <string>

#include "base/Calendar.h"
#include "scheduling/controls/VMDatePicker.h"
#include "scheduling/schedule/ScheduleWindowOutlets.h"

namespace {

constexpr int kMaxHours = 12;
constexpr double kRecurringOnOffsetFromTop = 46;
constexpr double kRecurringOffY = 10;

// A title without a leading number, such as the empty one, counts as 0.
int titleNumber(const std::string& title) { return std::atoi(title.c_str()); }

} // namespace

// Moves to the start of the next hour. At 14:20:30.5 the time into the hour is 1230 seconds plus a
// fraction of 0.5, so 2369.5 seconds are added and the result is 15:00:00. A time exactly on the
// hour moves on as well, 14:00 to 15:00.
base::Date ScheduleWhenBox::getMeetingStartDateFromDate(base::Date date)
{
    const base::Calendar calendar = base::Calendar::currentCalendar();
    const auto parts = calendar.components(base::CalendarUnit::Minute | base::CalendarUnit::Second, date);
    const double intoHour = parts.minute.value_or(0) * 60.0 + parts.second.value_or(0);
    // Whole seconds: the fraction of the current second goes too.
    const double fraction = date.timeIntervalSince1970() - static_cast<double>(static_cast<int64_t>(date.timeIntervalSince1970()));
    return date.dateByAddingTimeInterval(3600 - intoHour - fraction);
}

// Midnight at the start of the date's day, or the date unchanged when the calendar cannot build
// it.
base::Date ScheduleWhenBox::getMinimalStartDateFromDate(base::Date date)
{
    const base::Calendar calendar = base::Calendar::currentCalendar();
    base::DateComponents day = calendar.components(
        base::CalendarUnit::Year | base::CalendarUnit::Month | base::CalendarUnit::Day, date);
    day.hour = 0;
    day.minute = 0;
    day.second = 0;
    return calendar.dateFromComponents(day).value_or(date);
}

void ScheduleWhenBox::initStartDate()
{
    const base::Date now = base::Date::now();
    if (!m_o.startDatePicker)
        return;
    m_o.startDatePicker->setTimeZone(base::TimeZone::localTimeZone());
    // The old limit is lifted first so that it is not in force while the new date is set. The new
    // limit is today's midnight, so earlier times of today stay selectable.
    m_o.startDatePicker->setMinDate(std::nullopt);
    m_o.startDatePicker->setDateValue(getMeetingStartDateFromDate(now));
    m_o.startDatePicker->setMinDate(getMinimalStartDateFromDate(now));
}

void ScheduleWhenBox::initDurationTime()
{
    m_o.meetingDurationHours->removeAllItems();
    for (int hours = 0; hours <= kMaxHours; ++hours)
        m_o.meetingDurationHours->addItemWithTitle(std::to_string(hours));
    m_o.meetingDurationHours->selectItemWithTitle("1");
    m_o.meetingDurationMinutes->removeAllItems();
    m_o.meetingDurationMinutes->addItemsWithTitles({ "0", "15", "30", "45" });
    m_o.meetingDurationMinutes->selectItemWithTitle("0");
}

int ScheduleWhenBox::getMeetingDurationMinutes() const
{
    // "1" and "30" give 60 * 1 + 30 = 90 minutes.
    return 60 * titleNumber(m_o.meetingDurationHours->titleOfSelectedItem())
        + titleNumber(m_o.meetingDurationMinutes->titleOfSelectedItem());
}

// Minutes are rounded down to a quarter: 100 selects "1" and, from 40 / 15 * 15, "30". Hours
// beyond the menu leave its selection alone: 800 would need "13", so only the minutes change, from
// 20 down to "15".
void ScheduleWhenBox::updateDurationInMinutes(int minutes)
{
    const std::string hours = std::to_string(minutes / 60);
    if (m_o.meetingDurationHours->itemWithTitle(hours))
        m_o.meetingDurationHours->selectItemWithTitle(hours);
    const std::string quarter = std::to_string((minutes % 60) / 15 * 15);
    if (m_o.meetingDurationMinutes->itemWithTitle(quarter))
        m_o.meetingDurationMinutes->selectItemWithTitle(quarter);
}

void ScheduleWhenBox::initTimeZonesContents()
{
    // The old list is replaced only when the resource could be read.
    if (auto entries = ScheduleTimeZoneList::entriesFromResource(base::Date::now()))
        m_arrayTimeZone = std::move(*entries);
}

void ScheduleWhenBox::initTimeZones()
{
    initTimeZonesContents();
    m_o.meetingTimeZone->removeAllItems();
    // When the file names the local zone, its own line replaces the local entry.
    const std::string local = base::TimeZone::localTimeZone().name();
    long chosen = 0;
    // Starts at 1 because entry 0 is the local entry that may be replaced.
    for (size_t i = 1; i < m_arrayTimeZone.size(); ++i) {
        if (m_arrayTimeZone[i].second != local)
            continue;
        m_arrayTimeZone.erase(m_arrayTimeZone.begin());
        // Removing the first entry shifts the rest down by one: a match at index 5 is found at 4
        // afterwards.
        chosen = static_cast<long>(i) - 1;
    }
    for (const auto& entry : m_arrayTimeZone)
        m_o.meetingTimeZone->addItemWithTitle(entry.first);
    if (m_o.meetingTimeZone->numberOfItems() > 0)
        m_o.meetingTimeZone->selectItemAtIndex(chosen);
}

// The menu holds only titles, so the zone is found by comparing them with the list. No selection,
// an unlisted title or a name the system does not know falls back to the default zone.
base::TimeZone ScheduleWhenBox::getSelectedTimeZone() const
{
    const std::string title = m_o.meetingTimeZone->titleOfSelectedItem();
    for (const auto& entry : m_arrayTimeZone)
        if (!title.empty() && entry.first == title)
            if (auto zone = base::TimeZone::timeZoneWithName(entry.second))
                return *zone;
    return base::TimeZone::defaultTimeZone();
}

void ScheduleWhenBox::applySelectedTimeZoneToPicker()
{
    if (m_o.startDatePicker)
        m_o.startDatePicker->setTimeZone(getSelectedTimeZone());
}

void ScheduleWhenBox::click2SelectTimeZone()
{
    if (m_o.meetingTimeZone->indexOfSelectedItem() < 0)
        return;
    applySelectedTimeZoneToPicker();
}

// An empty or unlisted zone name selects the first item. The picker is then given the selected
// zone, so that menu and picker agree.
void ScheduleWhenBox::updateTimeZoneItem(const std::string& zoneName)
{
    if (m_o.meetingTimeZone->numberOfItems() == 0)
        return;
    long index = 0;
    if (!zoneName.empty()) {
        for (const auto& entry : m_arrayTimeZone)
            if (entry.second == zoneName && m_o.meetingTimeZone->itemWithTitle(entry.first))
                index = m_o.meetingTimeZone->indexOfItemWithTitle(entry.first);
    }
    m_o.meetingTimeZone->selectItemAtIndex(index);
    applySelectedTimeZoneToPicker();
}

void ScheduleWhenBox::systemTimeZoneChanged()
{
    if (m_o.meetingTimeZone->numberOfItems() == 0)
        return;
    const base::TimeZone local = base::TimeZone::localTimeZone();
    if (auto first = m_o.meetingTimeZone->itemAtIndex(0))
        first->setTitle(ScheduleTimeZoneList::titleWithOffset(local, base::Date::now(), local.name()));
}

// Start and end make no sense for a recurring meeting, so a tip takes the place of their box and
// the button moves with it. In a when box 200 high the button goes to y = 200 - 46 = 154, and back
// to 10 when recurrence is off.
void ScheduleWhenBox::updateRecurringButtonAndBox()
{
    const bool recurring = m_o.recurringButton->state() == ui::ControlState::On;
    m_o.startEndDatePickerBox->setHidden(recurring);
    m_o.recurringTipBox->setHidden(!recurring);
    ui::Rect frame = m_o.recurringButton->frame();
    frame.origin.y = recurring ? m_o.whenBox->frame().size.height - kRecurringOnOffsetFromTop : kRecurringOffY;
    m_o.recurringButton->setFrame(frame);
}

// Returns the same two constants the writer stores in the item and the loader compares against.
int ScheduleWhenBox::scheduleType() const
{
    return m_o.recurringButton->state() == ui::ControlState::On ? kScheduleTypeRecurring : kScheduleTypeOnce;
}
