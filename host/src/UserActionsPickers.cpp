// Choosing a date on a date picker or an item of the menu a click opens (a
// pop-up button's list, a recipient chooser), and clicking an item of a
// window's toolbar: the ways a person picks something that are no plain click.
#include <cstdio>
#include <string>

#include "ScreenWindows.h"
#include "UserActionSupport.h"
#include "base/Calendar.h"
#include "base/DateFormatter.h"
#include "base/Locale.h"
#include "host/UserActions.h"
#include "ui/DatePicker.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/SyntheticEvents.h"
#include "ui/Toolbar.h"
#include "ui/ViewSearch.h"
#include "ui/Window.h"

namespace host {

using namespace user_actions;

namespace {

// "tomorrow at 10:00", "today at 09:30", "in 3 days at 14:00".
std::string describeDay(const UserAction& action)
{
    char time[8];
    std::snprintf(time, sizeof time, "%02d:%02d", action.pickMinutes / 60, action.pickMinutes % 60);
    const int days = action.pickDays;
    const std::string day = days == 0 ? "today" : days == 1 ? "tomorrow" : "in " + std::to_string(days) + " days";
    return day + " at " + time;
}

// What the picker shows, in its own time zone.
std::string shownDate(const ui::DatePicker& picker)
{
    base::DateFormatter formatter;
    formatter.setLocale(base::Locale("en_US"));
    formatter.setTimeZone(picker.timeZone());
    formatter.setDateStyle(base::DateFormatter::Style::Short);
    formatter.setTimeStyle(base::DateFormatter::Style::Short);
    return formatter.stringFromDate(picker.dateValue());
}

// The titles of the items a person can choose in the menu.
std::string choosableTitles(const ui::Menu& menu)
{
    std::string titles;
    for (const auto& item : menu.items())
        if (!item->isSeparatorItem() && !item->isHidden())
            titles += (titles.empty() ? "'" : ", '") + item->title() + "'";
    return titles.empty() ? "none" : titles;
}

// A label as a person reads it: without the spaces a toolbar pads it with.
std::string readLabel(const std::string& label)
{
    const auto first = label.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : label.substr(first, label.find_last_not_of(' ') - first + 1);
}

} // namespace

// The view is clicked as any other; the menu the click opens is answered
// with the item of the title, which the menu then acts on as it does for a
// person (a disabled item is not taken).
StepOutcome UserActions::pickMenuItem(const UserAction& action)
{
    auto window = ScreenWindows::titled(action.window);
    if (!window)
        return missingWindow(action.window);
    auto view = findShownFirst(window, action.view);
    const std::string what = action.view.description() + inWindow(action.window);
    const std::string picked = "'" + action.text + "' in the menu of " + what;
    if (!view)
        return failedAction("no " + what);
    if (auto why = whyUnreachable(*view); !why.empty())
        return failedAction("cannot pick " + picked + ": it " + why);
    bool opened = false;
    std::string problem;
    ui::Menu::setPopUpScript([&](const ui::PopUpRequest& request) {
        opened = true;
        auto item = request.menu.itemWithTitle(action.text);
        if (!item || item->isHidden())
            problem = "there is no such item (items: " + choosableTitles(request.menu) + ")";
        else if (!item->isEnabled())
            problem = "the item is disabled";
        return problem.empty() ? ui::MenuChoice::title(action.text) : ui::MenuChoice::none();
    });
    bringToFront(*window);
    ui::SyntheticEvents::clickView(*view, 1);
    ui::Menu::setPopUpScript({});
    if (!opened)
        return failedAction("cannot pick " + picked + ": clicking it opens no menu");
    if (!problem.empty())
        return failedAction("cannot pick " + picked + ": " + problem);
    return { true, "user picks " + picked };
}

// The day is counted from today in the picker's own time zone, so that
// "tomorrow at 10:00" is the date the picker shows as such wherever it runs.
StepOutcome UserActions::pickDate(const UserAction& action)
{
    auto window = ScreenWindows::titled(action.window);
    if (!window)
        return missingWindow(action.window);
    auto view = findShownFirst(window, action.view);
    const std::string what = action.view.description() + inWindow(action.window);
    if (!view)
        return failedAction("no " + what);
    auto* picker = dynamic_cast<ui::DatePicker*>(view.get());
    if (!picker)
        return failedAction("cannot pick a date in " + what + ": it is a " + ui::ViewSearch::classNameOf(*view) + ", not a date picker");
    if (auto why = whyUnreachable(*view); !why.empty())
        return failedAction("cannot pick a date in " + what + ": it " + why);
    if (!picker->isEnabled())
        return failedAction("cannot pick a date in " + what + ": it is disabled");
    const base::Calendar calendar(picker->timeZone(), base::Locale("en_US"));
    const auto day = calendar.dateByAddingUnit(base::CalendarUnit::Day, action.pickDays, calendar.startOfDayForDate(base::Date::now()));
    const auto date = day ? calendar.dateBySettingHour(action.pickMinutes / 60, action.pickMinutes % 60, 0, *day) : std::nullopt;
    if (!date)
        return failedAction("cannot pick " + describeDay(action) + " in " + what + ": the calendar has no such date");
    bringToFront(*window);
    window->makeFirstResponder(view);
    picker->chooseDateValue(*date);
    return { true, "user picks " + describeDay(action) + " in " + what + " (it shows "
                       + shownDate(*picker)
                       + ")" };
}

StepOutcome UserActions::clickToolbarItem(const UserAction& action)
{
    auto window = ScreenWindows::titled(action.window);
    if (!window)
        return missingWindow(action.window);
    const std::string what = "toolbar item '" + action.text + "'" + inWindow(action.window);
    const auto toolbar = window->toolbar();
    if (!toolbar)
        return failedAction("no " + what + ": the window has no toolbar");
    std::string labels;
    const auto& items = toolbar->items();
    for (size_t index = 0; index < items.size(); ++index) {
        const std::string label = readLabel(items[index]->label());
        if (label != action.text) {
            labels += (labels.empty() ? "'" : ", '") + label + "'";
            continue;
        }
        bringToFront(*window);
        toolbar->clickItemAtIndex(index);
        return { true, "user clicks " + what };
    }
    return failedAction("no " + what + " (items: " + (labels.empty() ? std::string("none") : labels) + ")");
}

} // namespace host
