/*
 * Translates between the business layer's notification setting manager and the plain values the
 * settings views use. The manager is looked up again for each call; without it, or when a read
 * fails, getters give a neutral value and setters return false. Setters read the current setting
 * first and write only if that read succeeds. After registerUICallBack, the manager's updates come
 * back through the shared callback object to the on...Updated methods, which hand them to the
 * delegate by way of tellDelegate.
 */
#include "settings/VMNotificationSettingHelper.h"

#include "TNPTUI/CTNPTUI.h"
#include "base/NotificationCenter.h"
#include "business/ITNPTAppAPI.h"
#include "business/NotificationSettingMgr.h"
#include "settings/notifications/NotificationSettingNames.h"
#include "settings/notifications/VMNotifyUICallBack.h"

using namespace ns_im_notification;

namespace {

// The manager's forms of the receive types 0, 1, 2: kind and detail.
constexpr BlockAllSetting kReceiveTypes[] = { { 1, 1, 0 }, { 1, 4, 0 }, { 2, 1, 0 } };

} // namespace

std::shared_ptr<VMNotificationSettingHelper> VMNotificationSettingHelper::create()
{
    return std::shared_ptr<VMNotificationSettingHelper>(new VMNotificationSettingHelper());
}

// A manager callback arriving later must not reach this helper.
VMNotificationSettingHelper::~VMNotificationSettingHelper()
{
    m_delegate.reset();
    if (VMNotifyUICallBack* callback = VMNotifyUICallBack::sharedInstance(false))
        callback->clearHelper(this);
}

// Walks from the sink to the app API to the manager; each link may be null, so callers test the
// result before using it. The pointer is borrowed, not owned.
NotificationSettingMgr* VMNotificationSettingHelper::getNotifySettingMgr() const
{
    CTNPTUI* sink = get_ptui();
    ITNPTAppAPI* api = sink ? sink->GetPTAppAPI() : nullptr;
    return api ? api->GetNotificationSettingMgr() : nullptr;
}

void VMNotificationSettingHelper::registerUICallBack()
{
    VMNotifyUICallBack* callback = VMNotifyUICallBack::sharedInstance(true);
    // The helper is set before the callback is registered, so an update that arrives during
    // registration already has a target. The raw pointer is the same one the destructor passes to
    // clearHelper.
    callback->setHelper(weakSelf<VMNotificationSettingHelper>(), this);
    if (NotificationSettingMgr* manager = getNotifySettingMgr())
        manager->RegisterUICallback(callback);
}

// Turns kind and detail into one number: kind 2 gives 2 whatever the detail, kind 1 with detail 4
// gives 1, and the rest gives 0. A failed read also gives 0, so callers can't tell it from type 0.
int64_t VMNotificationSettingHelper::getReceiveNotifyMessagesType()
{
    NotificationSettingMgr* manager = getNotifySettingMgr();
    BlockAllSetting setting;
    if (!manager || !manager->GetBlockAllSetting(setting, 0))
        return 0;
    if (setting.kind == 2)
        return 2;
    return setting.kind == 1 && setting.detail == 4 ? 1 : 0;
}

bool VMNotificationSettingHelper::settingReceiveNotifyMsgType(int64_t type)
{
    NotificationSettingMgr* manager = getNotifySettingMgr();
    BlockAllSetting setting;
    if (!manager || !manager->GetBlockAllSetting(setting, 0))
        return false;
    // Type 1, for example, writes kind 1 and detail 4, which getReceiveNotifyMessagesType reads
    // back as 1. A type outside 0 to 2 must not index the table; kind and detail then stay as
    // read.
    if (type >= 0 && type <= 2) {
        setting.kind = kReceiveTypes[type].kind;
        setting.detail = kReceiveTypes[type].detail;
    }
    setting.flag = 1;
    return manager->SetBlockAllSetting(setting);
}

base::Value VMNotificationSettingHelper::getNotDisturbSettingDuration()
{
    NotificationSettingMgr* manager = getNotifySettingMgr();
    SnoozeSetting setting;
    if (!manager || !manager->GetSnoozeSetting(setting, 0))
        return base::Value(int64_t { 0 });
    return base::Value(setting.minutes);
}

bool VMNotificationSettingHelper::settingDoNotDisturbTime(int64_t minutes)
{
    NotificationSettingMgr* manager = getNotifySettingMgr();
    SnoozeSetting setting;
    if (!manager || !manager->GetSnoozeSetting(setting, 0))
        return false;
    // Only the minutes change; the other fields go back as they were read. Zero minutes is how
    // turnOffSnoozeOrSchedule ends a snooze.
    setting.minutes = minutes;
    return manager->SetSnoozeSetting(setting);
}

std::shared_ptr<VMAutoNotifySettingItem> VMNotificationSettingHelper::getAutoNotifySettingTime()
{
    NotificationSettingMgr* manager = getNotifySettingMgr();
    DNDSetting setting;
    if (!manager || !manager->GetDNDSetting(setting, 0))
        return nullptr;
    // The manager stores a disabled flag while the item carries an enabled one, hence the
    // comparison with 0.
    return VMAutoNotifySettingItem::getAutoNotifySettingItemWith(setting.startHour, setting.startMinute, setting.endHour,
                                                                 setting.endMinute, setting.disabled == 0);
}

