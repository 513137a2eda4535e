/*
 * Builds a shared item that holds a start time and an end time, each as hour and minute, plus an
 * enable flag, storing every value exactly as passed.
 */
#include "chatlists/VMAutoNotifySettingItem.h"

std::shared_ptr<VMAutoNotifySettingItem> VMAutoNotifySettingItem::getAutoNotifySettingItemWith(
    int64_t startHour, int64_t startMinute, int64_t endHour, int64_t endMinute, bool enableSetting)
{
    std::shared_ptr<VMAutoNotifySettingItem> item(new VMAutoNotifySettingItem());
    item->m_startHour = startHour;
    item->m_startMinute = startMinute;
    item->m_endHour = endHour;
    item->m_endMinute = endMinute;
    item->m_enableSetting = enableSetting;
    return item;
}
