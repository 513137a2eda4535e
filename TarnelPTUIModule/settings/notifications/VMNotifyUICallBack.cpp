/*
 * Receives the manager's setting updates and hands each to the matching handler of the registered
 * helper. Every On... method names its handler and leaves threading and lifetime to forward(). The
 * registered helper is shared state guarded by m_mutex, since registration and updates may come
 * from different threads.
 */
#include "settings/notifications/VMNotifyUICallBack.h"

#include "base/RunLoop.h"
#include "settings/VMNotificationSettingHelper.h"

VMNotifyUICallBack* VMNotifyUICallBack::sharedInstance(bool create)
{
    static VMNotifyUICallBack* instance = nullptr;
    if (!instance && create)
        instance = new VMNotifyUICallBack();
    return instance;
}

void VMNotifyUICallBack::setHelper(const std::weak_ptr<VMNotificationSettingHelper>& helper,
                                   const VMNotificationSettingHelper* raw)
{
    std::lock_guard lock(m_mutex);
    m_helper = helper;
    m_raw = raw;
}

void VMNotifyUICallBack::clearHelper(const VMNotificationSettingHelper* helper)
{
    std::lock_guard lock(m_mutex);
    // The raw pointer is only compared, never dereferenced, so this works for a helper whose weak
    // pointer has already expired.
    if (m_raw != helper)
        return;
    m_helper.reset();
    m_raw = nullptr;
}

void VMNotifyUICallBack::forward(void (VMNotificationSettingHelper::*update)())
{
    // The target is copied under the lock and called after its release; a handler that reached
    // setHelper or clearHelper with the mutex held would deadlock.
    std::weak_ptr<VMNotificationSettingHelper> target;
    {
        std::lock_guard lock(m_mutex);
        target = m_helper;
    }
    auto deliver = [target, update] {
        if (auto helper = target.lock())
            ((*helper).*update)();
    };
    // On the main thread delivery is immediate; with no main loop the update is dropped.
    if (base::RunLoop::isMainThread())
        deliver();
    else if (base::RunLoop* loop = base::RunLoop::main())
        loop->post(deliver);
}

void VMNotifyUICallBack::OnBlockAllSettingsUpdated() { forward(&VMNotificationSettingHelper::onBlockAllSettingsUpdated); }
void VMNotifyUICallBack::OnDNDSettingsUpdated() { forward(&VMNotificationSettingHelper::onDNDSettingsUpdated); }
void VMNotifyUICallBack::OnSnoozeSettingsUpdated() { forward(&VMNotificationSettingHelper::onSnoozeSettingsUpdated); }
void VMNotifyUICallBack::OnInCallSettingUpdated() { forward(&VMNotificationSettingHelper::onInCallSettingUpdated); }
void VMNotifyUICallBack::OnDNDNowSettingUpdated() { forward(&VMNotificationSettingHelper::onDNDNowSettingUpdated); }
void VMNotifyUICallBack::OnMucSettingUpdated() { forward(&VMNotificationSettingHelper::onMucSettingUpdated); }