std::shared_ptr<VMAutoNotifySettingItem> VMNotificationSettingHelper::getHistoryDndSettingItem()
{
    NotificationSettingMgr* manager = getNotifySettingMgr();
    DayTime start;
    DayTime end;
    if (!manager || !manager->GetHistoryDNDSetting(start, end))
        return nullptr;
    // The item is marked as not enabled because it only supplies times, for a schedule that is off
    // or being turned off.
    return VMAutoNotifySettingItem::getAutoNotifySettingItemWith(start.hour, start.minute, end.hour, end.minute, false);
}

bool VMNotificationSettingHelper::settingAutoNotifyTime(int32_t startHour, int32_t startMinute, int32_t endHour,
                                                        int32_t endMinute, bool enableDnd)
{
    NotificationSettingMgr* manager = getNotifySettingMgr();
    DNDSetting setting;
    if (!manager || !manager->GetDNDSetting(setting, 0))
        return false;
    // Replaces the whole setting, so the read above serves only as a check that the settings are
    // available. The first field is the disabled flag: enableDnd true stores 0.
    setting = { enableDnd ? 0 : 1, startHour, startMinute, endHour, endMinute };
    return manager->SetDNDSetting(setting);
}

bool VMNotificationSettingHelper::settingMuteNoticeInCall(bool mute)
{
    NotificationSettingMgr* manager = getNotifySettingMgr();
    int32_t value = 0;
    if (!manager || !manager->GetInCallSetting(value, 0))
        return false;
    return manager->SetInCallSetting(mute ? 1 : 0);
}

bool VMNotificationSettingHelper::getNotificationStatusInCall()
{
    NotificationSettingMgr* manager = getNotifySettingMgr();
    int32_t value = 0;
    if (!manager || !manager->GetInCallSetting(value, 0))
        return false;
    // Only the low byte counts: 1 reads as true, 256 as false.
    return (value & 0xff) != 0;
}

bool VMNotificationSettingHelper::settingDndNowStatus(bool on)
{
    NotificationSettingMgr* manager = getNotifySettingMgr();
    int32_t value = 0;
    if (!manager || !manager->GetDNDNowSetting(value, 0))
        return false;
    // On is stored as 2 and off as 1; this setter does not write 0, which getDndNowSettingStatus
    // can still return.
    return manager->SetDNDNowSetting(on ? 2 : 1);
}

int64_t VMNotificationSettingHelper::getDndNowSettingStatus()
{
    NotificationSettingMgr* manager = getNotifySettingMgr();
    int32_t value = 0;
    if (!manager || !manager->GetDNDNowSetting(value, 0))
        return 0;
    // Values other than 0 and 1 are folded into 2, so callers have three cases to handle.
    return value == 0 || value == 1 ? value : 2;
}

bool VMNotificationSettingHelper::isInDNDRange()
{
    NotificationSettingMgr* manager = getNotifySettingMgr();
    return manager && manager->IsInDNDRange();
}

bool VMNotificationSettingHelper::isInSnoozeRange()
{
    NotificationSettingMgr* manager = getNotifySettingMgr();
    return manager && manager->IsInSnoozeRange();
}

bool VMNotificationSettingHelper::isDndStatusInCurrentTime()
{
    return isInSnoozeRange() || isInDNDRange();
}

// The post comes first so that observers still see the snooze or schedule
// that is about to end.
void VMNotificationSettingHelper::turnOffSnoozeOrSchedule()
{
    base::NotificationCenter::defaultCenter()->post(
        kNotiSettingDndStatus, {},
        base::Dictionary { { kDndSwitchKey, base::Value(false) }, { kDurationKey, base::Value(std::string("0")) } });
    if (isInSnoozeRange())
        settingDoNotDisturbTime(0);
    if (isInDNDRange()) {
        // The schedule is written back switched off but with the history's times, so that start
        // and end are kept for the next time it is turned on. Without a history item the schedule
        // is left as it is.
        if (auto history = getHistoryDndSettingItem())
            settingAutoNotifyTime(static_cast<int32_t>(history->startHour()), static_cast<int32_t>(history->startMinute()),
                                  static_cast<int32_t>(history->endHour()), static_cast<int32_t>(history->endMinute()), false);
    }
}

// Taking the delegate method as a pointer lets the five update handlers share one null test;
// without a delegate the update is dropped.
void VMNotificationSettingHelper::tellDelegate(void (VMNotificationSettingHelperDelegate::*change)())
{
    if (auto listener = delegate())
        ((*listener).*change)();
}

void VMNotificationSettingHelper::onBlockAllSettingsUpdated()
{
    tellDelegate(&VMNotificationSettingHelperDelegate::globalNotificationSettingChanged);
}

void VMNotificationSettingHelper::onDNDSettingsUpdated()
{
    tellDelegate(&VMNotificationSettingHelperDelegate::DNDSettingsUpdated);
}

void VMNotificationSettingHelper::onSnoozeSettingsUpdated()
{
    tellDelegate(&VMNotificationSettingHelperDelegate::snoozeSettingsUpdated);
}

void VMNotificationSettingHelper::onInCallSettingUpdated()
{
    tellDelegate(&VMNotificationSettingHelperDelegate::inCallNotificationSettingUpdated);
}

void VMNotificationSettingHelper::onMucSettingUpdated()
{
    tellDelegate(&VMNotificationSettingHelperDelegate::groupNotificationSettingUpdated);
}
