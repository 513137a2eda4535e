/*
 * Runs one calendar window for one date field. Loading copies the field's time zone, minimum date
 * and day into the calendar and remembers its hour and minute; a picked day is then joined with
 * that remembered time and written back to the field. Both pickers are held weakly, so callbacks
 * lock them first and do nothing if one is gone.
 */
#include "scheduling/controls/VMCalendarWindowController.h"

#include "base/Calendar.h"
#include "scheduling/controls/VMDatePicker.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

namespace {

constexpr double kCalendarWidth = 140;
constexpr double kCalendarHeight = 148;

// The calendar must use the field's zone, or a time near midnight could fall on the neighbouring
// day.
base::Calendar calendarIn(const base::TimeZone& zone)
{
    base::Calendar calendar = base::Calendar::currentCalendar();
    calendar.setTimeZone(zone);
    return calendar;
}

} // namespace

std::shared_ptr<VMCalendarWindowController> VMCalendarWindowController::initWithDatePicker(
    const std::shared_ptr<VMDatePicker>& target)
{
    std::shared_ptr<VMCalendarWindowController> controller(new VMCalendarWindowController());
    // The target has to be set before window() loads the layout, because windowDidLoad reads it
    // and gives up without one.
    controller->m_targetDatePicker = target;
    controller->window(); // loads the "VMCalendarWindowController" layout
    return controller;
}

VMCalendarWindowController::~VMCalendarWindowController()
{
    if (auto picker = m_myDatePicker.lock())
        picker->setDelegate(nullptr);
    m_myDatePicker.reset();
    m_targetDatePicker.reset();
}

void VMCalendarWindowController::loadWindow()
{
    auto window = ui::Window::create(ui::Rect(0, 0, kCalendarWidth, kCalendarHeight), ui::WindowStyle::Titled);
    window->setReleasedWhenClosed(false);
    auto picker = ui::DatePicker::create(window->contentView()->bounds());
    picker->setIdentifier("myDatePicker");
    picker->setDatePickerStyle(ui::DatePickerStyle::ClockAndCalendar);
    picker->setDatePickerElements(ui::DatePickerElements::YearMonthDay);
    window->contentView()->addSubview(picker);
    // The content view keeps the picker alive; this member merely observes it.
    m_myDatePicker = picker;
    setWindow(window);
    window->setDelegate(self<VMCalendarWindowController>());
}

void VMCalendarWindowController::windowDidLoad()
{
    auto picker = m_myDatePicker.lock();
    auto target = m_targetDatePicker.lock();
    if (!picker || !target)
        return;
    picker->setDelegate(self<VMCalendarWindowController>());
    picker->setTimeZone(target->timeZone());
    const base::Calendar calendar = calendarIn(target->timeZone());
    const base::Date date = target->dateValue();
    m_dateHour = calendar.component(base::CalendarUnit::Hour, date);
    m_dateMin = calendar.component(base::CalendarUnit::Minute, date);
    // The calendar shows the bare day; the time lives in m_dateHour and m_dateMin. If midnight
    // cannot be formed on that day, the field's own date is used.
    const base::Date midnight = calendar.dateBySettingHour(0, 0, 0, date).value_or(date);
    picker->setMinDate(target->minDate());
    picker->setDateValue(midnight);
    // Set last, so that validation calls caused by the set-up above are ignored and cannot write
    // to the field or close the window.
    m_pickerInited = true;
}

void VMCalendarWindowController::windowDidResignKey(ui::Window&) { close(); }

void VMCalendarWindowController::close()
{
    // The visibility test makes a repeated call harmless, for example when losing key follows a
    // close that has already hidden the window.
    if (auto shown = ui::WindowController::window(); shown && shown->isVisible())
        ui::WindowController::close();
}

void VMCalendarWindowController::validateProposedDateValue(ui::DatePicker& picker, base::Date& date, double&)
{
    auto mine = m_myDatePicker.lock();
    auto target = m_targetDatePicker.lock();
    if (mine.get() != &picker || !m_pickerInited || !target)
        return;
    const base::Calendar calendar = calendarIn(picker.timeZone());
    const base::DateComponents day = calendar.components(
        base::CalendarUnit::Year | base::CalendarUnit::Month | base::CalendarUnit::Day, date);
    // A field at 14:30 on the 3rd, with the 9th picked, becomes 14:30:00 on the 9th. If the parts
    // form no date, the field keeps its value and the window still closes.
    base::DateComponents picked = day;
    picked.hour = static_cast<int>(m_dateHour);
    picked.minute = static_cast<int>(m_dateMin);
    picked.second = 0;
    if (auto value = calendar.dateFromComponents(picked))
        target->setDateValue(*value);
    close();
}
