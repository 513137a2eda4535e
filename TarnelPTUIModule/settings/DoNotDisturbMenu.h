#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Object.h"
#include "base/Subscriptions.h"
#include "base/Timer.h"
#include "ui/Forward.h"
#include "ui/Menu.h"

// The do-not-disturb menu: snoozes notifications for 20 minutes to 8 hours,
// shows the schedule and what is left of a snooze, and turns both off. It is
// the submenu of the presence menu and of the main window's do-not-disturb
// item; the main window's copy counts its snooze down every 20 seconds.
// The menu is its own delegate and reads the state anew at each opening.
class DoNotDisturbMenu : public base::Object, public ui::MenuDelegate {
public:
    enum Tag : long {
        kTag20Minutes = 0,
        kTag1Hour = 1,
        kTag2Hours = 2,
        kTag4Hours = 3,
        kTag8Hours = 4,
        kTagTimePeriod = 5,
        kTagSchedule = 6,
        kTagSeparator = 7,
        kTagStatus = 8,
        kTagTurnOff = 9,
    };
    static constexpr double kCountdownInterval = 20.0;
    // The settings window's notifications tab.
    static constexpr int kNotificationsSettingIndex = 8;

    static std::shared_ptr<DoNotDisturbMenu> create();
    ~DoNotDisturbMenu() override;

    virtual ui::MenuRef menu() { return m_menu; }

    void menuNeedsUpdate(ui::Menu& menu) override;
    void selectDndDuration(const ui::MenuItem& item);
    void goSettingDndTime(const ui::MenuItem& item);
    void turnOffDndDuration(const ui::MenuItem& item);

    // Minutes of the snooze that just started; 0 stops the countdown.
    virtual void startSnoozeTimer(int64_t minutes);
    void updateDndDuration();
    void setSnnozeTimingString(int64_t elapsedSeconds);
    // "h:mm AM" on a 12-hour clock.
    static std::string getTimeString(int32_t hour, int32_t minute);

    int64_t duration() const { return m_duration; }
    void setDuration(int64_t minutes) { m_duration = minutes; }
    bool isCountingDown() const { return m_timer && m_timer->isValid(); }

protected:
    DoNotDisturbMenu() = default;
    void init();

private:
    void addSnoozeItem(const char* title, long tag);
    void addInfoItem(long tag, const std::string& text, long index);
    void stopTimer();
    void checkSnoozeItem(int64_t minutes);

    ui::MenuRef m_menu;
    int64_t m_duration { 0 };
    std::shared_ptr<base::Timer> m_timer;
    base::Subscriptions m_subscriptions;
};
