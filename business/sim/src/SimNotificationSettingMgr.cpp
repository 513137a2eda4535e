/*
 * Simulates the notification settings in memory: setters log the call, store the value and mostly
 * notify the registered callback, while getters copy the stored value out. A single flag,
 * m_failingReads, makes the getters fail without touching their outputs. The range checks compare
 * the stored do-not-disturb window and snooze with the current clock. The formatRecord overloads
 * give the setting records their text form.
 */
#include "sim/SimNotificationSettingMgr.h"

#include <algorithm>

#include "base/Calendar.h"
#include "base/Date.h"
#include "sim/CallFormat.h"

namespace ns_im_notification {

std::string formatRecord(const BlockAllSetting& setting)
{
    return "{" + sim::formatArguments(setting.kind, setting.detail, setting.flag) + "}";
}

// Only the minutes appear in the text; the start time that SetSnoozeSetting keeps in reserved1
// does not.
std::string formatRecord(const SnoozeSetting& setting)
{
    return "{" + sim::formatArguments(setting.minutes) + "}";
}

std::string formatRecord(const DNDSetting& setting)
{
    return "{" + sim::formatArguments(setting.disabled, setting.startHour, setting.startMinute, setting.endHour,
                                      setting.endMinute) + "}";
}

std::string formatRecord(const MucSetting& setting)
{
    return "{" + sim::formatArguments(setting.groupId, setting.type) + "}";
}

std::string formatRecord(const SettingListChange& change)
{
    return "{" + sim::formatArgument(change.add) + ", " + sim::formatArgument(change.remove) + "}";
}

} // namespace ns_im_notification

