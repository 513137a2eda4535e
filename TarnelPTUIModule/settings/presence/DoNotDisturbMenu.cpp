/*
 * Builds and refreshes the snooze submenu and shows how long the quiet time still lasts. init()
 * creates the items once; menuNeedsUpdate then shows, hides and ticks them from the settings
 * helper's state. Choosing a duration stores it through the helper and posts a notification, while
 * the countdown is started separately through startSnoozeTimer. The status line has two writers:
 * menuNeedsUpdate for a schedule, setSnnozeTimingString for a snooze. Items are found by tag, so
 * tags must stay unique within the menu.
 */
#include "settings/DoNotDisturbMenu.h"

#include <cstdio>

#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "base/RunLoop.h"
#include "base/StringFormat.h"
#include "chatlists/VMAutoNotifySettingItem.h"
#include "settings/VMNotificationSettingHelper.h"
#include "settings/notifications/NotificationSettingsAccess.h"
#include "settings/presence/PresenceMenuSupport.h"
#include "ui/ControlState.h"
#include "ui/MenuItem.h"

namespace {

constexpr const char* kDndMenuStatusNotification = "SettingDndStatusNotification";

struct DndSnoozeChoice {
    const char* title;
    long tag;
    int64_t minutes;
};

// Must stay in ascending order of minutes: checkSnoozeItem takes the first entry that is long
// enough. The tags tie each entry to its menu item, both for ticking it and for reading the choice
// back.
constexpr DndSnoozeChoice kDndSnoozeChoices[] = {
    { "LN_Snooze_Menu_20_Minutes_19901", DoNotDisturbMenu::kTag20Minutes, 20 },
    { "LN_Snooze_Menu_1_Hour_19901", DoNotDisturbMenu::kTag1Hour, 60 },
    { "LN_Snooze_Menu_2_Hours_19901", DoNotDisturbMenu::kTag2Hours, 120 },
    { "LN_Snooze_Menu_4_Hours_19901", DoNotDisturbMenu::kTag4Hours, 240 },
    { "LN_Snooze_Menu_8_Hours_19901", DoNotDisturbMenu::kTag8Hours, 480 },
};

std::string dndLocalizedFormat(const char* key, std::vector<std::string> values)
{
    return base::stringWithFormat(VPBundleHelper::localizedString(key), values);
}

std::string dndScheduleText(const VMAutoNotifySettingItem& schedule)
{
    return base::stringWithFormat("%@ - %@", {
        DoNotDisturbMenu::getTimeString(static_cast<int32_t>(schedule.startHour()), static_cast<int32_t>(schedule.startMinute())),
        DoNotDisturbMenu::getTimeString(static_cast<int32_t>(schedule.endHour()), static_cast<int32_t>(schedule.endMinute())),
    });
}

std::string dndScheduledUntilText(const std::string& time)
{
    return base::stringWithFormat("%@ %@", { VPBundleHelper::localizedString("LN_Scheduled_Until_Label_19901"), time });
}

} // namespace

std::shared_ptr<DoNotDisturbMenu> DoNotDisturbMenu::create()
{
    std::shared_ptr<DoNotDisturbMenu> menu(new DoNotDisturbMenu());
    // init() hands out self and weakSelf, so it runs only once a shared_ptr owns the object, not
    // in the constructor.
    menu->init();
    return menu;
}

DoNotDisturbMenu::~DoNotDisturbMenu()
{
    // The timer's callback holds a bare this, so the timer has to stop before the object goes.
    stopTimer();
    if (m_menu)
        m_menu->setDelegate(nullptr);
}

