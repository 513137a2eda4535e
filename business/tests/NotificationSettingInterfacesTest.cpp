/*
 * Checks where the notification setting manager's operations and the updates of its callback
 * object sit in their virtual tables. The two tests share no state and can run in any order. Each
 * hands expectSlots a list of methods with the positions they must have, so reordering either
 * interface shows up as a failed entry.
 */
#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "business/NotificationSettingMgr.h"

namespace {

using business::test::expectSlots;
using ns_im_notification::SettingUICallBack;

// Slots 0 to 9 alternate between a getter and its setter, but GetHistoryDNDSetting at 10 has no
// setter beside it. From there on an odd slot no longer means a setter, and new settings cannot be
// placed by that pattern.
TEST(NotificationSettingInterfacesTest, TheManagersOperationsSitInTheirSlots)
{
    expectSlots({
        BUSINESS_SLOT(NotificationSettingMgr, GetBlockAllSetting, 0),
        BUSINESS_SLOT(NotificationSettingMgr, SetBlockAllSetting, 1),
        BUSINESS_SLOT(NotificationSettingMgr, GetSnoozeSetting, 2),
        BUSINESS_SLOT(NotificationSettingMgr, SetSnoozeSetting, 3),
        BUSINESS_SLOT(NotificationSettingMgr, GetDNDSetting, 4),
        BUSINESS_SLOT(NotificationSettingMgr, SetDNDSetting, 5),
        BUSINESS_SLOT(NotificationSettingMgr, GetInCallSetting, 6),
        BUSINESS_SLOT(NotificationSettingMgr, SetInCallSetting, 7),
        BUSINESS_SLOT(NotificationSettingMgr, GetDNDNowSetting, 8),
        BUSINESS_SLOT(NotificationSettingMgr, SetDNDNowSetting, 9),
        BUSINESS_SLOT(NotificationSettingMgr, GetHistoryDNDSetting, 10),
        BUSINESS_SLOT(NotificationSettingMgr, GetMucSettings, 11),
        BUSINESS_SLOT(NotificationSettingMgr, GetExceptionMucSettings, 12),
        BUSINESS_SLOT(NotificationSettingMgr, UpdateMucSettings, 13),
        BUSINESS_SLOT(NotificationSettingMgr, ResetMucSettings, 14),
        BUSINESS_SLOT(NotificationSettingMgr, GetKeywordList, 15),
        BUSINESS_SLOT(NotificationSettingMgr, GetContactList, 16),
        BUSINESS_SLOT(NotificationSettingMgr, UpdateKeywordList, 17),
        BUSINESS_SLOT(NotificationSettingMgr, UpdateContactList, 18),
        BUSINESS_SLOT(NotificationSettingMgr, IsInDNDRange, 19),
        BUSINESS_SLOT(NotificationSettingMgr, IsInSnoozeRange, 20),
        BUSINESS_SLOT(NotificationSettingMgr, RegisterUICallback, 21),
    });
}

// Two destructor slots first, the six updates, then two empty slots.
TEST(NotificationSettingInterfacesTest, TheCallbackObjectsUpdatesSitBetweenTheDestructorsAndTheEmptySlots)
{
    // The number in Reserved_8 and Reserved_9 is the slot itself, counted from 0, unlike the
    // UnusedN names of IVelaMessengerUI, which are one higher than their slot.
    expectSlots({
        BUSINESS_SLOT(SettingUICallBack, OnBlockAllSettingsUpdated, 2),
        BUSINESS_SLOT(SettingUICallBack, OnDNDSettingsUpdated, 3),
        BUSINESS_SLOT(SettingUICallBack, OnSnoozeSettingsUpdated, 4),
        BUSINESS_SLOT(SettingUICallBack, OnInCallSettingUpdated, 5),
        BUSINESS_SLOT(SettingUICallBack, OnDNDNowSettingUpdated, 6),
        BUSINESS_SLOT(SettingUICallBack, OnMucSettingUpdated, 7),
        BUSINESS_SLOT(SettingUICallBack, Reserved_8, 8),
        BUSINESS_SLOT(SettingUICallBack, Reserved_9, 9),
    });
}

} // namespace
