#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Value.h"
#include "chatlists/VMAutoNotifySettingItem.h"
#include "chatlists/VMGroupSettingItem.h"

class NotificationSettingMgr;

// Who hears that the messenger's notification settings changed (the chat
// manager). Every call is optional.
class VMNotificationSettingHelperDelegate {
public:
    virtual ~VMNotificationSettingHelperDelegate() = default;
    virtual void globalNotificationSettingChanged() { }
    virtual void DNDSettingsUpdated() { }
    virtual void snoozeSettingsUpdated() { }
    virtual void inCallNotificationSettingUpdated() { }
    virtual void groupNotificationSettingUpdated() { }
};

// The one reader and writer of the user's chat-notification settings, which
// the messenger's notification setting manager stores and syncs: the general
// rule, do-not-disturb schedule and snooze, muting during calls, per-group
// rules, keywords and exception contacts. It speaks small scales of its own
// (receive type 0 all, 1 private messages and mentions, 2 nothing) and relays
// the manager's change callbacks to its delegate on the main thread. It keeps
// no settings: every getter asks the manager again, and without a manager
// getters answer 0, NO or nil and setters do nothing.
//
// Operations are virtual so that neighbours' tests may put a recording
// helper in its place.
class VMNotificationSettingHelper : public base::Object {
public:
    using ContactChoices = std::map<std::string, bool>;

    static std::shared_ptr<VMNotificationSettingHelper> create();
    ~VMNotificationSettingHelper() override;

    std::shared_ptr<VMNotificationSettingHelperDelegate> delegate() const { return m_delegate.lock(); }
    // Not retained.
    void setDelegate(const std::weak_ptr<VMNotificationSettingHelperDelegate>& delegate) { m_delegate = delegate; }

    NotificationSettingMgr* getNotifySettingMgr() const;
    // Points the process-wide callback object at this helper and hands it to the manager.
    virtual void registerUICallBack();

    // The general rule: 0 all messages, 1 private messages and mentions, 2 nothing.
    virtual int64_t getReceiveNotifyMessagesType();
    virtual bool settingReceiveNotifyMsgType(int64_t type);

    // Snooze minutes as a number; 0 for none, and on a failed read.
    virtual base::Value getNotDisturbSettingDuration();
    // 0 ends a snooze.
    virtual bool settingDoNotDisturbTime(int64_t minutes);
    // Nil on a failed read.
    virtual std::shared_ptr<VMAutoNotifySettingItem> getAutoNotifySettingTime();
    // The schedule's last used times, enable NO.
    virtual std::shared_ptr<VMAutoNotifySettingItem> getHistoryDndSettingItem();
    virtual bool settingAutoNotifyTime(int32_t startHour, int32_t startMinute, int32_t endHour, int32_t endMinute,
                                       bool enableDnd);
    virtual bool settingMuteNoticeInCall(bool mute);
    virtual bool getNotificationStatusInCall();
    virtual bool settingDndNowStatus(bool on);
    // 0 nothing stored, 1 off, 2 on.
    virtual int64_t getDndNowSettingStatus();
    virtual bool isInDNDRange();
    virtual bool isInSnoozeRange();
    virtual bool isDndStatusInCurrentTime();
    // Posts "SettingDndStatusNotification" (switch off, duration "0") first,
    // then ends a running snooze and switches a schedule in force off,
    // keeping its times.
    virtual void turnOffSnoozeOrSchedule();

    // Groups. The setter takes 0 all, 1 private and mentions, 2 nothing; the
    // getter answers the stored raw type 1, 2, 3, or 0 for none.
    virtual bool settingGroupNotification(const std::string& groupID, int64_t type);
    virtual int64_t getGroupNotifySettingType(const std::string& groupID);
    // The raw types of every group with its own rule, in one read; empty on a failed read.
    virtual std::map<std::string, int64_t> getGroupNotifySettingTypes();
    virtual bool enableGroupNotification(const std::string& groupID);
    virtual bool resetMucSetting(const std::string& groupID);
    // The groups with their own rule that the user is still in; nil on a failed read.
    virtual std::optional<std::vector<std::shared_ptr<VMGroupSettingItem>>> getExceptionalGroupItems();
    virtual int64_t getExceptionGroupCount();

    // Keywords that always notify, as one comma-separated text.
    virtual std::optional<std::string> getKeywordsSetting();
    virtual int64_t getKeywordCount();
    // Adds the text's keywords (never removes: clear first to replace).
    virtual void setKeywordsSetting(const std::string& text);
    virtual void clearKeywordsSetting();

    // Contacts whose messages always notify.
    virtual std::optional<std::vector<std::string>> getExceptionContacts();
    // Only contacts that are no room, not blocked and not pending count.
    virtual int64_t getExceptionContactCount();
    // YES adds the contact, NO removes it; one change for all.
    virtual void setExceptionContacts(const ContactChoices& choices);
    virtual void clearExceptionContacts();
    virtual bool isExceptionContact(const std::string& jid);

    // The manager's changes, relayed to the delegate.
    void onBlockAllSettingsUpdated();
    void onDNDSettingsUpdated();
    void onSnoozeSettingsUpdated();
    void onInCallSettingUpdated();
    void onDNDNowSettingUpdated() { }
    void onMucSettingUpdated();

protected:
    VMNotificationSettingHelper() = default;

private:
    void tellDelegate(void (VMNotificationSettingHelperDelegate::*change)());
    void replaceList(bool keywords);

    std::weak_ptr<VMNotificationSettingHelperDelegate> m_delegate;
};