// The snooze items first; the separator, the status line and Turn Off then
// each go to the top, which puts Turn Off first.
void DoNotDisturbMenu::init()
{
    m_menu = ui::Menu::create();
    m_menu->setDelegate(self<DoNotDisturbMenu>());
    for (const DndSnoozeChoice& snooze : kDndSnoozeChoices)
        addSnoozeItem(snooze.title, snooze.tag);
    m_menu->addItem(ui::MenuItem::separatorItem());
    // The items belong to m_menu, which this object owns. A strong pointer in their handlers would
    // form a cycle and keep both alive.
    std::weak_ptr<DoNotDisturbMenu> weak = weakSelf<DoNotDisturbMenu>();
    auto timePeriod = m_menu->addItemWithTitle(VPBundleHelper::localizedString("LN_Time_Period_Label_19901"),
        [weak](ui::MenuItem& item) {
            if (auto menu = weak.lock())
                menu->goSettingDndTime(item);
        }, "goSettingDndTime:");
    timePeriod->setTag(kTagTimePeriod);
    timePeriod->setTarget(weak.lock());
    // menuNeedsUpdate writes the stored times over this text when the schedule is on and hides the
    // line when it is off.
    addInfoItem(kTagSchedule, "5:00 PM - 9:00 AM", m_menu->numberOfItems());

    auto separator = ui::MenuItem::separatorItem();
    separator->setTag(kTagSeparator);
    m_menu->insertItem(separator, 0);
    addInfoItem(kTagStatus, dndScheduledUntilText("9:00 AM"), 0);
    auto turnOff = ui::MenuItem::create(VPBundleHelper::localizedString("LN_Turn_Off_19901"), [weak](ui::MenuItem& item) {
        if (auto menu = weak.lock())
            menu->turnOffDndDuration(item);
    }, "turnOffDndDuration:");
    turnOff->setTag(kTagTurnOff);
    turnOff->setTarget(weak.lock());
    m_menu->insertItem(turnOff, 0);
}

void DoNotDisturbMenu::addSnoozeItem(const char* title, long tag)
{
    std::weak_ptr<DoNotDisturbMenu> weak = weakSelf<DoNotDisturbMenu>();
    auto item = m_menu->addItemWithTitle(VPBundleHelper::localizedString(title), [weak](ui::MenuItem& chosen) {
        if (auto menu = weak.lock())
            menu->selectDndDuration(chosen);
    }, "selectDndDuration:");
    item->setTag(tag);
    item->setTarget(weak.lock());
}

// A line without action, which the menu shows as not selectable.
void DoNotDisturbMenu::addInfoItem(long tag, const std::string& text, long index)
{
    auto item = ui::MenuItem::create(text);
    item->setTag(tag);
    item->setAttributedTitle(presence_menu::infoTitle(text));
    m_menu->insertItem(item, index);
}

void DoNotDisturbMenu::menuNeedsUpdate(ui::Menu&)
{
    auto helper = notification_settings::notifySettingHelper();
    if (!helper || !m_menu)
        return;
    auto schedule = helper->getAutoNotifySettingTime();
    // With no schedule to read, the line keeps its last text and visibility.
    if (schedule) {
        auto line = m_menu->itemWithTag(kTagSchedule);
        line->setHidden(!schedule->enableSetting());
        if (schedule->enableSetting())
            line->setAttributedTitle(presence_menu::infoTitle(dndScheduleText(*schedule)));
    }
    for (const DndSnoozeChoice& snooze : kDndSnoozeChoices)
        m_menu->itemWithTag(snooze.tag)->setState(ui::ControlState::Off);
    const int64_t minutes = helper->getNotDisturbSettingDuration().longLongValue();
    // Ticks and the quiet-time lines are reset before the range checks, so the early return below
    // leaves a clean menu when neither a snooze nor a schedule is running.
    for (long tag : { kTagSeparator, kTagTurnOff, kTagStatus })
        m_menu->itemWithTag(tag)->setHidden(true);
    const bool inSchedule = helper->isInDNDRange();
    const bool inSnooze = helper->isInSnoozeRange();
    if (!inSchedule && !inSnooze)
        return;
    for (long tag : { kTagSeparator, kTagTurnOff, kTagStatus })
        m_menu->itemWithTag(tag)->setHidden(false);
    // A snooze takes precedence over a schedule running at the same time. Its remaining time is
    // not written here: the status line keeps what setSnnozeTimingString last put there.
    if (inSnooze) {
        checkSnoozeItem(minutes);
    } else if (schedule) {
        const std::string until = getTimeString(static_cast<int32_t>(schedule->endHour()), static_cast<int32_t>(schedule->endMinute()));
        m_menu->itemWithTag(kTagStatus)->setAttributedTitle(presence_menu::infoTitle(dndScheduledUntilText(until)));
    }
}

// The shortest snooze that covers the minutes; none above 8 hours.
void DoNotDisturbMenu::checkSnoozeItem(int64_t minutes)
{
    for (const DndSnoozeChoice& snooze : kDndSnoozeChoices) {
        // 45 minutes ticks the 1 hour item, and exactly 60 does too. 500 ticks nothing, which
        // leaves every item off because the caller has cleared them.
        if (minutes <= snooze.minutes) {
            m_menu->itemWithTag(snooze.tag)->setState(ui::ControlState::On);
            return;
        }
    }
}