namespace sim {

namespace {

using namespace ns_im_notification;

// Puts clock times on one scale so they can be compared, for example 22:30 becomes 22 * 60 + 30 =
// 1350.
int32_t minuteOfDay(int32_t hour, int32_t minute) { return hour * 60 + minute; }

int32_t minuteOfDayNow()
{
    const base::Calendar calendar = base::Calendar::currentCalendar();
    // Hour and minute are taken from one instant. Reading the clock twice could pair the old hour
    // with the new minute when the hour turns.
    const base::Date now = base::Date::now();
    return minuteOfDay(calendar.component(base::CalendarUnit::Hour, now), calendar.component(base::CalendarUnit::Minute, now));
}

// A window that ends before it starts runs over midnight.
bool inWindow(int32_t now, int32_t start, int32_t end)
{
    // Equal times mean an empty window, not a whole day.
    if (start == end)
        return false;
    // The start is inside the window and the end is outside. For 22:00 to 07:00 (1320 to 420),
    // 23:00 (1380) passes the first test of the midnight case, 06:59 (419) passes the second, and
    // 07:00 (420) fails both.
    return start < end ? now >= start && now < end : now >= start || now < end;
}

void removeAll(NotificationSettingMgr::StringList& list, const NotificationSettingMgr::StringList& gone)
{
    std::erase_if(list, [&](const auto& entry) { return std::find(gone.begin(), gone.end(), entry) != gone.end(); });
}

void addMissing(NotificationSettingMgr::StringList& list, const NotificationSettingMgr::StringList& added)
{
    // The search covers entries appended earlier in this loop, so a value that occurs twice in
    // added is stored once.
    for (const auto& entry : added)
        if (std::find(list.begin(), list.end(), entry) == list.end())
            list.push_back(entry);
}

} // namespace

SimNotificationSettingMgr::SimNotificationSettingMgr(CallLog& log)
    : m_recorder(log)
{
}

// Common end of the plain getters: with m_failingReads set it returns false and leaves out
// unchanged.
template <class T>
bool SimNotificationSettingMgr::read(T& out, const T& stored) const
{
    if (m_failingReads)
        return false;
    out = stored;
    return true;
}

// Runs the callback synchronously inside the setter. Setters store first and call this last, so a
// callback that reads the setting back gets the new value. Without a callback nothing happens.
void SimNotificationSettingMgr::tell(void (SettingUICallBack::*update)())
{
    if (m_callback)
        (m_callback->*update)();
}

// The option is logged but does not affect which value is returned; the same holds for the other
// getters that take one.
bool SimNotificationSettingMgr::GetBlockAllSetting(BlockAllSetting& setting, int32_t option)
{
    m_recorder.log<&NotificationSettingMgr::GetBlockAllSetting>(option);
    return read(setting, m_blockAll);
}

bool SimNotificationSettingMgr::SetBlockAllSetting(const BlockAllSetting& setting)
{
    m_recorder.log<&NotificationSettingMgr::SetBlockAllSetting>(setting);
    m_blockAll = setting;
    tell(&SettingUICallBack::OnBlockAllSettingsUpdated);
    return true;
}

bool SimNotificationSettingMgr::GetSnoozeSetting(SnoozeSetting& setting, int32_t option)
{
    m_recorder.log<&NotificationSettingMgr::GetSnoozeSetting>(option);
    return read(setting, m_snooze);
}

// The manager keeps when the snooze started in its first own word.
bool SimNotificationSettingMgr::SetSnoozeSetting(const SnoozeSetting& setting)
{
    m_recorder.log<&NotificationSettingMgr::SetSnoozeSetting>(setting);
    m_snooze = setting;
    // Overwrites whatever the caller put in reserved1 with the current time in whole seconds.
    // IsInSnoozeRange counts from this value, so it must be set after the copy above.
    m_snooze.reserved1 = static_cast<int64_t>(base::Date::now().timeIntervalSince1970());
    tell(&SettingUICallBack::OnSnoozeSettingsUpdated);
    return true;
}

bool SimNotificationSettingMgr::GetDNDSetting(DNDSetting& setting, int32_t option)
{
    m_recorder.log<&NotificationSettingMgr::GetDNDSetting>(option);
    return read(setting, m_dnd);
}

bool SimNotificationSettingMgr::SetDNDSetting(const DNDSetting& setting)
{
    m_recorder.log<&NotificationSettingMgr::SetDNDSetting>(setting);
    m_dnd = setting;
    // The history follows each stored window, even when the setting arrives with disabled set.
    m_historyStart = { setting.startHour, setting.startMinute };
    m_historyEnd = { setting.endHour, setting.endMinute };
    tell(&SettingUICallBack::OnDNDSettingsUpdated);
    return true;
}

bool SimNotificationSettingMgr::GetInCallSetting(int32_t& value, int32_t option)
{
    m_recorder.log<&NotificationSettingMgr::GetInCallSetting>(option);
    return read(value, m_inCall);
}

bool SimNotificationSettingMgr::SetInCallSetting(int32_t value)
{
    m_recorder.log<&NotificationSettingMgr::SetInCallSetting>(value);
    m_inCall = value;
    tell(&SettingUICallBack::OnInCallSettingUpdated);
    return true;
}

bool SimNotificationSettingMgr::GetDNDNowSetting(int32_t& value, int32_t option)
{
    m_recorder.log<&NotificationSettingMgr::GetDNDNowSetting>(option);
    return read(value, m_dndNow);
}

bool SimNotificationSettingMgr::SetDNDNowSetting(int32_t value)
{
    m_recorder.log<&NotificationSettingMgr::SetDNDNowSetting>(value);
    // This value is separate from the window; IsInDNDRange does not look at it.
    m_dndNow = value;
    tell(&SettingUICallBack::OnDNDNowSettingUpdated);
    return true;
}

bool SimNotificationSettingMgr::GetHistoryDNDSetting(DayTime& start, DayTime& end)
{
    m_recorder.log<&NotificationSettingMgr::GetHistoryDNDSetting>();
    // Both reads test the same flag, so start and end are either both filled or both left alone.
    return read(start, m_historyStart) && read(end, m_historyEnd);
}

bool SimNotificationSettingMgr::GetMucSettings(MucSettings& settings)
{
    m_recorder.log<&NotificationSettingMgr::GetMucSettings>();
    return read(settings, m_muc);
}

// Maps the block-all setting to the scale of MucSetting::type. Kind is tested first, so kind 2
// with detail 4 gives 3, not 2.
int32_t SimNotificationSettingMgr::generalRawType() const
{
    if (m_blockAll.kind == 2)
        return 3;
    return m_blockAll.detail == 4 ? 2 : 1;
}

bool SimNotificationSettingMgr::GetExceptionMucSettings(MucSettings& settings)
{
    m_recorder.log<&NotificationSettingMgr::GetExceptionMucSettings>();
    // The flag is checked here because the result is filtered rather than copied through read;
    // checking before clear keeps the caller's list intact on failure.
    if (m_failingReads)
        return false;
    settings.clear();
    // An exception is a group whose type is neither 0 nor the general one. With a general type of
    // 1, groups of types 0, 1 and 2 yield only the last.
    const int32_t general = generalRawType();
    std::copy_if(m_muc.begin(), m_muc.end(), std::back_inserter(settings),
                 [general](const MucSetting& entry) { return entry.type != 0 && entry.type != general; });
    return true;
}

bool SimNotificationSettingMgr::UpdateMucSettings(const MucSettings& settings)
{
    m_recorder.log<&NotificationSettingMgr::UpdateMucSettings>(settings);
    for (const MucSetting& setting : settings) {
        // Groups are matched by id. A known group keeps its place and only its type changes; an
        // unknown one is appended. If an id occurs twice in settings, the later type wins.
        auto found = std::find_if(m_muc.begin(), m_muc.end(), [&](const MucSetting& e) { return e.groupId == setting.groupId; });
        if (found != m_muc.end())
            found->type = setting.type;
        else
            m_muc.push_back(setting);
    }
    // Sent once per call, however many groups changed, and also for an empty list.
    tell(&SettingUICallBack::OnMucSettingUpdated);
    return true;
}

bool SimNotificationSettingMgr::ResetMucSettings(const MucSettings& settings)
{
    m_recorder.log<&NotificationSettingMgr::ResetMucSettings>(settings);
    // Removes the stored entry instead of setting a default type. Only the group id is compared,
    // so the type passed in has no effect.
    std::erase_if(m_muc, [&](const MucSetting& entry) {
        return std::any_of(settings.begin(), settings.end(), [&](const MucSetting& s) { return s.groupId == entry.groupId; });
    });
    tell(&SettingUICallBack::OnMucSettingUpdated);
    return true;
}

bool SimNotificationSettingMgr::GetKeywordList(StringList& keywords)
{
    m_recorder.log<&NotificationSettingMgr::GetKeywordList>();
    return read(keywords, m_keywords);
}

bool SimNotificationSettingMgr::GetContactList(StringList& contacts)
{
    m_recorder.log<&NotificationSettingMgr::GetContactList>();
    return read(contacts, m_contacts);
}

bool SimNotificationSettingMgr::UpdateKeywordList(const SettingListChange& change)
{
    m_recorder.log<&NotificationSettingMgr::UpdateKeywordList>(change);
    // Removal comes first, so an entry named in both lists ends up present, at the end. No
    // callback is sent for keyword changes.
    removeAll(m_keywords, change.remove);
    addMissing(m_keywords, change.add);
    return true;
}

bool SimNotificationSettingMgr::UpdateContactList(const SettingListChange& change)
{
    m_recorder.log<&NotificationSettingMgr::UpdateContactList>(change);
    // Same order as for keywords: an entry both removed and added stays in the list, and no
    // callback is sent.
    removeAll(m_contacts, change.remove);
    addMissing(m_contacts, change.add);
    return true;
}

bool SimNotificationSettingMgr::IsInDNDRange()
{
    m_recorder.log<&NotificationSettingMgr::IsInDNDRange>();
    // A nonzero disabled flag ends the test before the clock is read.
    return m_dnd.disabled == 0
        && inWindow(minuteOfDayNow(), minuteOfDay(m_dnd.startHour, m_dnd.startMinute), minuteOfDay(m_dnd.endHour, m_dnd.endMinute));
}

bool SimNotificationSettingMgr::IsInSnoozeRange()
{
    m_recorder.log<&NotificationSettingMgr::IsInSnoozeRange>();
    const double now = base::Date::now().timeIntervalSince1970();
    // Minutes become seconds and are added to the stored start. A snooze of 20 minutes started at
    // 1000 ends at 1000 + 1200 = 2200, and second 2200 is already outside. Zero or negative
    // minutes mean no snooze.
    return m_snooze.minutes > 0 && now < static_cast<double>(m_snooze.reserved1 + m_snooze.minutes * 60);
}

bool SimNotificationSettingMgr::RegisterUICallback(SettingUICallBack* callback)
{
    m_recorder.log<&NotificationSettingMgr::RegisterUICallback>(callback);
    // Only one callback is held, as a plain pointer, so it must stay alive while registered.
    // Passing null stops the notifications.
    m_callback = callback;
    return true;
}

} // namespace sim
