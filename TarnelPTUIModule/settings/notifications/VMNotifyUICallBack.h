#pragma once

#include <memory>
#include <mutex>

#include "business/NotificationSettingMgr.h"

class VMNotificationSettingHelper;

// The process-wide callback object the notification setting manager reports
// to: each update goes to the helper it points at, on the main thread. Made
// on first registration and never freed, since the manager keeps it.
class VMNotifyUICallBack final : public ns_im_notification::SettingUICallBack {
public:
    static VMNotifyUICallBack* sharedInstance(bool create);

    void setHelper(const std::weak_ptr<VMNotificationSettingHelper>& helper, const VMNotificationSettingHelper* raw);
    // Only a helper that is still the one pointed at clears the pointer, so a
    // helper that goes after another registered does not silence the new one.
    void clearHelper(const VMNotificationSettingHelper* helper);

    void OnBlockAllSettingsUpdated() override;
    void OnDNDSettingsUpdated() override;
    void OnSnoozeSettingsUpdated() override;
    void OnInCallSettingUpdated() override;
    void OnDNDNowSettingUpdated() override;
    void OnMucSettingUpdated() override;

private:
    VMNotifyUICallBack() = default;
    // The manager may call on its own thread while windows change only on the
    // main thread: an update from elsewhere is posted to the main run loop and
    // reaches the helper only if it still exists then.
    void forward(void (VMNotificationSettingHelper::*update)());

    std::mutex m_mutex;
    std::weak_ptr<VMNotificationSettingHelper> m_helper;
    const VMNotificationSettingHelper* m_raw { nullptr };
};
