#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"

// The do-not-disturb schedule as the notification settings read and store
// it: whether it is on, and the daily period from start to end (hours and
// minutes of the local day).
class VMAutoNotifySettingItem : public base::Object {
public:
    static std::shared_ptr<VMAutoNotifySettingItem> getAutoNotifySettingItemWith(int64_t startHour, int64_t startMinute,
                                                                                 int64_t endHour, int64_t endMinute,
                                                                                 bool enableSetting);

    bool enableSetting() const { return m_enableSetting; }
    void setEnableSetting(bool enabled) { m_enableSetting = enabled; }
    int64_t startHour() const { return m_startHour; }
    void setStartHour(int64_t hour) { m_startHour = hour; }
    int64_t startMinute() const { return m_startMinute; }
    void setStartMinute(int64_t minute) { m_startMinute = minute; }
    int64_t endHour() const { return m_endHour; }
    void setEndHour(int64_t hour) { m_endHour = hour; }
    int64_t endMinute() const { return m_endMinute; }
    void setEndMinute(int64_t minute) { m_endMinute = minute; }

protected:
    VMAutoNotifySettingItem() = default;

private:
    bool m_enableSetting { false };
    int64_t m_startHour { 0 };
    int64_t m_startMinute { 0 };
    int64_t m_endHour { 0 };
    int64_t m_endMinute { 0 };
};