void DoNotDisturbMenu::selectDndDuration(const ui::MenuItem& item)
{
    int64_t minutes = 0;
    for (const DndSnoozeChoice& snooze : kDndSnoozeChoices)
        if (snooze.tag == item.tag())
            minutes = snooze.minutes;
    if (auto helper = notification_settings::notifySettingHelper())
        helper->settingDoNotDisturbTime(minutes);
    // Posted even when there is no helper to store the choice, so observers still learn the chosen
    // duration.
    base::NotificationCenter::defaultCenter()->post(kDndMenuStatusNotification, base::Value(),
        base::Dictionary { { "DndSwitch", base::Value(true) }, { "Duration", base::Value(minutes) } });
}

void DoNotDisturbMenu::goSettingDndTime(const ui::MenuItem&)
{
    presence_menu::openNotificationSettings(kNotificationsSettingIndex);
}

void DoNotDisturbMenu::turnOffDndDuration(const ui::MenuItem&)
{
    if (auto helper = notification_settings::notifySettingHelper())
        helper->turnOffSnoozeOrSchedule();
    stopTimer();
}

// The timer runs in the common modes, so it keeps counting while a menu is
// being tracked.
void DoNotDisturbMenu::startSnoozeTimer(int64_t minutes)
{
    if (minutes == 0) {
        stopTimer();
        return;
    }
    // A countdown already running keeps its timer and only takes the new length.
    m_duration = minutes;
    if (!isCountingDown()) {
        m_timer = m_subscriptions.timer(kCountdownInterval, true, [this](base::Timer&) { updateDndDuration(); },
                                        { base::kRunLoopCommonModes });
    }
    // Shows the full duration at once instead of waiting for the first tick.
    setSnnozeTimingString(0);
}

void DoNotDisturbMenu::updateDndDuration()
{
    // The age is read from the snooze's start time rather than counted in ticks, so late or missed
    // ticks cause no drift. A 20-minute snooze still updates the text at 1199 seconds and stops
    // the timer at 1200.
    const int64_t elapsed = presence_menu::secondsSinceSnoozeStart();
    if (elapsed < m_duration * 60)
        setSnnozeTimingString(elapsed);
    else
        stopTimer();
}

void DoNotDisturbMenu::stopTimer()
{
    // The member is emptied before the timer is invalidated, so a repeated call finds nothing to
    // do.
    if (auto timer = std::exchange(m_timer, nullptr))
        timer->invalidate();
}

void DoNotDisturbMenu::setSnnozeTimingString(int64_t elapsedSeconds)
{
    const int64_t secondsLeft = m_duration * 60 - elapsedSeconds;
    std::string text;
    if (secondsLeft <= 59) {
        text = dndLocalizedFormat("LN_Resume_In_Seconds_19901", { std::to_string(secondsLeft) });
    } else {
        // Elapsed time is cut to whole minutes, which rounds the remainder up: 20 minutes with 90
        // seconds gone shows 19. 120 minutes with 1500 seconds gone leaves 95, shown as 1 hour 35
        // minutes; exactly 60 left uses the text with hours only.
        const int64_t minutesLeft = m_duration - elapsedSeconds / 60;
        const int64_t hours = minutesLeft / 60;
        const int64_t rest = minutesLeft % 60;
        if (minutesLeft < 60)
            text = dndLocalizedFormat("LN_Resume_In_Minute_19901", { std::to_string(minutesLeft) });
        else if (rest == 0)
            text = dndLocalizedFormat("LN_Resume_In_hour_19901", { std::to_string(hours) });
        else
            text = dndLocalizedFormat("LN_Resume_In_Hour_Minute_19901", { std::to_string(hours), std::to_string(rest) });
    }
    if (auto status = m_menu ? m_menu->itemWithTag(kTagStatus) : nullptr)
        status->setAttributedTitle(presence_menu::infoTitle(text));
}

std::string DoNotDisturbMenu::getTimeString(int32_t hour, int32_t minute)
{
    // Turns a 24-hour time into a 12-hour one: 0:05 gives "12:05 AM", 12:30 gives "12:30 PM" and
    // 17:00 gives "5:00 PM". Hours 0 and 12 both leave remainder 0, hence the step to 12.
    const bool pm = hour >= 12;
    int32_t shown = hour % 12;
    if (shown == 0)
        shown = 12;
    char text[32];
    std::snprintf(text, sizeof text, minute < 10 ? "%d:0%d %s" : "%d:%d %s", shown, minute, pm ? "PM" : "AM");
    return text;
}
